#pragma once
// Text from outside shown on a terminal or in the log: valid UTF-8 without
// control characters passes as it is; anything else is escaped, so a binary
// file or a stray escape sequence never reaches the terminal raw.
#include <string>
#include <string_view>

namespace ms {

// Valid UTF-8 with no control character other than tab.
bool IsPrintableText(std::string_view text);

// The text with every control character and every byte that is not part of
// valid UTF-8 written as \xNN; printable text comes back unchanged.
std::string PrintableText(std::string_view text);

}  // namespace ms
