// Which links the game opens, natively and on the web.
#include <array>
#include <optional>

#include "engine/net/url_scheme.hpp"
#include "engine/platform/url_opener.hpp"

namespace ms {

namespace {

constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "market://", "itms-apps://"};

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    const std::optional<std::string_view> rest = AfterUrlScheme(url, kSchemes);
    return rest && !rest->empty();
}

}  // namespace ms
