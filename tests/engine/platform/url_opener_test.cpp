// Only web and store links reach the system's opener.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/platform/url_opener.hpp"

namespace ms {
namespace {

// The scheme is matched whatever its case, and something must follow the "://". A space or a line
// break refuses a link even when its beginning is fine. Paths, option-like words and the empty
// string have no listed scheme and are refused too.
TEST(UrlOpener, OpensWebAndStoreLinksOnly) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {
             Case{"https://example.com/mechshift", true},
             Case{"http://127.0.0.1:8080/feed.json", true},
             Case{"HTTPS://EXAMPLE.COM", true},
             Case{"market://details?id=com.example.mechshift", true},
             Case{"itms-apps://itunes.apple.com/app/id123", true},
             Case{"https://", false},
             Case{"file:///etc/passwd", false},
             Case{"javascript:alert(1)", false},
             Case{"/usr/bin/xterm", false},
             Case{"--help", false},
             Case{"https://example.com/a b", false},
             Case{"https://example.com/\n--version", false},
             Case{"ftp://example.com", false},
             Case{"", false},
         }) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.opens) << c.url;
    }
}

// Checks both signs of a refusal: the false result and a log line that quotes the link. Turning
// the echo off does not stop the log from keeping the line for Contains.
TEST(UrlOpener, ARefusedLinkIsLoggedAndNotStarted) {
    Log log;
    log.SetEcho(false);
    EXPECT_FALSE(OpenUrl("file:///etc/passwd", log));
    EXPECT_TRUE(log.Contains("URL opener: refused \"file:///etc/passwd\""));
}

}  // namespace
}  // namespace ms
