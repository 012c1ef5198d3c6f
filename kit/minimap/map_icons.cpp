/*
 * Finds an icon's look by its name in a small fixed table.
 */
#include "kit/minimap/map_icons.hpp"

#include <array>
#include <utility>

namespace ms {

namespace {
constexpr MapIconLook kUnknown{{0.75f, 0.75f, 0.75f, 1}, false};

// The entry count is part of the type, so raise it when adding a look; too many entries do not
// compile.
constexpr std::array<std::pair<std::string_view, MapIconLook>, 8> kLooks{{
    {"enemy", {{0.95f, 0.15f, 0.12f, 1}, false}},
    {"target", {{1.0f, 0.85f, 0.1f, 1}, false}},
    {"objective", {{1.0f, 0.85f, 0.1f, 1}, false}},
    {"player", {{1, 1, 1, 1}, true}},
    {"coin", {{1.0f, 0.68f, 0.1f, 1}, false}},
    {"pickup", {{0.25f, 0.9f, 0.35f, 1}, false}},
    {"health", {{0.25f, 0.9f, 0.35f, 1}, false}},
    {"ally", {{0.3f, 0.6f, 1.0f, 1}, false}},
}};
}  // namespace

MapIconLook LookOfIcon(std::string_view icon) {
    // Names must match exactly, including case: "Enemy" falls through to grey.
    for (const auto& [name, look] : kLooks)
        if (name == icon) return look;
    return kUnknown;
}

}  // namespace ms
