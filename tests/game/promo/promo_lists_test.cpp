// The slider client and the offline promotion button (scene OnlineLists)
// against the development server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "game/promo/CallForData.hpp"
#include "game/promo/CallForSliderImages.hpp"
#include "game/promo/CrossPromoDataCall.hpp"
#include "game/promo/JsonOffline.hpp"
#include "game/state/Pages.hpp"
#include "tests/support/online_fixture.hpp"

namespace ms {
namespace {

// Tests the other promotion clients in the "OnlineLists" scene: the slider, a variant with its own
// record, and an offline button that reads a separate document. One start of the scene sets them
// all going, which is why the feed is counted twice there. The network state is forced before the
// scene loads, since the offline button looks at it on start. Two tests also load the main
// client's scene to show what is shared between clients and that slow answers do not stall a
// frame; the last one checks which links may be opened.
constexpr const char* kSliderList = "/SliderPanel/View/Content";

class PromoLists : public ::testing::Test {
protected:
    PromoLists() { PointAtServer(t_.game(), server_); }
    // The network has to be set first; after the scene has loaded, the offline button has already
    // made its first check.
    void Start(const char* network = "wifi") {
        t_.SetShared("Reachability.forced", network);
        t_.Scene("OnlineLists");
    }
    CallForSliderImagesShared& slider() { return t_.game().Shared<CallForSliderImagesShared>(); }
    // Dereferences the component directly, so the scene must be loaded before this is called.
    JsonOffline& offline() { return *t_.Object("/OfflinePromo")->GetComponent<JsonOffline>(); }
    std::size_t ListSize() { return t_.Object(kSliderList)->transform().children().size(); }
    const std::vector<std::string>& opened() { return t_.game().Shared<PagesShared>().opened; }

    DevServer server_;
    TestGame t_;
};

// A fresh start of the scene against a server with `fault` switched on, short request timeouts and the given
// network.
struct FaultyStart {
    // The scene comes last because loading it sends the requests: fault, address, timeout and
    // network must all be in place by then.
    FaultyStart(const char* fault, const char* network) {
        server.Control(fault);
        PointAtServer(t.game(), server);
        t.game().settings().Set("promo.timeout_seconds", "0.5");
        t.SetShared("Reachability.forced", network);
        t.Scene("OnlineLists");
    }
    // Declared before the game so that it is destroyed after it.
    DevServer server;
    TestGame t;
};

TEST_F(PromoLists, TheSliderShowsItsPanelButItsListComesOnlyFromTheMainClientsRecord) {
    Start();
    ASSERT_TRUE(RunUntil(t_, [&] { return t_.Active("/SliderPanel"); }));
    EXPECT_TRUE(slider().Fetched);
    EXPECT_EQ(slider().record.BackImages.size(), 3u);
    EXPECT_EQ(slider().record.BackImages[0].pivotX, 0.f);  // the whole picture, pivot at its lower-left corner
    // The slider has its own three pictures by now, so the list gets a little time to fill, and
    // must still be empty.
    RunFor(t_, 0.3);
    EXPECT_EQ(ListSize(), 0u);

    // After the main client has read the feed, the next start lists its games at once.
    t_.Scene("OnlineDemo");
    ASSERT_TRUE(RunUntil(t_, [&] { return t_.game().Shared<CallForDataShared>().InterstitialAdsCP; }));
    t_.Scene("OnlineLists");
    // Checked without polling: the slider's feed is already read, so its panel shows at once,
    // while the list buttons are still waited for.
    EXPECT_TRUE(t_.Active("/SliderPanel"));
    ASSERT_TRUE(RunUntil(t_, [&] { return ListSize() == 3; }));
    // Once each: the slider, the variant client (both in this scene's first start), the main client.
    EXPECT_EQ(server_.Count("feed"), 3);
}

TEST_F(PromoLists, EveryFeedFaultLeavesTheSliderAndTheVariantHiddenAndTheNextStartTriesAgain) {
    for (const char* fault : {"feed=404", "feed=down", "feed=hugedoc", "feed=slow&slow=3", "feed=badjson",
                              "feed=nokeys"}) {
        SCOPED_TRACE(fault);
        FaultyStart start(fault, "none");  // the offline button stays out of it
        DevServer& server = start.server;
        TestGame& t = start.t;
        // Two requests, because the slider and the variant client each ask for the feed.
        ASSERT_TRUE(RunUntil(t, [&] { return server.Count("feed") == 2; }));
        // Longer than the 0.5 second timeout, so the slow answer has failed as well before the
        // panels are checked.
        RunFor(t, 0.7);
        EXPECT_TRUE(t.Logged("ERROR: "));
        EXPECT_FALSE(t.Active("/SliderPanel"));
        EXPECT_FALSE(t.Active("/VariantPanel"));
        EXPECT_FALSE(t.game().Shared<CallForSliderImagesShared>().Fetched);
        EXPECT_FALSE(t.game().Shared<CrossPromoDataCallShared>().Fetched);
        server.Control("feed=none");
        t.Scene("OnlineLists");
        EXPECT_TRUE(RunUntil(t, [&] { return t.Active("/SliderPanel") && t.Active("/VariantPanel"); }));
    }
}

TEST_F(PromoLists, TheOfflineButtonLoadsEveryIconInOrderThenShowsTheFirstAndOpensItsLink) {
    Start();
    t_.Press("/OfflinePromo/CPButton");  // nothing read yet: opens nothing
    EXPECT_TRUE(opened().empty());
    ASSERT_TRUE(RunUntil(t_, [&] { return offline().parsejson.sprite.size() == 3; }));
    EXPECT_EQ(offline().parsejson.title, "Our games");
    // Index of the last of three icons, which shows that loading has gone through the whole list.
    EXPECT_EQ(offline().count, 2);
    Image& image = *t_.Object("/OfflinePromo/CPButton")->GetComponent<Image>();
    // Brackets the first picture: still none 2.9 seconds on, shown by 3.1.
    t_.Wait(2.9);
    EXPECT_TRUE(image.sprite.empty());
    t_.Wait(0.2);
    EXPECT_EQ(image.sprite, offline().parsejson.sprite[0].sprite);
    // The counter has already moved on to the next icon, yet the tap below must open the link of
    // the one on show.
    EXPECT_EQ(offline().countlocal, 1);
    t_.Press("/OfflinePromo/CPButton");
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], "market://details?id=com.mechshift.racer");
    EXPECT_EQ(offline().parsejson.link.back(), "market://details?id=com.mechshift.game");  // its own entry counts
}

// The second look comes two seconds after the start. A network back at 1.0 is found and gives one
// fetch; one back at 2.1 is too late, and nothing is fetched even though the test goes on for
// three more seconds.
TEST_F(PromoLists, WithoutNetworkAtStartTheOfflineButtonLooksOnceMoreAfterTwoSeconds) {
    struct Case {
        double backAfter;
        int fetches;
    } cases[] = {{1.0, 1}, {2.1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backAfter);
        DevServer server;
        TestGame t;
        PointAtServer(t.game(), server);
        t.SetShared("Reachability.forced", "none");
        t.Scene("OnlineLists");
        t.Wait(c.backAfter);
        t.SetShared("Reachability.forced", "carrier");
        t.Wait(3);
        RunFor(t, 0.4);
        EXPECT_EQ(server.Count("offline"), c.fetches);
        EXPECT_EQ(t.GetField("/OfflinePromo", "JsonOffline.DataLoaded").AsBool(), c.fetches == 1);
    }
}

TEST_F(PromoLists, AnOfflineDocumentFaultShowsNothingAndIsNotTriedAgain) {
    for (const char* fault : {"offline=404", "offline=badjson", "offline=nokeys", "offline=down", "offline=hugedoc",
                              "offline=slow&slow=3"}) {
        SCOPED_TRACE(fault);
        FaultyStart start(fault, "wifi");
        DevServer& server = start.server;
        TestGame& t = start.t;
        ASSERT_TRUE(RunUntil(t, [&] { return t.Logged("ERROR: "); }));
        // Well past the moment when a first icon would have been shown, so a retry or a late
        // picture would have turned up.
        t.Wait(5);
        RunFor(t, 0.2);
        EXPECT_EQ(server.Count("offline"), 1);
        EXPECT_TRUE(t.Object("/OfflinePromo")->GetComponent<JsonOffline>()->parsejson.sprite.empty());
        EXPECT_TRUE(t.GetField("/OfflinePromo/CPButton", "Image.sprite").AsString().empty());
        t.Press("/OfflinePromo/CPButton");
        EXPECT_TRUE(t.game().Shared<PagesShared>().opened.empty());
    }
}

TEST_F(PromoLists, NoRequestHoldsUpAFrameWhileTheServerHoldsEveryAnswerTenSeconds) {
    // Ten seconds is far longer than the 1.5 seconds measured below, so no answer can arrive in
    // time to hide a blocking request.
    server_.Control("feed=slow&offline=slow&date=slow&image=slow&slow=10");
    t_.SetKeyText("_timer", "10:00:00");  // the claim button checks the time at start
    t_.SetShared("Reachability.forced", "wifi");
    // Changing scenes back and forth starts several clients and leaves requests unanswered when
    // their scene goes away, which must not hold up a frame either.
    t_.Scene("OnlineDemo");
    t_.Scene("OnlineLists");
    t_.Scene("OnlineDemo");
    const auto start = std::chrono::steady_clock::now();
    double longest = 0;
    int frames = 0;
    // Measured on the real clock, since a frame blocked on the network would not show in game
    // time. The frame count guards against a loop that passes with just a few frames.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1500)) {
        const auto before = std::chrono::steady_clock::now();
        t_.Frames(1);
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(frames, 50);
    EXPECT_LT(longest, 0.25) << "a frame waited on the network";
    EXPECT_EQ(t_.Text("/DailyRewardPanel/Panel/TimeLabel"), "Checking the time");
    EXPECT_FALSE(t_.game().Shared<CallForDataShared>().Fetched);
    EXPECT_GE(server_.Count("feed"), 2);
}

TEST_F(PromoLists, TheVariantClientFillsItsOwnRecordKindByKindAndLeavesTheSharedOneAlone) {
    Start();
    auto& variant = t_.game().Shared<CrossPromoDataCallShared>();
    ASSERT_TRUE(RunUntil(t_, [&] { return variant.InterstitialAdsCP; }));
    EXPECT_TRUE(variant.Fetched);
    EXPECT_TRUE(t_.Active("/VariantPanel"));
    EXPECT_TRUE(t_.Active("/VariantPanel/Short"));
    EXPECT_EQ(variant.record.GameName, (std::vector<std::string>{"Robot Racer", "Dino Rampage", "Drone Strike"}));
    for (std::size_t size : {variant.record.BackImages.size(), variant.record.IconImages.size(),
                             variant.record.InterStitialImage.size(), variant.record.link.size()})
        EXPECT_EQ(size, 3u);
    EXPECT_EQ(variant.record.IconImages[2].pivotY, 0.f);
    // The main client's scene is not loaded here, so anything in its record would have been
    // written by the variant client.
    EXPECT_TRUE(t_.game().Shared<CallForDataShared>().record.GameName.empty());
    EXPECT_FALSE(t_.game().Shared<CallForDataShared>().InterstitialAdsCP);
}

TEST(GotoUrl, OnlyWebAndStoreLinksReachTheOpener) {
    TestGame t;
    t.Scene("OnlineLists");
    // The link opener is called on an object of this scene, so it has to be the last one loaded.
    t.Scene("OnlineDemo");
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/game", true}, {"http://127.0.0.1/store/x", true},
        {"market://details?id=com.mechshift.racer", true}, {"itms-apps://apps.apple.com/app/id1", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"http://a b", false},
        {"xdg-open; rm -rf /", false}, {"", false},
    };
    // Rises for the links that should open and stays put for the rest. Comparing the total after
    // each call catches a refused link that was opened as well as a good one that was dropped.
    std::size_t expected = 0;
    for (const Case& c : cases) {
        t.Call("/PromoCanvas/CPon_", "GotoUrl.GoTuUrl", Value(std::string(c.url)));
        if (c.opens) ++expected;
        ASSERT_EQ(t.game().Shared<PagesShared>().opened.size(), expected) << c.url;
        if (c.opens) EXPECT_EQ(t.game().Shared<PagesShared>().opened.back(), c.url);
    }
}

}  // namespace
}  // namespace ms
