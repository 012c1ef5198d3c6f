// The link opener of the page: a new browser tab (or the store app, for
// market:// and itms-apps:// links on phones). The native opener starts a
// process instead; both accept the same links.
#include <emscripten/emscripten.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/url_opener.hpp"

namespace ms {

namespace {

// Browsers allow a new tab shortly after a tap; the button's click runs in the
// frame after the tap, well within that. 0 when the browser blocked it.
EM_JS(int, ms_open_in_new_tab, (const char* url), {
    try {
        const tab = window.open(UTF8ToString(url), "_blank");
        if (!tab) return 0;
        tab.opener = null;
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace


bool OpenUrl(std::string_view url, Log& log) {
    if (!IsOpenableUrl(url)) {
        log.Warning("URL opener: refused \"" + std::string(url) + "\" (only http, https, market and itms-apps links)");
        return false;
    }
    const std::string link(url);
    if (ms_open_in_new_tab(link.c_str()) == 0) {
        log.Error("URL opener: the browser did not open " + link);
        return false;
    }
    log.Info("URL opener: opening " + link);
    return true;
}

}  // namespace ms
