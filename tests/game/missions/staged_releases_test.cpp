// The level scripts that switch on groups in stages, by time, by the counter
// or by a finished objective, and the hostages' scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "tests/game/missions/missions_fixture.hpp"

namespace ms::missions_test {
namespace {

// Joins the names into inactive scene objects for Load. Callers put a comma in front of the
// result, so an empty list would leave a dangling comma in the JSON.
std::string Hidden(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + (R"({"name": ")" + n + R"(", "active": false})");
    return out;
}

// A timed release: the objects shown, and the game times (from the start) at which each appears.
struct TimedCase {
    const char* script;  // the component
    std::vector<std::string> objects;
    // Parallel to objects and in ascending order, because the test only ever moves the clock
    // forward.
    std::vector<double> shownAt;
};

class TimedRelease : public MissionScripts, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedRelease, ShowsEachObjectAtItsTime) {
    const TimedCase& c = GetParam();
    Load(R"({"name": "Root", "components": [)" + std::string(c.script) + "]}, " + Hidden(c.objects));
    double now = 0;
    for (std::size_t i = 0; i < c.objects.size(); ++i) {
        SCOPED_TRACE(c.objects[i]);
        // Objects due at the same time share one wait. For {8, 8, 8, 8} the first waits to 7.95,
        // checks that it is hidden and moves on to 8.05; the other three skip the block and are
        // only checked as shown.
        if (c.shownAt[i] - 0.05 > now) {
            t_.Wait(c.shownAt[i] - 0.05 - now);
            EXPECT_FALSE(t_.Active("/" + c.objects[i]));
            t_.Wait(0.1);
            // The clock is kept as an absolute time, so the next wait is the remainder: for 2 then
            // 4 it is 3.95 - 2.05 = 1.9 s.
            now = c.shownAt[i] + 0.05;
        }
        EXPECT_TRUE(t_.Active("/" + c.objects[i]));
    }
}

// One script per case: level1 shows four objects together, level1condition a single one, and
// enemyOn three in turn, two seconds apart.
INSTANTIATE_TEST_SUITE_P(
    Scripts, TimedRelease,
    ::testing::Values(
        TimedCase{R"({"class": "level1", "fields": {"Enemies": "/E", "Health": "/H", "Power1": "/P1", "Power2": "/P2"}})",
                  {"E", "H", "P1", "P2"}, {8, 8, 8, 8}},
        TimedCase{R"({"class": "level1condition", "fields": {"Enemy": "/E"}})", {"E"}, {15}},
        TimedCase{R"({"class": "enemyOn", "fields": {"first_enemy": "/A", "second_enemy": "/B", "third_enemy": "/C"}})",
                  {"A", "B", "C"}, {2, 4, 6}}));

TEST_F(MissionScripts, TheHelicopterLeaves13SecondsAfterTheStart) {
    Load(R"({"name": "Root", "components": [{"class": "enemyOn", "fields": {"Helicopter": "/Heli"}}]}, {"name": "Heli"})");
    // 12.95 and then 13.05 s bracket the departure. The three enemy fields are left unset here, so
    // the helicopter's timer is tested apart from them.
    t_.Wait(12.95);
    EXPECT_TRUE(t_.Active("/Heli"));
    t_.Wait(0.1);
    EXPECT_FALSE(t_.Active("/Heli"));
}

TEST_F(MissionScripts, LevelEnemyOnReleasesAGroupPerCountAndTheLastFourTogether) {
    std::vector<std::string> groups;
    std::string list;
    for (int i = 0; i < 8; ++i) {
        groups.push_back("G" + std::to_string(i));
        // Builds the quoted paths "/G0", "/G1" and so on for the Enemies array, in the same order
        // as the groups, so that index i is group Gi.
        list += (i ? ", \"/G" : "\"/G") + std::to_string(i) + "\"";
    }
    Load(R"({"name": "Root", "components": [{"class": "Level_Enemy_ON", "fields": {"Enemies": [)" + list + "]}}]}, " +
         Hidden(groups));
    // Group 0 is out from the start, before anything has been counted.
    EXPECT_TRUE(t_.Active("/G0"));
    EXPECT_FALSE(t_.Active("/G1"));
    // From 1 to 3 the count is the index of the group released. Checking the group after it as
    // well shows that no release runs ahead.
    for (int count = 1; count <= 3; ++count) {
        SetCounter(count);
        t_.Frames(1);
        EXPECT_TRUE(t_.Active("/G" + std::to_string(count)));
        EXPECT_FALSE(t_.Active("/G" + std::to_string(count + 1)));
    }
    // The fourth count is the last step and brings out groups 4 to 7 in one go.
    SetCounter(4);
    t_.Frames(1);
    for (int i = 4; i < 8; ++i) EXPECT_TRUE(t_.Active("/G" + std::to_string(i)));
}

TEST_F(MissionScripts, LevelEnemyOnWithAShortListSkipsTheMissingGroups) {
    // Only indices 0 and 1 exist, while the counts below ask for groups up to 7. The missing ones
    // have to be skipped without stopping the script.
    Load(R"({"name": "Root", "components": [{"class": "Level_Enemy_ON", "fields": {"Enemies": ["/G0", "/G1"]}}]}, )" +
         Hidden({"G0", "G1"}));
    for (int count = 1; count <= 4; ++count) {
        SetCounter(count);
        t_.Frames(1);
    }
    EXPECT_TRUE(t_.Active("/G1"));
}

// OneByOne's release needs both the counter at 1 and its flag, which enemy deaths raise.
TEST_F(MissionScripts, OneByOneReleasesOnTheFirstKillOnly) {
    // The foes carry the Enemy tag and a HealthStatus, so killing one goes through the real death
    // path, which both counts and raises the flag.
    const std::string scene = R"({"name": "Root", "components": [{"class": "OneByOne", "fields": {"E1": "/Next"}}]},
        {"name": "Next", "active": false},
        {"name": "Foe", "tag": "Enemy", "components": [{"class": "HealthStatus", "fields": {"health": 10}}]},
        {"name": "Foe2", "tag": "Enemy", "components": [{"class": "HealthStatus", "fields": {"health": 10}}]})";
    Load(scene);
    t_.Kill("Foe");
    t_.Frames(1);
    EXPECT_EQ(Counter(), 1);
    EXPECT_TRUE(t_.Active("/Next"));
    // The release uses up the flag, so a later kill has to raise it afresh.
    EXPECT_FALSE(t_.GetShared("OneByOne.condition").AsBool());

    // Reaching 1 through a pickup does not release; a later kill raises the flag but passes 1.
    Load(scene);
    // The flag is a shared value and not part of the scene, so it is lowered by hand to keep the
    // first half from leaking into this one.
    t_.SetShared("OneByOne.condition", false);
    SetCounter(1);
    t_.Frames(2);
    EXPECT_FALSE(t_.Active("/Next"));
    // The kill raises the flag but also moves the counter from 1 to 2, so the two conditions are
    // never true together.
    t_.Kill("Foe");
    t_.Frames(2);
    EXPECT_EQ(Counter(), 2);
    EXPECT_FALSE(t_.Active("/Next"));
}

TEST_F(MissionScripts, ReleasePermissionsNobodyRaisesReleaseOnlyWhenRaised) {
    // Both scripts sit on one object and each watches a flag of its own. M2 to M4 are active in
    // the JSON, so that hiding them is the work of the script.
    Load(R"({"name": "Root", "components": [{"class": "killbigenemise", "fields": {"E1": "/Big"}},
                {"class": "meatonebyone", "fields": {"E1": "/M1", "E2": "/M2", "E3": "/M3", "E4": "/M4"}}]},
            {"name": "Big", "active": false}, {"name": "M1", "active": false}, {"name": "M2"}, {"name": "M3"},
            {"name": "M4"})");
    // meatonebyone hides the later pieces when it starts.
    EXPECT_FALSE(t_.Active("/M2") || t_.Active("/M3") || t_.Active("/M4"));
    // The right count without the flags must release nothing.
    SetCounter(2);
    t_.Frames(2);
    EXPECT_FALSE(t_.Active("/Big"));
    EXPECT_FALSE(t_.Active("/M2"));
    t_.SetShared("killbigenemise.condition", true);
    t_.SetShared("meatonebyone.condition", true);
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/Big"));
    EXPECT_TRUE(t_.Active("/M2"));
    // Each script lowers its own flag once it has released, so one permission is good for one
    // release.
    EXPECT_FALSE(t_.GetShared("killbigenemise.condition").AsBool());
    EXPECT_FALSE(t_.GetShared("meatonebyone.condition").AsBool());
}

TEST_F(MissionScripts, Level5ShowsTheCarOnceAtFourAndPlayClosesItsCanvas) {
    Load(R"({"name": "Root", "components": [{"class": "level5condition",
                "fields": {"Car": "/Car", "Car_Point": "/Point", "Canves": "/Canves"}}]}, )" +
         Hidden({"Car", "Point", "Canves"}));
    // One short of the count, to show that the car waits for the fourth.
    SetCounter(3);
    t_.Frames(1);
    EXPECT_FALSE(t_.Active("/Car"));
    SetCounter(4);
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/Car") && t_.Active("/Point") && t_.Active("/Canves"));
    t_.Call("/Root", "level5condition.play");
    // The counter is still 4 here. A script that showed its objects on every frame at that count
    // would open the canvas again, so two frames prove that it shows them once.
    t_.Frames(2);
    EXPECT_FALSE(t_.Active("/Canves"));
}

TEST_F(MissionScripts, NextEnemyShowsTheNextObjectiveOnceItsMarkerIsCleared) {
    // The script text goes straight into the components array, so two components joined by a comma
    // fit. On entry addEnemy clears the marker, and nextenemy on the same object reacts to that.
    Load(Trigger("Point1", 0, R"({"class": "addEnemy"}, {"class": "nextenemy", "fields": {"NextEnemyOn": "/Point2"}})") +
         R"(, {"name": "Point2", "active": false},
              {"name": "Bare", "components": [{"class": "nextenemy", "fields": {"NextEnemyOn": "/Other"}}]},
              {"name": "Other", "active": false})");
    // While the marker is still set, nextenemy has to keep waiting.
    t_.Frames(2);
    EXPECT_FALSE(t_.Active("/Point2"));
    t_.Enter("Player", "Point1");
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/Point2"));
    EXPECT_FALSE(t_.Active("/Other"));  // no marker of its own: it does nothing
}

TEST_F(MissionScripts, HostagesRaiseTheirHandsAtTheirCountsAndKeepThemUp) {
    // Both men begin in idle, so the change to HandsUpLoop can only come from the scripts.
    const std::string man = R"({"class": "Animator", "fields": {"motion": "hostage", "defaultState": "idle"}})";
    Load(R"({"name": "Root", "components": [{"class": "level2condition", "fields": {"Man": "/Man"}},
                {"class": "level4condition", "fields": {"MAn": "/Taken", "MAn1": "/Man1"}}]},
            {"name": "Man", "components": [)" + man + R"(]}, {"name": "Man1", "components": [)" + man + R"(]},
            {"name": "Taken"})");
    t_.Frames(1);
    EXPECT_EQ(t_.GetField("/Man", "Animator.state").AsString(), "idle");
    // A count of 1 triggers both scripts: level2condition poses Man and level4condition poses
    // Man1.
    SetCounter(1);
    t_.Frames(1);
    EXPECT_EQ(t_.GetField("/Man", "Animator.state").AsString(), "HandsUpLoop");
    EXPECT_EQ(t_.GetField("/Man1", "Animator.state").AsString(), "HandsUpLoop");
    const Animator& pose = *t_.Object("/Man")->GetComponent<Animator>();
    t_.Wait(0.5);
    // If the state were set again on each frame, its time would stay near one frame, about 0.017
    // s, instead of reaching 0.5.
    EXPECT_GT(pose.stateTime, 0.4f);  // the loop goes on, not restarted every frame
    // A later count must not drop the pose back to idle.
    SetCounter(5);
    t_.Frames(1);
    EXPECT_EQ(t_.GetField("/Man", "Animator.state").AsString(), "HandsUpLoop");
    // Three frames, 0.5 s and 18.3 s make about 18.85 s since the load, with Taken still there; it
    // is gone by about 19.05.
    t_.Wait(18.3);
    EXPECT_TRUE(t_.Active("/Taken"));
    t_.Wait(0.2);
    EXPECT_FALSE(t_.Active("/Taken"));
}

TEST_F(MissionScripts, TheCageOpensWhenTheTargetIsReachedAndTheRobotLeavesFiveSecondsLater) {
    // The target of 3 comes from level_setting and not from the cage script, so the scene needs
    // both components.
    Load(R"({"name": "Root", "components": [{"class": "level_setting", "fields": {"enemies": 3}},
                {"class": "cageee", "fields": {"Robot": "/Caged", "cage": "/Cage"}}]},
            {"name": "Cage"}, {"name": "Caged", "components": [{"class": "Animator", "fields": {"motion": "robot"}}]})");
    // Two of three keeps the cage shut.
    SetCounter(2);
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/Cage"));
    SetCounter(3);
    t_.Frames(1);
    // Opening the cage and starting the victory pose happen in the same frame, the one that sees
    // the target reached.
    EXPECT_FALSE(t_.Active("/Cage"));
    EXPECT_EQ(t_.GetField("/Caged", "Animator.state").AsString(), "Victory2");
    t_.Wait(4.9);
    // Exists, not Active: the robot is destroyed, not merely hidden. With the earlier frame the
    // checks fall at about 4.92 and 5.12 s.
    EXPECT_TRUE(t_.Exists("/Caged"));
    t_.Wait(0.2);
    EXPECT_FALSE(t_.Exists("/Caged"));
}

}  // namespace
}  // namespace ms::missions_test
