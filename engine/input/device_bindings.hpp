#pragma once
// The fixed mappings from keys and gamepad buttons to the names the game
// reads. Every key also holds its own name ("E" holds "E").
#include <span>
#include <string_view>

namespace ms {

// The extra buttons a key holds: "Space" -> "Jump", "LeftCtrl" -> "Fire1".
std::span<const std::string_view> ButtonsOfKey(std::string_view key);
// The buttons a gamepad button holds: "South" -> "Jump", "West" and "RightTrigger" -> "Fire1".
std::span<const std::string_view> ButtonsOfGamepad(std::string_view button);

// A key that pushes a digital axis to -1 or +1 while held.
struct AxisKey {
    std::string_view key;
    std::string_view axis;
    float direction;
};
std::span<const AxisKey> AxisKeys();

}  // namespace ms
