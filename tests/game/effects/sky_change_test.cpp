// A sky chosen at random from the list at each scene start.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/game.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sky_settings.hpp"
#include "game/effects/SkyBox_Change.hpp"

namespace ms {
namespace {

// Each run builds its own game, so the sky is picked afresh at every scene start, and the single
// frame is enough for the pick to be applied. The scene's SkySettings is not handed to the
// component, while the light is.
TEST(SkyChange, EachStartTakesOneOfTheSkiesAndTintsTheLightByIt) {
    const Vec3 tops[] = {{0.1f, 0.2f, 0.9f}, {0.9f, 0.4f, 0.2f}, {0.02f, 0.02f, 0.1f}, {0.5f, 0.5f, 0.55f}};
    std::set<int> seen;
    for (int run = 0; run < 40; ++run) {
        Game game;
        game.log().SetEcho(false);
        auto& sky = game.CreateObject("Sky").AddComponent<SkySettings>();
        auto& sun = game.CreateObject("Sun").AddComponent<Light>();
        auto& change = game.CreateObject("SkyChange").AddComponent<SkyBox_Change>();
        change.Directionallight = &sun;
        for (const Vec3& top : tops) {
            GameObject& preset = game.CreateAsset("SkyPreset");
            auto& settings = preset.AddComponent<SkySettings>();
            settings.skyTop = top;
            // Gives each preset its own fog distance, 10, 90, 2 and 50 for the four skies, so the
            // check below shows that the fog is taken from the same preset as the colour.
            settings.fogEnd = top.x * 100;
            change.Skybox.emplace_back(&preset);
        }
        game.Frame(0.02);
        ASSERT_GE(change.Index, 0);
        ASSERT_LT(change.Index, 4);
        seen.insert(change.Index);
        EXPECT_EQ(sky.skyTop, tops[change.Index]);
        EXPECT_FLOAT_EQ(sky.fogEnd, tops[change.Index].x * 100);
        // Index 0 is the one sky expected to turn the light blue; with the other three it is
        // white.
        EXPECT_EQ(sun.color, change.Index == 0 ? Vec3(0, 0, 1) : Vec3(1, 1, 1));
    }
    EXPECT_GT(seen.size(), 1u);  // not the same sky every time (all equal: a chance of 4 in 4^40)
}

TEST(SkyChange, ASkyWithoutSettingsIsReportedAndLeavesTheSceneSkyAlone) {
    Game game;
    game.log().SetEcho(false);
    auto& sky = game.CreateObject("Sky").AddComponent<SkySettings>();
    const Vec3 before = sky.skyTop;
    auto& change = game.CreateObject("SkyChange").AddComponent<SkyBox_Change>();
    // With a single entry in the list the pick is certain to land on the asset that lacks
    // settings.
    change.Skybox.emplace_back(&game.CreateAsset("Empty"));
    game.Frame(0.02);
    EXPECT_EQ(sky.skyTop, before);
    EXPECT_TRUE(game.log().Contains("has no SkySettings"));
}

}  // namespace
}  // namespace ms
