#pragma once
// UTF-8 text to code points. A malformed sequence becomes U+FFFD, one per bad byte.
#include <string>
#include <string_view>

namespace ms {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

}  // namespace ms
