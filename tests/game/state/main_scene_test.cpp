// The shipped mission scene: every level of the campaign starts with its root
// on, its cutscene on unless the level skips it, the player at the level's
// start point and the HUD at 0 of a target its objects can reach.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/harness.hpp"
#include "game/missions/Add_Enemy1.hpp"
#include "game/missions/CollectAndVanish.hpp"
#include "game/missions/addEnemy.hpp"
#include "game/missions/missincom.hpp"
#include "game/missions/missinstate.hpp"
#include "game/state/GameHandler.hpp"
#include "game/state/level_setting.hpp"
#include "kit/character/health_status.hpp"

namespace ms {
namespace {

// What the objects under a level root can add to the counter, shown or not
// yet: every enemy that can die and every objective that counts its taking.
int Countable(const GameObject& object) {
    int count = 0;
    if (object.CompareTag("Enemy") && object.GetComponent<HealthStatus>()) ++count;
    if (object.GetComponent<CollectAndVanish>() || object.GetComponent<addEnemy>() ||
        object.GetComponent<Add_Enemy1>() || object.GetComponent<missincom>() || object.GetComponent<missinstate>())
        ++count;
    for (const Transform* child : object.transform().children()) count += Countable(child->gameObject());
    return count;
}

TEST(MainScene, EveryLevelStartsWithItsRootCutsceneStartPointAndTarget) {
    TestGame t;
    for (int level = 1; level <= 40; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        t.SetKey("CurrentLevel", level);
        t.SetKey("CurrentItemInPlay", (level - 1) % 4);
        t.Scene("Main_Scene");
        const std::string root = "/Levels/Level" + std::to_string(level);
        ASSERT_TRUE(t.Active(root));
        // Eighteen levels skip their cutscene in the first frame; levels 9 and 29 also hide the HUD.
        const std::set<int> skipped = {5, 6, 8, 9, 10, 12, 15, 16, 19, 25, 26, 28, 29, 30, 32, 35, 36, 39};
        EXPECT_EQ(t.Active("/CutScenes/CutScene" + std::to_string(level)), !skipped.count(level));
        EXPECT_EQ(t.Active("@GameHandler.mainCanvas"), level != 9 && level != 29);
        auto* handler = t.game().Find("GameHandler")->GetComponent<GameHandler>();
        ASSERT_TRUE(handler->Player);
        EXPECT_EQ(handler->Player.get(), handler->Players[(level - 1) % 4].get());
        EXPECT_TRUE(handler->Player->activeInHierarchy());
        auto* setting = t.Object(root)->GetComponent<level_setting>();
        ASSERT_TRUE(setting && setting->Position);
        // On the start point; the first physics step may lift it a few millimetres out of the ground.
        const Vec3 at = handler->Player->transform().position(), start = setting->Position->transform().position();
        EXPECT_EQ(at.x, start.x);
        EXPECT_EQ(at.z, start.z);
        EXPECT_NEAR(at.y, start.y, 0.05);
        const int target = t.game().Shared<level_settingShared>().enemies_count;
        EXPECT_EQ(target, setting->enemies);
        EXPECT_GT(target, 0);
        EXPECT_EQ(t.Text("@GameHandler.Kill_Count"), "0");
        EXPECT_EQ(t.Text("@GameHandler.Total_Count"), std::to_string(target));
        // The target is reachable: the level holds exactly that many things to count.
        EXPECT_EQ(Countable(*t.Object(root)), target);
        for (int other : {1, 20, 40})
            if (other != level) EXPECT_FALSE(t.Active("/Levels/Level" + std::to_string(other)));
        EXPECT_FALSE(t.GetShared("GameHandler.condition_checker").AsBool());
    }
}

}  // namespace
}  // namespace ms
