/*
 * Translates a browser key code into the router's key name by trying letters, digits and function
 * keys by pattern, then a table for the rest. A code that matches none of these gives an empty
 * text, on which the caller sends no key.
 */
#include "engine/platform/web/web_keys.hpp"

#include <array>
#include <utility>

namespace ms {

namespace {

// Both Enter keys share one name, so the game cannot tell them apart.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kNamedKeys = {{
    {"Space", "Space"},
    {"Enter", "Return"},
    {"NumpadEnter", "Return"},
    {"Escape", "Escape"},
    {"Backspace", "Backspace"},
    {"Tab", "Tab"},
    {"ArrowLeft", "LeftArrow"},
    {"ArrowRight", "RightArrow"},
    {"ArrowUp", "UpArrow"},
    {"ArrowDown", "DownArrow"},
    {"ShiftLeft", "LeftShift"},
    {"ShiftRight", "RightShift"},
    {"ControlLeft", "LeftControl"},
    {"ControlRight", "RightControl"},
    {"AltLeft", "LeftAlt"},
    {"AltRight", "RightAlt"},
    {"Delete", "Delete"},
    {"Home", "Home"},
    {"End", "End"},
    {"PageUp", "PageUp"},
    {"PageDown", "PageDown"},
    {"Insert", "Insert"},
}};

}  // namespace

std::string KeyNameFromBrowserCode(std::string_view code) {
    // Returns the single character after `prefix`, or an empty view if the length or the prefix
    // differs: "KeyA" gives "A" and "Digit1" gives "1".
    auto suffix = [&](std::string_view prefix) -> std::string_view {
        return code.size() == prefix.size() + 1 && code.substr(0, prefix.size()) == prefix
                   ? code.substr(prefix.size())
                   : std::string_view();
    };
    if (std::string_view letter = suffix("Key"); !letter.empty()) return std::string(letter);
    if (std::string_view digit = suffix("Digit"); !digit.empty()) return std::string(digit);
    // Function keys such as "F1" and "F12" have the same name on both sides.
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F' && code[1] >= '1' && code[1] <= '9')
        return std::string(code);
    for (const auto& [browser, name] : kNamedKeys)
        if (code == browser) return std::string(name);
    return {};
}

}  // namespace ms
