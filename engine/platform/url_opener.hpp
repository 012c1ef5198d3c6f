#pragma once
// Opens a web or store page in the system's browser or store app. Only
// http://, https://, market:// and itms-apps:// links are opened; anything
// else (file paths, other schemes, text with spaces or control characters)
// is refused with a log line. The opener is started directly, without a
// shell, with the link as one argument.
#include <string_view>

namespace ms {

class Log;

bool IsOpenableUrl(std::string_view url);
// Returns whether the opener was started.
bool OpenUrl(std::string_view url, Log& log);

}  // namespace ms
