/*
 * Matches an address against a list of schemes, ignoring case, and returns the rest as a view into
 * the caller's text.
 */
#include "engine/net/url_scheme.hpp"

namespace ms {

namespace {

// Only the text is lowered, and only A to Z, so a prefix with capitals would never match.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string_view> AfterUrlScheme(std::string_view url, std::span<const std::string_view> schemes) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return std::nullopt;
    for (std::string_view scheme : schemes)
        if (StartsWithNoCase(url, scheme)) return url.substr(scheme.size());
    return std::nullopt;
}

}  // namespace ms
