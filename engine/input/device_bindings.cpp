/*
 * Maps physical keys and gamepad buttons to the game's named buttons, and keys to signed axis
 * directions, from fixed tables.
 */
#include "engine/input/device_bindings.hpp"

#include <array>

namespace ms {

namespace {

struct Binding {
    std::string_view from;
    // One button per input; binding an input to two needs a larger array, and then entries with
    // one name would also return an empty one.
    std::array<std::string_view, 1> to;
};

constexpr std::array kKeyButtons{
    Binding{"Space", {"Jump"}},
    Binding{"LeftCtrl", {"Fire1"}},
};

constexpr std::array kGamepadButtons{
    Binding{"South", {"Jump"}},
    Binding{"West", {"Fire1"}},
    Binding{"RightTrigger", {"Fire1"}},
};

constexpr std::array kAxisKeys{
    AxisKey{"W", "Vertical", 1},         AxisKey{"UpArrow", "Vertical", 1},
    AxisKey{"S", "Vertical", -1},        AxisKey{"DownArrow", "Vertical", -1},
    AxisKey{"D", "Horizontal", 1},       AxisKey{"RightArrow", "Horizontal", 1},
    AxisKey{"A", "Horizontal", -1},      AxisKey{"LeftArrow", "Horizontal", -1},
};

template <std::size_t N>
std::span<const std::string_view> Lookup(const std::array<Binding, N>& table, std::string_view name) {
    // By reference on purpose: the returned span points into the table, which lives as long as the
    // program, while a copy would leave it dangling.
    for (const Binding& b : table)
        if (b.from == name) return b.to;
    return {};
}

}  // namespace

std::span<const std::string_view> ButtonsOfKey(std::string_view key) { return Lookup(kKeyButtons, key); }

std::span<const std::string_view> ButtonsOfGamepad(std::string_view button) {
    return Lookup(kGamepadButtons, button);
}

std::span<const AxisKey> AxisKeys() { return kAxisKeys; }

}  // namespace ms
