// The muzzle points: looked up by tag every frame while unset, kept once found
// (even while their form is hidden) until their object is removed.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/player/attacks_fixture.hpp"

namespace ms::attacks_test {
namespace {

class AttackPoints : public ::testing::Test {
protected:
    AttackPoints() {
        content_.WriteScene("Points", R"({"objects": [
  {"name": "Attacks", "components": [{"class": "Attacks", "fields": {"Shakti": "prefab:Missile"}}]},
  {"name": "Forms", "children": [
     {"name": "F1", "active": false, "children": [)" + Point("Power2", 1) + R"(]},
     {"name": "F2", "active": false, "children": [)" + Point("Power2", 2) + ", " + Point("Power3", 3) + R"(]}]}
]})");
        t_.Scene("Points");
    }
    std::string Field(const char* name) {
        const Value v = t_.GetField("/Attacks", std::string("Attacks.") + name);
        return v.IsString() ? v.AsString() : "";
    }
    void SetActive(const char* ref, bool active) { t_.Object(ref)->SetActive(active); }

    ArenaContent content_;
    TestGame t_{content_.path()};
};

TEST_F(AttackPoints, AreFoundOnceTheirFormAppearsAndKeptWhileItIsHidden) {
    EXPECT_EQ(Field("Particle_position2"), "");
    SetActive("/Forms/F2", true);
    t_.Frames(1);
    EXPECT_EQ(Field("Particle_position2"), "/Forms/F2/Power2");
    EXPECT_EQ(Field("Particle_position5"), "/Forms/F2/Power3");

    SetActive("/Forms/F1", true);  // would be found first now
    SetActive("/Forms/F2", false);
    t_.Frames(1);
    EXPECT_EQ(Field("Particle_position2"), "/Forms/F2/Power2");

    // The hidden form's points are still where the attack fires.
    t_.Call("/Attacks", "Attacks.specialattack");
    t_.Wait(0.7);
    std::vector<GameObject*> missiles = t_.game().FindGameObjectsWithTag("Missile");
    ASSERT_EQ(missiles.size(), 2u);
    for (int x : {2, 3})
        EXPECT_TRUE(std::any_of(missiles.begin(), missiles.end(),
                                [&](GameObject* m) { return m->transform().position() == PointPosition(x); }))
            << x;
}

TEST_F(AttackPoints, AreLookedUpAgainOnceTheirObjectIsRemoved) {
    SetActive("/Forms/F2", true);
    t_.Frames(1);
    SetActive("/Forms/F1", true);
    t_.game().Destroy(*t_.Object("/Forms/F2"));
    t_.Frames(2);  // removed at the end of the first, looked up in the second
    EXPECT_EQ(Field("Particle_position2"), "/Forms/F1/Power2");
    EXPECT_EQ(Field("Particle_position5"), "");
}

}  // namespace
}  // namespace ms::attacks_test
