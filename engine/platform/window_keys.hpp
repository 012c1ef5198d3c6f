#pragma once
// GLFW key codes to the key names the input router knows ("A", "Space",
// "LeftArrow", "F11", ...); empty for keys the game has no name for.
#include <string_view>

namespace ms {

std::string_view KeyNameOfGlfwKey(int glfwKey);

}  // namespace ms
