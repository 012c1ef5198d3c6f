/*
 * Registers the text element: its string, font size, colour and alignment, each under its member's
 * name.
 */
#include "engine/ui/text.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterText(Registry& registry) {
    registry.Class<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("alignment", &Text::alignment);
}

}  // namespace ms
