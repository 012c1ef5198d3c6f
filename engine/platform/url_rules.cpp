// Which links the game opens, natively and on the web.
#include <array>

#include "engine/platform/url_opener.hpp"

namespace ms {

namespace {

constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "market://", "itms-apps://"};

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

bool IsOpenableUrl(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    for (std::string_view scheme : kSchemes)
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

}  // namespace ms
