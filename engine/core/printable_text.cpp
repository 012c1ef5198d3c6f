/*
 * Walks a text one UTF-8 sequence at a time through a single decoder, which gives the sequence's
 * length, or 0 where the byte can't be shown. The check stops at the first 0; the escaper writes
 * that one byte as hex and tries again from the next, so both agree on what is printable.
 */
#include "engine/core/printable_text.hpp"

#include <fmt/format.h>

namespace ms {

namespace {

// Length of the valid UTF-8 sequence of a printable character at `at`, or 0.
std::size_t PrintableAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return (lead >= 0x20 && lead != 0x7f) || lead == '\t' ? 1 : 0;
    std::size_t length = 0;
    char32_t code = 0;
    // 0xc0 and 0xc1 are no leads: they could only start overlong forms of ASCII.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3f);
    }
    // The bytes e0 80 af have a valid shape but decode to 0x2f, below 0x800, so they are refused.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    const bool c1Control = code >= 0x80 && code <= 0x9f;  // U+009B starts an escape sequence on some terminals
    if (overlong || surrogate || c1Control || code > 0x10ffff) return 0;
    return length;
}

}  // namespace

bool IsPrintableText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = PrintableAt(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = PrintableAt(text, at);
        if (length == 0) {
            // A refused sequence is escaped byte by byte: c2 9b becomes \xc2\x9b, as 9b is no lead
            // either.
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        out.append(text, at, length);
        at += length;
    }
    return out;
}

}  // namespace ms
