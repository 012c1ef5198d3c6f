// The level map: which buttons open, which stars show, which level blinks,
// and what the map's buttons store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"
#include "engine/ui/image.hpp"
#include "game/levelmap/LevelManager.hpp"

namespace ms {
namespace {

// Checks the level map on generated scenes with one button per level. A test stores LevelN and
// StarsN values, loads the scene and then reads lock overlays, Animators, colors and star objects;
// other tests call the map's operations and look at the stored keys and the scene that follows.
// MapScene produces the JSON, MapContent writes it to a temporary folder and the LevelMap fixture
// opens a game on it. Values have to be stored before the scene is loaded, since the map is laid
// out from them at that point.
constexpr int kLevels = 40;

// A map of 40 buttons ("/Map/Ln", lock overlay as second child), two sections, and a
// target scene for open levels.
std::string MapScene(bool withAds) {
    // Each entry of `stars` collects the paths of one star position over all levels: stars[0]
    // lists every S1 and becomes the field Star1.
    std::string buttons, icons, stars[3];
    for (int n = 1; n <= kLevels; ++n) {
        const std::string path = "/Buttons/L" + std::to_string(n);
        // The comma goes in front of every entry but the first, as JSON allows none after the
        // last. The Animator starts disabled and the image blue, so an enabled Animator or an
        // orange image can only come from the map.
        buttons += std::string(n > 1 ? "," : "") + R"({"name": "L)" + std::to_string(n) +
                   R"(", "components": [{"class": "Image", "fields": {"color": [0, 0, 1]}},
                      {"class": "Animator", "enabled": false}], "children": [
                      {"name": "Label"}, {"name": "Lock"},
                      {"name": "S1", "active": false}, {"name": "S2", "active": false}, {"name": "S3", "active": false}]})";
        icons += std::string(n > 1 ? "," : "") + "\"" + path + "\"";
        for (int s = 0; s < 3; ++s)
            stars[s] += std::string(n > 1 ? "," : "") + "\"" + path + "/S" + std::to_string(s + 1) + "\"";
    }
    // The scene gives TotalNumberOfLevels as 3 although it lists 40 icons; the tests expect 40
    // after loading, so the count has to come from the icons and not from the field.
    return std::string(R"({"objects": [)") + (withAds ? R"({"name": "AdsManager", "components": [{"class": "InterstitialAds"}]},)" : "") +
           R"({"name": "Map", "components": [
             {"class": "LevelManager", "fields": {"SceneToNavigate": "Next", "TotalNumberOfLevels": 3,
               "MadIcons": [)" + icons + R"(], "Star1": [)" + stars[0] + R"(], "Star2": [)" + stars[1] +
           R"(], "Star3": [)" + stars[2] + R"(], "RPanel": "/Tips", "blink": "/Blink"}},
             {"class": "LevelDecider", "fields": {"LevelManagerSection": ["/One", "/Two"]}},
             {"class": "LevelManagerFunctions"}]},
           {"name": "Buttons", "children": [)" + buttons + R"(]},
           {"name": "One", "active": false}, {"name": "Two", "active": false}, {"name": "Tips", "active": false},
           {"name": "Blink", "active": false, "components": [{"class": "Image", "fields": {"color": [1, 0.5, 0]}}]}
         ]})";
}

// LevelManager and Bare hold the same map, with and without the AdsManager object. Next and
// InappLoading are the empty scenes that an opened level and the Back button lead to.
struct MapContent {
    MapContent() {
        dir.Write("settings.json", "{}");
        dir.Write("scenes/LevelManager.json", MapScene(true));
        dir.Write("scenes/Bare.json", MapScene(false));
        dir.Write("scenes/Next.json", R"({"objects": []})");
        dir.Write("scenes/InappLoading.json", R"({"objects": []})");
    }
    TempDir dir;
};

class LevelMap : public ::testing::Test {
protected:
    bool Open(int n) { return !t_.Active("/Buttons/L" + std::to_string(n) + "/Lock"); }
    // A blinking button shows two signs: its Animator runs and its image has taken the color of
    // /Blink. Both must agree, so a half-applied blink fails here whichever test asks. The color
    // values 1, 0.5 and 0 are exact in floating point, so plain equality works.
    bool Blinks(int n) {
        const std::string path = "/Buttons/L" + std::to_string(n);
        const bool animated = t_.Object(path)->GetComponent<Animator>()->enabled();
        const bool blinkLook = t_.Object(path)->GetComponent<Image>()->color == Vec3(1, 0.5f, 0);
        EXPECT_EQ(animated, blinkLook) << path;
        return animated;
    }
    // Only counts the visible stars; which ones they are has to be checked separately.
    int Stars(int n) {
        const std::string path = "/Buttons/L" + std::to_string(n) + "/S";
        return int{t_.Active(path + "1")} + int{t_.Active(path + "2")} + int{t_.Active(path + "3")};
    }
    // Declared before the game because members are built in this order: the files must exist when
    // the game opens the folder, and they are removed only after the game is gone.
    MapContent content_;
    const std::filesystem::path& dir_ = content_.dir.path();
    TestGame t_{dir_};
};

TEST_F(LevelMap, OpensEveryWonLevelAndTheOneAfterTheHighest) {
    struct Case {
        std::vector<int> won;
        std::vector<int> open;
        int blinking;  // 0: none
        int nextLevel;
    };
    // The level after the highest win opens, and gaps stay locked. With {1, 5} won, 6 opens and
    // blinks while 2 to 4 remain closed; with nothing won, level 1 takes that place.
    for (const Case& c : {Case{{}, {1}, 1, 1}, Case{{3}, {3, 4}, 4, 4}, Case{{1, 2}, {1, 2, 3}, 3, 3},
                          Case{{1, 5}, {1, 5, 6}, 6, 6}}) {
        SCOPED_TRACE(::testing::PrintToString(c.won));
        // A game of its own per case, so that wins stored for one case do not open levels in the
        // next.
        TestGame fresh{dir_};
        for (int n : c.won) fresh.SetKey("Level" + std::to_string(n), 1);
        fresh.Scene("LevelManager");
        for (int n = 1; n <= kLevels; ++n) {
            const bool open = !fresh.Active("/Buttons/L" + std::to_string(n) + "/Lock");
            EXPECT_EQ(open, std::find(c.open.begin(), c.open.end(), n) != c.open.end()) << n;
            const bool blinks =
                fresh.Object("/Buttons/L" + std::to_string(n))->GetComponent<Animator>()->enabled();
            EXPECT_EQ(blinks, n == c.blinking) << n;
        }
        EXPECT_EQ(fresh.GetField("Map", "LevelManager.NextLevel").AsNumber(), c.nextLevel);
        EXPECT_EQ(fresh.GetField("Map", "LevelManager.TotalNumberOfLevels").AsNumber(), kLevels);
    }
}

TEST_F(LevelMap, AllLevelsWonOpensEveryButtonAndNoneBlinks) {
    for (int n = 1; n <= kLevels; ++n) t_.SetKey("Level" + std::to_string(n), 1);
    t_.Scene("LevelManager");
    for (int n = 1; n <= kLevels; ++n) {
        EXPECT_TRUE(Open(n)) << n;
        EXPECT_FALSE(Blinks(n)) << n;
    }
    // There is no level 41 to move on to, so the value stays at the last level.
    EXPECT_EQ(t_.GetField("Map", "LevelManager.NextLevel").AsNumber(), kLevels);
}

TEST_F(LevelMap, ShowsOneToThreeStarsAndNoneForOtherValues) {
    // Only 1 to 3 count as star values. A stored 4 is not cut down to 3 but shows no star, just
    // like 0 and -1.
    for (auto [level, stored] : {std::pair{5, 2}, {6, 0}, {7, 4}, {8, 1}, {9, 3}, {10, -1}})
        t_.SetKey("Stars" + std::to_string(level), stored);
    t_.Scene("LevelManager");
    // Named one by one because Stars would also return 2 for S2 and S3; two stars must fill from
    // the left.
    EXPECT_TRUE(t_.Active("/Buttons/L5/S1"));
    EXPECT_TRUE(t_.Active("/Buttons/L5/S2"));
    EXPECT_FALSE(t_.Active("/Buttons/L5/S3"));
    for (auto [level, shown] : {std::pair{6, 0}, {7, 0}, {8, 1}, {9, 3}, {10, 0}}) EXPECT_EQ(Stars(level), shown) << level;
}

TEST_F(LevelMap, ALockedOrUnknownLevelDoesNothingAndAnOpenOneStoresItsNumberFirst) {
    t_.Scene("LevelManager");
    // With nothing won, level 2 is locked; 0, -1 and 41 lie outside the 40 buttons.
    for (int i : {2, 0, -1, 41}) {
        t_.Call("Map", "LevelManager.MadClick", i);
        t_.Frames(1);
        EXPECT_EQ(t_.SceneName(), "LevelManager") << i;
    }
    EXPECT_EQ(t_.Key("CurrentLevel"), 0);
    t_.Call("Map", "LevelManager.MadClick", 1);
    // Read before the next frame runs: the number is stored during the click itself, while the
    // scene changes a frame later, so the next scene can rely on it.
    EXPECT_EQ(t_.Key("CurrentLevel"), 1);
    t_.Frames(1);
    EXPECT_EQ(t_.SceneName(), "Next");
}

TEST_F(LevelMap, ResetLocksEverythingButLevelOneAndKeepsTheStars) {
    for (int n = 1; n <= 10; ++n) {
        t_.SetKey("Level" + std::to_string(n), 1);
        t_.SetKey("Stars" + std::to_string(n), 3);
    }
    t_.Scene("LevelManager");
    t_.Call("Map", "LevelManager.Reset");
    t_.Frames(1);
    EXPECT_EQ(t_.SceneName(), "LevelManager");
    // The win flags of all 40 levels already read 0 here; the locks are looked at only after one
    // more frame, once the map has been laid out again.
    for (int n = 1; n <= kLevels; ++n) EXPECT_EQ(t_.Key("Level" + std::to_string(n)), 0) << n;
    t_.Frames(1);
    EXPECT_TRUE(Open(1));
    EXPECT_TRUE(Blinks(1));
    for (int n = 2; n <= 10; ++n) {
        EXPECT_FALSE(Open(n)) << n;
        // Stars stay visible on buttons that are locked again, because the reset clears only the
        // LevelN keys.
        EXPECT_EQ(Stars(n), 3) << n;
    }
}

TEST_F(LevelMap, NextLevelOpenStoresTheFollowingLevelAndRebuildsTheMap) {
    t_.SetKey("CurrentLevel", 7);
    t_.Scene("LevelManager");
    t_.Call("Map", "LevelManagerFunctions.NextLevelOpen");
    EXPECT_EQ(t_.Key("CurrentLevel"), 8);
    // Level 8 is flagged as won and not merely unlocked, which is why the map opens 9 as well and
    // lets it blink. Level 7 has no flag of its own and stays locked.
    EXPECT_EQ(t_.Key("Level8"), 1);
    t_.Frames(2);
    EXPECT_TRUE(Open(8));
    EXPECT_TRUE(Open(9));
    EXPECT_TRUE(Blinks(9));
    EXPECT_FALSE(Open(7));
}

TEST_F(LevelMap, WithoutTheAdsObjectBackAndResetStillDoTheirWork) {
    t_.SetKey("Level1", 1);
    t_.Scene("Bare");
    t_.Call("Map", "LevelManager.Reset");
    EXPECT_EQ(t_.Key("Level1"), 0);
    // Loads the map afresh, so Back is tried from a scene that the reset has not touched.
    t_.Scene("Bare");
    t_.Call("Map", "LevelManager.Back");
    t_.Frames(1);
    EXPECT_EQ(t_.SceneName(), "InappLoading");
}

TEST_F(LevelMap, RecommendationsShowTheirPanel) {
    t_.Scene("LevelManager");
    t_.Call("Map", "LevelManager.recommendations");
    EXPECT_TRUE(t_.Active("/Tips"));
}

TEST_F(LevelMap, TheStoredStoryPicksTheSection) {
    // A 0 in the first column means that no key is stored at all. Story 3 matches neither section,
    // so both stay hidden.
    for (auto [story, one, two] : {std::tuple{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}}) {
        SCOPED_TRACE(story);
        TestGame fresh{dir_};
        if (story != 0) fresh.SetKey("story", story);
        fresh.Scene("LevelManager");
        // Nothing stored reads as the first section.
        EXPECT_EQ(fresh.Active("/One"), story == 0 || one);
        EXPECT_EQ(fresh.Active("/Two"), two);
    }
}

TEST_F(LevelMap, LevelCompletedFlagsTheCurrentLevelWithoutAMap) {
    t_.SetKey("CurrentLevel", 12);
    // No scene has been loaded: the function needs only the store, where it reads CurrentLevel,
    // here 12, and sets Level12.
    LevelManager::LevelCompleted(t_.game().store());
    EXPECT_EQ(t_.Key("Level12"), 1);
}

}  // namespace
}  // namespace ms
