// The promotion feed client, its rotating button, list and interstitial, in
// the OnlineDemo scene against the development server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "game/promo/CallForData.hpp"
#include "game/state/Pages.hpp"
#include "tests/support/online_fixture.hpp"

namespace ms {
namespace {

// Runs the promotion client in the "OnlineDemo" scene against a local development server that can
// be told to send different feeds or faults. Loading the scene starts the requests; the tests poll
// until the panels are up, then compare the shared record with what the list, the rotating button
// and the interstitial show. The record lives in the game's shared state, so it outlasts a scene
// change, and several tests load a second scene to rely on that. Tests that go through several
// feeds or faults build a new server and game for each, so nothing read earlier can leak in.
constexpr const char* kScroller = "/PromoCanvas/CrossPromotionScroller";
constexpr const char* kCPShort = "/PromoCanvas/CPShort";
constexpr const char* kList = "/PromoCanvas/CrossPromotionScroller/View/Content";

class PromoFeed : public ::testing::Test {
protected:
    // The address is set before a scene is loaded, because loading OnlineDemo is what sends the
    // first request.
    PromoFeed() { PointAtServer(t_.game(), server_); }
    CallForDataShared& promo() { return t_.game().Shared<CallForDataShared>(); }
    // Every chain has ended: the three panels' final actions have run.
    bool ChainsDone() { return promo().InterstitialAdsCP && t_.Active(kScroller) && t_.Active(kCPShort); }
    // A failed ASSERT leaves just this helper, not the test that called it, so the calling test
    // still runs on after a failure here.
    void StartAndRead() {
        t_.Scene("OnlineDemo");
        ASSERT_TRUE(RunUntil(t_, [&] { return ChainsDone(); })) << "the feed and its pictures never arrived";
    }
    // The list's last button has its picture and its listener.
    bool ListComplete() {
        // The wait is for button 2, the last of three, so this suits feeds that promote three
        // games. The button can exist before its picture does, hence the second condition.
        return RunUntil(t_, [&] {
            GameObject* last = t_.game().FindAny(std::string(kList) + "/2");
            return last && !last->GetComponent<Image>()->sprite.empty();
        });
    }
    const std::vector<std::string>& opened() { return t_.game().Shared<PagesShared>().opened; }

    // Declared before t_ so that the game is destroyed first, while the server it talks to still
    // exists.
    DevServer server_;
    TestGame t_;
};

TEST_F(PromoFeed, TheRecordHoldsThePromotedGamesAndTheSwitchesComeFromTheGamesOwnEntry) {
    // The last three numbers are the switches. "no-own" expects all of them at 1 although no entry
    // of the game's own supplies them, while "own-only" promotes nothing and still takes its
    // switches from that entry.
    struct Case {
        const char* feed;
        std::vector<std::string> names;
        int banner, interstitial, slider;
    } cases[] = {
        {"several", {"Robot Racer", "Dino Rampage", "Drone Strike"}, 1, 0, 1},
        {"own-only", {}, 0, 0, 1},
        {"no-own", {"Robot Racer", "Dino Rampage", "Drone Strike"}, 1, 1, 1},
        {"many-own", {"Robot Racer", "Dino Rampage"}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feed);
        DevServer server;
        server.Control(std::string("kind=") + c.feed);
        TestGame t;
        PointAtServer(t.game(), server);
        t.Scene("OnlineDemo");
        CallForDataShared& shared = t.game().Shared<CallForDataShared>();
        // Also has to succeed with no games at all: for "own-only" the chains must finish with
        // empty lists.
        ASSERT_TRUE(RunUntil(t, [&] { return shared.InterstitialAdsCP && t.Active(kScroller) && t.Active(kCPShort); }));
        const parseJSON& record = shared.record;
        EXPECT_TRUE(shared.Fetched);
        EXPECT_EQ(record.title, "More games from Mechshift Studio");
        EXPECT_EQ(record.GameName, c.names);
        const std::size_t n = c.names.size();
        // The lists are read side by side by index, so each needs one element per promoted game,
        // with the game's own entry left out.
        for (std::size_t size : {record.icon.size(), record.link.size(), record.BackImageLink.size(),
                                 record.InterStitialLink.size(), record.IconImages.size(), record.BackImages.size(),
                                 record.InterStitialImage.size()})
            EXPECT_EQ(size, n);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(record.IconImages[i].width, 64);
            EXPECT_EQ(record.BackImages[i].width, 256);
            EXPECT_EQ(record.InterStitialImage[i].height, 320);
            EXPECT_NE(record.icon[i].find("/images/icon_"), std::string::npos);
        }
        EXPECT_EQ(shared.Banner, c.banner);
        EXPECT_EQ(shared.interstitial, c.interstitial);
        EXPECT_EQ(shared.slider, c.slider);
        EXPECT_FALSE(t.Logged("ERROR: "));

        // Scripts read the record by its members' names, and the client's parsed document.
        const Value names = t.GetShared("parseJSON.GameName");
        ASSERT_TRUE(names.IsList());
        ASSERT_EQ(names.AsList().size(), n);
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(names.AsList()[i].AsString(), c.names[i]);
        EXPECT_EQ(t.GetShared("CallForData.InterStitialImage").AsList().size(), n);
        EXPECT_NE(t.GetField("@CallForData", "CallForData.jsonvale").AsString().find("\"games\":["), std::string::npos);
    }
}

TEST_F(PromoFeed, TheListGrowsOneButtonPerGameAndATapOpensThatGamesPage) {
    StartAndRead();
    ASSERT_TRUE(ListComplete());
    const parseJSON& record = promo().record;
    for (int i = 0; i < 3; ++i) {
        const std::string button = std::string(kList) + "/" + std::to_string(i);
        // The list shows the wide back images; the icons belong to the rotating button.
        EXPECT_EQ(t_.GetField(button, "Image.sprite").AsString(), record.BackImages[static_cast<std::size_t>(i)].sprite);
    }
    t_.Press(std::string(kList) + "/1");
    ASSERT_EQ(opened().size(), 1u);
    // Button 1 is the second game in the feed, so its link must be the second game's.
    EXPECT_EQ(opened()[0], "https://play.example.com/store/apps/details?id=com.mechshift.dino");
    t_.Call("/Promotion", "CallForData.hidePanel");
    EXPECT_FALSE(t_.Active(kScroller));
}

TEST_F(PromoFeed, ASecondStartReusesTheRecordWithoutARequest) {
    t_.Scene("OnlineDemo");
    EXPECT_FALSE(t_.ActiveSelf("/PromoCanvas/CPon_"));  // no feed read yet
    ASSERT_TRUE(RunUntil(t_, [&] { return ChainsDone(); }));
    // Counted after the first read has ended, so whatever is added later comes from the second
    // start.
    const int feeds = server_.Count("feed"), pictures = server_.Count("image");
    t_.Scene("OnlineDemo");
    // No polling here: with the record already held, the panels must be up as soon as the scene
    // has loaded.
    EXPECT_TRUE(t_.Active(kScroller));
    EXPECT_TRUE(t_.Active(kCPShort));
    EXPECT_TRUE(t_.ActiveSelf("/PromoCanvas/CPon_"));
    RunFor(t_, 0.5);
    EXPECT_EQ(server_.Count("feed"), feeds);
    // Three promoted games make three list buttons and so three picture requests; the feed count
    // above must not move.
    EXPECT_EQ(server_.Count("image"), pictures + 3);  // only the list's paced requests
    EXPECT_EQ(promo().record.GameName.size(), 3u);
}

TEST_F(PromoFeed, TheRotatingButtonWalksTheIconsEveryTwoSecondsAndOpensTheOneOnShow) {
    StartAndRead();
    const parseJSON& record = promo().record;
    GameObject* cpButton = t_.Object("/PromoCanvas/CPShort/CPButton");
    ASSERT_NE(cpButton, nullptr);
    // The fourth step returns to 0 and so covers the wrap at the end of the icons.
    for (int i : {0, 1, 2, 0}) {
        // Slightly over the two-second step, so the next icon is on show when it is checked and
        // tapped.
        t_.Wait(2.01);
        EXPECT_EQ(cpButton->GetComponent<Image>()->sprite, record.IconImages[static_cast<std::size_t>(i)].sprite);
        t_.Press("/PromoCanvas/CPShort/CPButton");
        EXPECT_EQ(opened().back(), record.link[static_cast<std::size_t>(i)]);
    }
}

TEST_F(PromoFeed, EveryFeedFaultLogsItsErrorKeepsFetchedFalseAndTheNextStartTriesAgain) {
    struct Case {
        const char* control;
        bool panelsHidden;  // a download error hides the panels; a bad document stops processing
    } cases[] = {
        {"feed=down", true}, {"feed=404", true}, {"feed=hugedoc", true}, {"feed=slow&slow=3", true},
        {"feed=badjson", false}, {"feed=nokeys", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        DevServer server;
        server.Control(c.control);
        TestGame t;
        PointAtServer(t.game(), server);
        // Short enough for the three-second slow answer to count as a failed download.
        t.game().settings().Set("promo.timeout_seconds", "0.5");
        t.Scene("OnlineDemo");
        ASSERT_TRUE(RunUntil(t, [&] { return t.Logged("ERROR: "); }));
        // Leaves time for a picture request or a panel to turn up by mistake before their absence
        // is checked.
        RunFor(t, 0.3);
        EXPECT_FALSE(t.game().Shared<CallForDataShared>().Fetched);
        EXPECT_FALSE(t.game().Shared<CallForDataShared>().InterstitialAdsCP);
        EXPECT_FALSE(t.Active(kScroller));
        EXPECT_FALSE(t.Active(kCPShort));
        EXPECT_EQ(server.Count("image"), 0);
        // Ends the fault, so the same game can read the feed on its next start. The final count of
        // 2 is the failed request plus this one.
        server.Control("feed=none");
        t.Scene("OnlineDemo");
        EXPECT_TRUE(RunUntil(t, [&] { return t.game().Shared<CallForDataShared>().Fetched; }));
        EXPECT_EQ(server.Count("feed"), 2);
    }
}

// The picture lists share their index with names and links, so a dropped picture would pair later
// games with the wrong ones. A placeholder fills the gap, and the panels still appear.
TEST_F(PromoFeed, APictureThatFailsStillTakesItsPlaceSoTheListsStayAligned) {
    for (const char* fault : {"image=notimage", "image=404", "image=bigimage", "image=hugeimage"}) {
        SCOPED_TRACE(fault);
        DevServer server;
        server.Control(fault);
        TestGame t;
        PointAtServer(t.game(), server);
        t.Scene("OnlineDemo");
        CallForDataShared& shared = t.game().Shared<CallForDataShared>();
        ASSERT_TRUE(RunUntil(t, [&] { return shared.InterstitialAdsCP && t.Active(kScroller) && t.Active(kCPShort); }));
        EXPECT_EQ(shared.record.IconImages.size(), 3u);
        EXPECT_EQ(shared.record.BackImages.size(), 3u);
        EXPECT_EQ(shared.record.InterStitialImage.size(), 3u);
        EXPECT_EQ(shared.record.InterStitialImage[1].width, 8);  // the placeholder
        EXPECT_TRUE(t.Logged("ERROR: "));
    }
}

TEST_F(PromoFeed, ALinkThatIsNoWebOrStoreAddressIsNeverOpened) {
    server_.Control("kind=bad-links");
    StartAndRead();
    ASSERT_TRUE(ListComplete());
    // The first two buttons carry the refused links. The third is pressed afterwards to show that
    // a good link in the same list still opens.
    for (const char* tapped : {"0", "1"}) t_.Press(std::string(kList) + "/" + tapped);
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(t_.Logged("ERROR: refused to open \"file:///etc/passwd\""));
    t_.Press(std::string(kList) + "/2");
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], "http://127.0.0.1/store/com.mechshift.drone");
}

TEST_F(PromoFeed, TheInterstitialShowsThePromotedGamesInOrderInAMission) {
    StartAndRead();
    // With both fill values at 0, the panel is expected to show the promoted games instead.
    t_.SetShared("AdNetworks.fillA", 0);
    t_.SetShared("AdNetworks.fillB", 0);
    t_.SetKey("CurrentLevel", 1);
    // A different scene from the one that read the feed: the names and pictures checked below come
    // from the record kept in shared state.
    t_.Scene("Main_Scene");
    const parseJSON& record = promo().record;
    // Three games and four calls, so the last one must start again from the first game.
    for (int i : {0, 1, 2, 0}) {
        t_.Call("AdsManager", "InterstitialAds.ShowInterstitial");
        EXPECT_TRUE(t_.Active("/Interstitial/interstitialPanel"));
        EXPECT_EQ(t_.Text("/Interstitial/interstitialPanel/Name"), record.GameName[static_cast<std::size_t>(i)]);
        EXPECT_EQ(t_.GetField("/Interstitial/interstitialPanel/MainImage", "Image.sprite").AsString(),
                  record.InterStitialImage[static_cast<std::size_t>(i)].sprite);
        t_.Call("Interstitial", "Vantor_Ads.Cross");
    }
}

}  // namespace
}  // namespace ms
