/*
 * Passes its own size and template to the shared grid builder on enabling.
 */
#include "game/enemies/text.hpp"

#include "engine/content/registry.hpp"

namespace ms {

// An empty `block` makes no copies.
void text::OnEnable() { MakeGrid("text", block, width, height); }

void Registertext(Registry& registry) {
    registry.Class<text>("text")
        .Field("block", &text::block)
        .Field("width", &text::width)
        .Field("height", &text::height);
}

}  // namespace ms
