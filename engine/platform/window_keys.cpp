/*
 * Translates a GLFW key code into a key name by testing four contiguous code ranges and then
 * searching a small table of the remaining keys. The names are views of string literals, so a
 * caller may keep one for as long as the program runs.
 */
#include "engine/platform/window_keys.hpp"

#include <GLFW/glfw3.h>

#include <array>

namespace ms {

namespace {

struct Named {
    int key;
    std::string_view name;
};

constexpr Named kKeys[] = {
    {GLFW_KEY_SPACE, "Space"},         {GLFW_KEY_ENTER, "Return"},         {GLFW_KEY_KP_ENTER, "Return"},
    {GLFW_KEY_ESCAPE, "Escape"},       {GLFW_KEY_BACKSPACE, "Backspace"},  {GLFW_KEY_TAB, "Tab"},
    {GLFW_KEY_LEFT, "LeftArrow"},      {GLFW_KEY_RIGHT, "RightArrow"},     {GLFW_KEY_UP, "UpArrow"},
    {GLFW_KEY_DOWN, "DownArrow"},      {GLFW_KEY_LEFT_SHIFT, "LeftShift"}, {GLFW_KEY_RIGHT_SHIFT, "RightShift"},
    {GLFW_KEY_LEFT_CONTROL, "LeftCtrl"}, {GLFW_KEY_RIGHT_CONTROL, "RightCtrl"}, {GLFW_KEY_LEFT_ALT, "LeftAlt"},
    {GLFW_KEY_RIGHT_ALT, "RightAlt"},  {GLFW_KEY_DELETE, "Delete"},        {GLFW_KEY_HOME, "Home"},
    {GLFW_KEY_END, "End"},             {GLFW_KEY_PAGE_UP, "PageUp"},       {GLFW_KEY_PAGE_DOWN, "PageDown"},
};

constexpr std::array<std::string_view, 26> kLetters = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                       "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                       "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::array<std::string_view, 10> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 12> kFunctionKeys = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                            "F7", "F8", "F9", "F10", "F11", "F12"};

}  // namespace

std::string_view KeyNameOfGlfwKey(int key) {
    // GLFW numbers A to Z consecutively, so the distance from the first key is the table index:
    // GLFW_KEY_C gives 2, which is "C". The next three ranges work the same way, and each table
    // must have as many entries as its range.
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return kLetters[static_cast<std::size_t>(key - GLFW_KEY_A)];
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) return kDigits[static_cast<std::size_t>(key - GLFW_KEY_0)];
    // Keypad digits share the names of the main row, so the two cannot be told apart afterwards.
    if (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_9) return kDigits[static_cast<std::size_t>(key - GLFW_KEY_KP_0)];
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12) return kFunctionKeys[static_cast<std::size_t>(key - GLFW_KEY_F1)];
    for (const Named& n : kKeys)
        if (n.key == key) return n.name;
    // GLFW_KEY_UNKNOWN (-1) ends here too.
    return {};
}

}  // namespace ms
