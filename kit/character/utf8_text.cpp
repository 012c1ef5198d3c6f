/*
 * Counts and cuts text at the bytes that begin a code point.
 */
#include "kit/character/utf8_text.hpp"

namespace ms {

namespace {
// UTF-8 continuation bytes have the top bits 10.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        // Cutting at the next starting byte keeps the last character's continuation bytes.
        if (seen == characters) return text.substr(0, i);
        ++seen;
    }
    return text;
}

}  // namespace ms
