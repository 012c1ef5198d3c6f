// The objective pickups and triggers: what each counts, when, how often, and
// what it shows, hides and takes off the mini-map when the player arrives.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "tests/game/missions/missions_fixture.hpp"

namespace ms::missions_test {
namespace {

// The parameter is a script class name, pasted into the component JSON of both triggers.
class CollectAndVanish : public MissionScripts, public ::testing::WithParamInterface<const char*> {};

TEST_P(CollectAndVanish, CountsOnceAtEntryAndIsGoneByTheNextFrame) {
    const std::string cls = GetParam();
    // The boxes are 2 wide, so A covers x from -1 to 1 and B from 9 to 11. A player of radius 0.4
    // can touch only one of them at a time, and each count belongs to one pickup.
    Load(Trigger("A", 0, R"({"class": ")" + cls + R"("})") + ", " + Trigger("B", 10, R"({"class": ")" + cls + R"("})"));
    t_.Enter("Player", "A");
    t_.Frames(1);
    EXPECT_EQ(Counter(), 1);
    EXPECT_FALSE(t_.Exists("A"));
    // Back into where it was: nothing is left to count.
    t_.Put("Player", {0, 0, -20});
    t_.Frames(2);
    t_.Put("Player", {0, 0, 0});
    t_.Frames(2);
    EXPECT_EQ(Counter(), 1);
    // The second pickup shows that the counter adds up across instances instead of being set to 1.
    t_.Enter("Player", "B");
    t_.Frames(1);
    EXPECT_EQ(Counter(), 2);
}

INSTANTIATE_TEST_SUITE_P(Items, CollectAndVanish, ::testing::Values("pick_meat", "keyy", "level4rem", "REMOTE"));

TEST_F(MissionScripts, TwoKeysTakenInOneFrameCountTwo) {
    // K1 spans x from -1 to 1 and K2 from -0.5 to 1.5, so a player standing at K1 overlaps both
    // and enters them in the same frame. Neither pickup may swallow the other's count.
    Load(Trigger("K1", 0, R"({"class": "keyy"})") + ", " + Trigger("K2", 0.5, R"({"class": "keyy"})"));
    t_.Enter("Player", "K1");
    t_.Frames(1);
    EXPECT_EQ(Counter(), 2);
}

TEST_F(MissionScripts, OtherTagsAreIgnored) {
    // The car has a collider and a kinematic body, as the player does, so the tag is what should
    // keep the key from counting it.
    Load(Trigger("Key", 0, R"({"class": "keyy"})") + R"(, {"name": "Car", "tag": "Untagged", "position": [0, 0, 20],
        "components": [{"class": "BoxCollider", "fields": {"size": [1, 1, 1]}},
                       {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}}]})");
    t_.Enter("Car", "Key");
    t_.Frames(2);
    EXPECT_EQ(Counter(), 0);
    EXPECT_TRUE(t_.Exists("Key"));
}

// When each of the delayed members counts and goes, in seconds after the entry.
struct DelayedCase {
    const char* cls;
    // 0 means that it counts on the entry itself, with no delay.
    double countsAt;
    double goneAt;
};

class DelayedObjective : public MissionScripts, public ::testing::WithParamInterface<DelayedCase> {};

TEST_P(DelayedObjective, CountsAndGoesOnTimeAndLeavesTheMap) {
    const DelayedCase c = GetParam();
    Load(Trigger("Goal", 0, R"({"class": ")" + std::string(c.cls) + R"("})"));
    t_.Enter("Player", "Goal");
    t_.Frames(1);
    // The collider is switched off at once while the object lives on, so coming back before it
    // goes cannot count a second time.
    EXPECT_FALSE(t_.Object("Goal")->GetComponent<Collider>()->enabled());
    // One frame of 1/60 s has already run since the entry, and the clock kept here has to include
    // it.
    double now = 1.0 / 60;
    // Waits until an absolute time after the entry. Times already past return at once: a member
    // with countsAt 0 asks for -0.05 first, which does nothing.
    auto until = [&](double at) {
        if (at <= now) return;
        t_.Wait(at - now);
        now = at;
    };
    until(c.countsAt - 0.05);
    // A member that counts on entry already shows 1 here. One with countsAt 1 is checked at 0.95 s
    // and must still show 0.
    EXPECT_EQ(Counter(), c.countsAt < 0.1 ? 1 : 0);
    // The marker goes together with the count, not with the entry, so it is still visible for the
    // members that count after a second.
    EXPECT_EQ(t_.GetField("Goal", "MiniMapMarker.visible").AsBool(), c.countsAt > 0.1);
    until(c.countsAt + 0.05);
    EXPECT_EQ(Counter(), 1);
    EXPECT_FALSE(t_.GetField("Goal", "MiniMapMarker.visible").AsBool());
    // The icon is cleared as well as hidden; nextenemy's test relies on a cleared marker to bring
    // up the next objective.
    EXPECT_EQ(t_.GetField("Goal", "MiniMapMarker.icon").AsString(), "");
    until(c.goneAt - 0.05);
    // Counting and removal are separate steps one second apart, so the object must outlive its
    // count.
    EXPECT_TRUE(t_.Exists("Goal"));
    until(c.goneAt + 0.05);
    EXPECT_FALSE(t_.Exists("Goal"));
    EXPECT_EQ(Counter(), 1);
}

// addEnemy and missincom count at once and go after 1 s; Add_Enemy1 and missinstate count after 1
// s and go after 2.
INSTANTIATE_TEST_SUITE_P(Members, DelayedObjective,
                         ::testing::Values(DelayedCase{"addEnemy", 0, 1}, DelayedCase{"Add_Enemy1", 1, 2},
                                           DelayedCase{"missincom", 0, 1}, DelayedCase{"missinstate", 1, 2}));

TEST_F(MissionScripts, AReachedTargetCompletesWhenTheDelayedCountArrives) {
    Load(Trigger("Goal", 0, R"({"class": "Add_Enemy1"})") +
         R"(, {"name": "Setting", "components": [{"class": "level_setting", "fields": {"enemies": 1}}]})");
    t_.Enter("Player", "Goal");
    t_.Frames(1);
    // With the first frame this makes about 0.92 s, just short of the one-second delay; the next
    // wait takes it to about 1.12 s.
    t_.Wait(0.9);
    EXPECT_EQ(Counter(), 0);
    t_.Wait(0.2);
    EXPECT_EQ(Counter(), 1);
}

TEST_F(MissionScripts, MissincomShowsTheKidnapperAtOnceAndTheFamilyLeavesASecondLater) {
    Load(Trigger("Rescue", 0, R"({"class": "missincom", "fields": {"Enemy": "/Kidnapper", "Family": "/Family"}})") +
         R"(, {"name": "Kidnapper", "active": false}, {"name": "Family"})");
    t_.Enter("Player", "Rescue");
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("Kidnapper"));
    // The two objects follow different clocks: the kidnapper appears on entry, while the family
    // stays until the one-second delay has run out.
    EXPECT_TRUE(t_.Active("Family"));
    t_.Wait(1.05);
    EXPECT_FALSE(t_.Active("/Family"));
    EXPECT_FALSE(t_.Exists("Rescue"));
}

TEST_F(MissionScripts, MissinstateShowsTheCarWhenItCountsAndAPauseDelaysBoth) {
    Load(Trigger("Reach", 0, R"({"class": "missinstate", "fields": {"Family_CAr": "/Car"}})") +
         R"(, {"name": "Car", "active": false})");
    t_.Enter("Player", "Reach");
    t_.Frames(1);
    t_.Wait(0.5);
    // A tiny scale stands in for a pause: three real seconds advance the game clock by only
    // 0.000003 s, so a delay measured in game time hardly moves.
    t_.game().time().timeScale = 0.000001f;
    t_.Real(3);
    EXPECT_EQ(Counter(), 0);
    EXPECT_FALSE(t_.Active("/Car"));
    t_.game().time().timeScale = 1;
    // Game time since the entry is now 1/60 + 0.5 + 0.45, about 0.97 s, so nothing has happened
    // yet. The next 0.1 s crosses the one-second mark.
    t_.Wait(0.45);
    EXPECT_EQ(Counter(), 0);
    t_.Wait(0.1);
    EXPECT_EQ(Counter(), 1);
    EXPECT_TRUE(t_.Active("/Car"));
}

TEST_F(MissionScripts, OffthisHidesTheCaptorUntilAnArrivalAndRunsOnceForTwoEntries) {
    Load(Trigger("Captive", 0, R"({"class": "offthis", "fields": {"Enemy": "/Captor", "Woman": "/Woman"}})") +
         R"(, {"name": "Captor"}, {"name": "Woman"})");
    // The captor is active in the scene JSON, so it is the script that hides it when it starts.
    EXPECT_FALSE(t_.Active("/Captor"));
    t_.Enter("Player", "Captive");
    t_.Frames(1);
    // Leaving and entering again gives a second arrival while the first sequence is still waiting;
    // it must not start another one.
    t_.Put("Player", {0, 0, -20});
    t_.Frames(2);
    t_.Enter("Player", "Captive");
    t_.Wait(0.9);
    EXPECT_FALSE(t_.Active("/Captor"));
    t_.Wait(0.15);
    EXPECT_TRUE(t_.Active("/Captor"));
    EXPECT_FALSE(t_.Active("/Woman"));
    EXPECT_FALSE(t_.GetField("Captive", "MiniMapMarker.visible").AsBool());
    t_.Wait(2.9);
    // ActiveSelf is used because the trigger object is switched off at the end, not destroyed.
    // That happens about three seconds after the captor appears.
    EXPECT_TRUE(t_.ActiveSelf("/Captive"));
    t_.Wait(0.15);
    EXPECT_FALSE(t_.ActiveSelf("/Captive"));
    EXPECT_EQ(Counter(), 0);
}

// The members that only release something: what they show, and that they count nothing.
struct ReleaseCase {
    // A whole component as JSON, since each class names its target field differently.
    const char* script;
    const char* shown;  // "" for none
};

class ReleaseOnArrival : public MissionScripts, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseOnArrival, RemovesItselfAndShowsItsObject) {
    // The last argument leaves out the mini-map marker, so these scripts are shown to work without
    // one.
    Load(Trigger("Zone", 0, GetParam().script, false) + R"(, {"name": "Hidden", "active": false})");
    t_.Enter("Player", "Zone");
    t_.Frames(1);
    EXPECT_FALSE(t_.Exists("Zone"));
    // For cube_testing nothing is to be shown, so this also checks that the hidden object stays
    // hidden.
    EXPECT_EQ(t_.Active("/Hidden"), std::string(GetParam().shown) == "Hidden");
    EXPECT_EQ(Counter(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Members, ReleaseOnArrival,
    ::testing::Values(ReleaseCase{R"({"class": "mapbox", "fields": {"Enemies": "/Hidden"}})", "Hidden"},
                      ReleaseCase{R"({"class": "keycatch", "fields": {"remote": "/Hidden"}})", "Hidden"},
                      ReleaseCase{R"({"class": "cube_testing"})", ""}));

}  // namespace
}  // namespace ms::missions_test
