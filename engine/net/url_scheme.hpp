#pragma once
// The scheme check shared by the HTTP client and the URL opener.
#include <optional>
#include <span>
#include <string_view>

namespace ms {

// What follows the first of `schemes` (written in lower case, such as "https://") that `url` starts with, in
// any case; nothing when it starts with none of them or holds a space or control character anywhere.
std::optional<std::string_view> AfterUrlScheme(std::string_view url, std::span<const std::string_view> schemes);

}  // namespace ms
