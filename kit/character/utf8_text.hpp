#pragma once
// Counting UTF-8 text by characters (code points), so a typewriter never shows half a letter.
#include <cstddef>
#include <string_view>

namespace ms {

std::size_t Utf8Length(std::string_view text);
// The bytes of the first `characters` characters (all of them if there are fewer).
std::string_view Utf8Prefix(std::string_view text, std::size_t characters);

}  // namespace ms
