// The shipped mission scene: every level of the campaign starts with its root
// and cutscene on, the player at the level's start point and the HUD at 0 of
// the level's target.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/harness.hpp"
#include "game/state/GameHandler.hpp"
#include "game/state/level_setting.hpp"

namespace ms {
namespace {

TEST(MainScene, EveryLevelStartsWithItsRootCutsceneStartPointAndTarget) {
    TestGame t;
    for (int level = 1; level <= 40; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        t.SetKey("CurrentLevel", level);
        t.SetKey("CurrentItemInPlay", (level - 1) % 4);
        t.Scene("Main_Scene");
        const std::string root = "/Levels/Level" + std::to_string(level);
        ASSERT_TRUE(t.Active(root));
        // Levels 9 and 29 skip their cutscene in the first frame.
        const bool skipsCutscene = level == 9 || level == 29;
        EXPECT_EQ(t.Active("/CutScenes/CutScene" + std::to_string(level)), !skipsCutscene);
        EXPECT_EQ(t.Active("@GameHandler.mainCanvas"), !skipsCutscene);
        auto* handler = t.game().Find("GameHandler")->GetComponent<GameHandler>();
        ASSERT_TRUE(handler->Player);
        EXPECT_EQ(handler->Player.get(), handler->Players[(level - 1) % 4].get());
        EXPECT_TRUE(handler->Player->activeInHierarchy());
        auto* setting = t.Object(root)->GetComponent<level_setting>();
        ASSERT_TRUE(setting && setting->Position);
        EXPECT_EQ(handler->Player->transform().position(), setting->Position->transform().position());
        const int target = t.game().Shared<level_settingShared>().enemies_count;
        EXPECT_EQ(target, setting->enemies);
        EXPECT_GT(target, 0);
        EXPECT_EQ(t.Text("@GameHandler.Kill_Count"), "0");
        EXPECT_EQ(t.Text("@GameHandler.Total_Count"), std::to_string(target));
        // The target is reachable: the level holds that many enemies.
        EXPECT_EQ(t.Object(root + "/Enemies")->transform().childCount(), target);
        for (int other : {1, 20, 40})
            if (other != level) EXPECT_FALSE(t.Active("/Levels/Level" + std::to_string(other)));
        EXPECT_FALSE(t.GetShared("GameHandler.condition_checker").AsBool());
    }
}

}  // namespace
}  // namespace ms
