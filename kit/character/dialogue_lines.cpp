/*
 * Exposes a speaker and lines to content by name, adding no behaviour to the component.
 */
#include "kit/character/dialogue_lines.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterDialogueLines(Registry& registry) {
    registry.Class<DialogueLines>("DialogueLines")
        .Field("speaker", &DialogueLines::speaker)
        .Field("lines", &DialogueLines::lines);
}

}  // namespace ms
