#pragma once
// How the mini-map shows each icon name: a colour, and whether it is drawn as
// an arrow along its heading rather than a dot.
//   "enemy" red, "target" and "objective" yellow, "player" a white arrow,
//   "coin" gold, "pickup" and "health" green, "ally" blue; any other name grey.
#include <string_view>

#include "engine/render/overlay.hpp"

namespace ms {

struct MapIconLook {
    Rgba color;
    bool arrow = false;
};

MapIconLook LookOfIcon(std::string_view icon);

}  // namespace ms
