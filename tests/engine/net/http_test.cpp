// HTTP requests against the development server over a real socket: answers,
// faults and limits, and that an open request never holds up a frame.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/net/downloaded_pictures.hpp"
#include "engine/net/http.hpp"
#include "engine/net/reachability.hpp"
#include "tests/support/devserver.hpp"

namespace ms {
namespace {

using Clock = std::chrono::steady_clock;

// Runs frames until the request ends (or `seconds` of wall time pass).
bool RunUntilDone(Game& game, const HttpRequest& request, double seconds = 10) {
    // The limit is wall time, not a count of frames, because the server answers in real time
    // however fast the frames run.
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // Poll comes before the clock check, so a request that has already ended returns true without
    // running a frame, even past the deadline.
    while (!request.Poll()) {
        if (Clock::now() > end) return false;
        game.Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Members are destroyed in reverse order, so game_ goes before server_: the game, with its Http,
// is torn down while the server object still exists. Keep this declaration order.
class HttpAgainstServer : public ::testing::Test {
protected:
    // Drives the game until the request has ended, so callers can read status, body and error at
    // once. A wait of over ten seconds marks the test as failed but still returns the unfinished
    // request.
    HttpRequest Fetch(const std::string& url, HttpLimits limits = {}) {
        HttpRequest request = Http::Of(game_).Get(url, limits);
        EXPECT_TRUE(RunUntilDone(game_, request)) << url;
        return request;
    }
    DevServer server_;
    Game game_;
};

TEST_F(HttpAgainstServer, TheFeedArrivesWholeAndFollowsAFewRedirects) {
    // Three redirects must still lead to the feed; the failure table below expects a fourth to be
    // refused.
    for (const std::string path : {"/games/getjson", "/redirect/3"}) {
        const HttpRequest request = Fetch(server_.Url(path));
        EXPECT_TRUE(request.ok()) << path << ": " << request.error();
        EXPECT_EQ(request.status(), 200);
        EXPECT_NE(request.body().find("\"games\""), std::string::npos);
        // The closing brace as the last character shows that the end of the document arrived too.
        EXPECT_EQ(request.body().back(), '}');
    }
}

// One row of the failure table. The error is matched as a substring, so the wording around it may
// change freely.
struct Failure {
    const char* control;  // switched on the server first
    const char* path;     // or a full address when it has a scheme
    HttpLimits limits;
    const char* error;    // a part of the error text
};

// The rows run in order against one server. A row with an empty control sends nothing, so whatever
// an earlier row switched on stays in force; its outcome must not depend on the feed.
TEST_F(HttpAgainstServer, EveryFaultEndsTheRequestWithItsErrorAndNoBody) {
    HttpLimits shortWait;
    // Far below the ten seconds that Fetch waits, so the request's own limit ends it and not the
    // test's deadline.
    shortWait.totalTimeoutMs = 600;
    HttpLimits tinyCap;
    tinyCap.maxBytes = 100;
    const Failure failures[] = {
        {"feed=404", "/games/getjson", {}, "HTTP 404"},
        {"feed=down", "/games/getjson", {}, "Empty reply"},
        {"feed=hugedoc", "/games/getjson", {}, "over the cap of 262144 bytes"},
        {"feed=none", "/games/getjson", tinyCap, "over the cap of 100 bytes"},
        {"feed=none", "/redirect/4", {}, "redirect"},
        {"feed=slow&slow=3", "/games/getjson", shortWait, "timed out"},
        {"", "file:///etc/passwd", {}, "not an http or https address"},
        {"", "ftp://127.0.0.1/games/getjson", {}, "not an http or https address"},
        {"", "http:///games/getjson", {}, "not an http or https address"},
        {"", "http://127.0.0.1:1/games/getjson", {}, "127.0.0.1:1"},
    };
    for (const Failure& f : failures) {
        if (*f.control) server_.Control(f.control);
        const std::string path = f.path;
        // Only bare paths get the server's address put in front. Full addresses pass unchanged, so
        // the request sees their scheme, missing host or closed port.
        const HttpRequest request = Fetch(path.find("://") == std::string::npos ? server_.Url(path) : path, f.limits);
        EXPECT_FALSE(request.ok()) << f.control << " " << path;
        EXPECT_NE(request.error().find(f.error), std::string::npos) << f.control << " " << path << ": " << request.error();
        // An answer with an error status may keep the body the server sent; after the other faults
        // the body must be empty.
        EXPECT_TRUE(request.body().empty() || request.status() >= 400) << path;
    }
    EXPECT_EQ(Http::Of(game_).openCount(), 0u);
}

// The request lives in an inner block, so its destructor runs while the game is still there to be
// asked for its open count.
TEST_F(HttpAgainstServer, AHeldAnswerHoldsUpNoFrameAndADroppedRequestIsClosed) {
    server_.Control("feed=slow&slow=10");
    {
        // Started directly and not through Fetch, which would run frames until the answer came.
        const HttpRequest request = Http::Of(game_).Get(server_.Url("/games/getjson"));
        const auto start = Clock::now();
        double longest = 0;
        int frames = 0;
        while (Clock::now() - start < std::chrono::milliseconds(1500)) {
            const auto before = Clock::now();
            game_.Frame(1.0 / 60);
            request.Poll();
            // Only Frame and Poll are timed; the sleep below lies outside the measure. A single
            // blocking call would show here even if the average stayed low.
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - before).count());
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(request.done());
        // With a 5 ms sleep per pass, 1.5 s allows at most 300 frames; 50 still passes when a pass
        // takes nearly 30 ms.
        EXPECT_GT(frames, 50);
        EXPECT_LT(longest, 0.25) << "a frame waited on the network";
        EXPECT_EQ(Http::Of(game_).openCount(), 1u);
    }
    // Leaving the block destroyed the only handle to an unfinished request, and that alone must
    // close it, with no further frame.
    EXPECT_EQ(Http::Of(game_).openCount(), 0u);
}

TEST_F(HttpAgainstServer, PicturesDecodeAndWhatIsNoPictureBecomesThePlaceholder) {
    struct Case {
        const char* control;
        int width, height;
        const char* error;
    } cases[] = {
        {"image=none", 64, 64, ""},
        {"image=notimage", DownloadedPictures::kPlaceholderSize, DownloadedPictures::kPlaceholderSize, "not an image"},
        {"image=bigimage", DownloadedPictures::kPlaceholderSize, DownloadedPictures::kPlaceholderSize,
         "16000x16000, over the cap of 2048x2048"},
    };
    DownloadedPictures& pictures = DownloadedPictures::Of(game_);
    for (const Case& c : cases) {
        server_.Control(c.control);
        const HttpRequest request = Fetch(server_.Url("/images/icon_racer.png"), HttpLimits::Pictures(game_.settings()));
        // The download itself succeeds even for a bad picture; the fault shows only when Make
        // decodes the body.
        ASSERT_TRUE(request.ok()) << request.error();
        std::string error;
        const Picture picture = pictures.Make(request.body(), 0, 0, {}, error);
        EXPECT_EQ(picture.width, c.width) << c.control;
        EXPECT_EQ(picture.height, c.height) << c.control;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.control << ": " << error;
        // Searching for an empty string succeeds in any text, so the line above proves nothing for
        // the good picture. This one demands an error exactly when the row names one.
        EXPECT_EQ(error.empty(), *c.error == 0) << c.control;
    }
    // Each Make call queued one set of pixels, placeholders included, hence three for three cases.
    std::vector<DecodedPixels> pending = pictures.TakePending();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_NE(pending[0].sprite, pending[1].sprite);
    EXPECT_EQ(pending[0].rgba.size(), 64u * 64u * 4u);
    // Taking the pending pixels empties the queue, so none is handed out twice.
    EXPECT_TRUE(pictures.TakePending().empty());

    server_.Control("image=hugeimage");
    // This picture fails earlier than the others: the byte cap from the settings ends the
    // download, so there is no body to decode.
    const HttpRequest huge = Fetch(server_.Url("/images/icon_racer.png"), HttpLimits::Pictures(game_.settings()));
    EXPECT_NE(huge.error().find("over the cap of 2097152 bytes"), std::string::npos) << huge.error();
}

// The forced value is asked first, then the setting; an empty string passes the choice on. In the
// first row "none" beats "wifi".
TEST(Reachability, ThePinnedValueWinsOverTheDevice) {
    struct Case {
        const char* forced;
        const char* setting;
        NetworkReachability expected;
    } cases[] = {
        {"none", "wifi", NetworkReachability::NotReachable},
        {"carrier", "", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"", "none", NetworkReachability::NotReachable},
        {"", "wifi", NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        Game game;
        game.Shared<ReachabilityShared>().forced = c.forced;
        game.settings().Set("net.reachability", c.setting);
        EXPECT_EQ(Reachability(game), c.expected) << c.forced << "/" << c.setting;
    }
}

}  // namespace
}  // namespace ms
