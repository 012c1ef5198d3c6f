#pragma once
// Browser key codes (KeyboardEvent.code: "KeyA", "Digit1", "ArrowLeft", ...)
// as the input router names keys ("A", "1", "LeftArrow", ...).
#include <string>
#include <string_view>

namespace ms {

// The router's name, or an empty text for a key the game does not know.
std::string KeyNameFromBrowserCode(std::string_view code);

}  // namespace ms
