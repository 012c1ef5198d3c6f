#pragma once
// Texts typed character by character (UTF-8 code points, never half a letter).
#include <cstddef>
#include <string_view>

#include "kit/character/utf8_text.hpp"

namespace ms {

inline std::string_view NthCharacter(std::string_view text, std::size_t i) {
    const std::size_t begin = Utf8Prefix(text, i).size();
    return text.substr(begin, Utf8Prefix(text, i + 1).size() - begin);
}

}  // namespace ms
