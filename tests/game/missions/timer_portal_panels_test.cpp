// The bonus countdown, the portals and the reveal of the result panels.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/missions/BonmusLevelTimer.hpp"
#include "tests/game/missions/missions_fixture.hpp"
#include "tests/game/state/mission_fixture.hpp"

namespace ms::missions_test {
namespace {

// Parts of a second are dropped, not rounded: 59.99 gives 59 whole seconds, and 125.7 gives 125,
// which is 2 minutes and 5 seconds. Time below zero shows as 00:00, so a countdown that overshoots
// never prints a minus sign.
TEST(BonusTimer, ShowsWholeMinutesAndSecondsLeft) {
    const std::pair<float, const char*> cases[] = {{60, "01:00"}, {59.99f, "00:59"}, {125.7f, "02:05"},
                                                   {0.5f, "00:00"}, {0, "00:00"}, {-3, "00:00"}};
    for (const auto& [left, shown] : cases) EXPECT_EQ(BonmusLevelTimer::Shown(left), shown) << left;
}

// Adds a two-second countdown to the shared mission scene, so that a level can end either by its
// event counter or by time. Each test calls Start before it touches the counter.
class BonusLevel : public MissionScripts {
protected:
    void Start() {
        std::string scene = mission_test::kMissionScene;
        // The last "]}" in the text has to be the end of the object list. The inserted text begins
        // with a comma because it follows an existing object.
        scene.insert(scene.rfind("]}"), R"(, {"name": "Timer", "components": [{"class": "BonmusLevelTimer",
            "fields": {"timevalue": 2, "timertext": "/HUD/Time", "gamehandler": "/GameHandler"}}]})");
        // The 16 is the exact length of {"name": "Time"}, so the whole object is swapped for one
        // with a Text component for the countdown to write to. If the mission scene no longer
        // holds that exact text, find returns npos and replace throws.
        scene.replace(scene.find(R"({"name": "Time"})"), 16, R"({"name": "Time", "components": [{"class": "Text"}]})");
        dir_.Write("scenes/Mission.json", scene);
        // Set before the scene loads, so the level number is already there when the scene's
        // scripts start.
        t_.SetKey("CurrentLevel", 1);
        t_.Scene("Mission");
    }
};

// The 12 second wait runs well past the 2 second countdown. Score is then 200, which is 100 for
// each of the two counted events; a second victory would have raised it.
TEST_F(BonusLevel, ALevelWonByItsCounterFirstIsNotWonAgainWhenTheCountdownEnds) {
    Start();
    SetCounter(2);  // the level's target
    t_.Frames(1);
    t_.Wait(12);
    EXPECT_EQ(t_.Text("/HUD/Time"), "00:00");
    EXPECT_EQ(t_.Key("Score"), 200);
}

// The counter stays at 1, below the target of 2, so only the countdown can finish the level. The
// checks at 1.5 s and 2.1 s lie on either side of its end, and the last wait gives a repeated
// victory time to show.
TEST_F(BonusLevel, TheCountdownCompletesTheMissionOnce) {
    Start();
    SetCounter(1);
    t_.Wait(1.5);
    EXPECT_EQ(t_.Text("/HUD/Time"), "00:00");  // half a second left shows no whole second
    // The text reads 00:00 up to a second before the level is complete, so the key and not the
    // text tells when it was won.
    EXPECT_EQ(t_.Key("Level1"), 0);
    t_.Wait(0.6);
    EXPECT_EQ(t_.Key("Level1"), 1);
    EXPECT_EQ(t_.Text("/HUD/Time"), "00:00");
    t_.Wait(10);
    EXPECT_EQ(t_.Key("Score"), 100);  // one victory paid, for the one counted event
}

// One portal with everything its script refers to. Beyond and Spider begin inactive, so finding
// them active later shows that the portal switched them on.
class Portal : public MissionScripts {
protected:
    // The script class and the tag of the exit change together: the plain portal is tested with
    // new_position3 and mission_portalNew with new_position4. The exit stands at (50, 0, 5), away
    // from the gate, so arriving there can't be mistaken for staying put.
    void Start(const std::string& cls = "mission_portal", const char* exitTag = "new_position3") {
        // Only mission_portalNew is given the Spiders field. The text ends in a comma because it
        // is pasted between two other fields.
        const std::string spiders = cls == "mission_portalNew" ? R"("Spiders": ["/Spider"], )" : "";
        Load(std::string(R"({"name": "Exit", "tag": ")") + exitTag + R"(", "position": [50, 0, 5], "rotation": [0, 90, 0]},
             {"name": "Beyond", "active": false},
             {"name": "Spider", "active": false},
             {"name": "Ring"}, )" +
             Trigger("Gate", 0, R"({"class": ")" + cls + R"(", "fields": {"Robots": ["/Player"], )" + spiders +
                                    R"("Animators": ["/Jumper"], "Enemies": "/Beyond", "portal": "/Ring"}})") +
             R"(, {"name": "Jumper", "components": [{"class": "Animator"}]})");
    }
    std::string Jump() { return t_.GetField("/Jumper", "Animator.state").AsString(); }
};

// Counted from the entry, the robot is still there at about 0.45 s and gone at 0.55 s, when the
// enemies are out. By 1.55 s it is back at the exit, and the ring disappears between about 3.95 s
// and 4.15 s.
TEST_F(Portal, TheRobotGoesThroughAndTheEnemiesComeOut) {
    Start();
    t_.Enter("Player", "Gate");
    t_.Frames(1);
    EXPECT_EQ(Jump(), "JumpForAttack");
    t_.Wait(0.45);
    EXPECT_TRUE(t_.Active("/Player"));
    t_.Wait(0.1);
    EXPECT_FALSE(t_.Active("/Player"));
    EXPECT_TRUE(t_.Active("/Beyond"));
    t_.Wait(1);
    EXPECT_TRUE(t_.Active("/Player"));
    EXPECT_EQ(t_.Pos("/Player"), (Vec3{50, 0, 5}));
    t_.Wait(2.4);
    EXPECT_TRUE(t_.Exists("/Ring"));
    t_.Wait(0.2);
    EXPECT_FALSE(t_.Exists("/Ring"));
}

// With player_number at 1 the jump is still played, but three seconds later, far beyond the usual
// half second, no enemies are out and the ring remains.
TEST_F(Portal, InAnotherFormOnlyTheJumpIsAskedForUntilTheRobotComesBack) {
    t_.SetShared("Transformation.player_number", 1);
    Start();
    t_.Enter("Player", "Gate");
    t_.Wait(3);
    EXPECT_EQ(Jump(), "JumpForAttack");
    EXPECT_FALSE(t_.Active("/Beyond"));
    EXPECT_TRUE(t_.Exists("/Ring"));
    t_.SetShared("Transformation.player_number", 0);
    // The player has to leave before it can enter again. The two frames let the exit be seen
    // before the second entry.
    t_.Leave("Player", "Gate");
    t_.Frames(2);
    t_.Enter("Player", "Gate");
    t_.Wait(0.6);
    EXPECT_TRUE(t_.Active("/Beyond"));
}

// After 1.6 s the player object stays inactive and the spider stands at the exit instead, unlike
// the plain portal, which brings the same robot back.
TEST_F(Portal, TheNewPortalBringsThePlayerOnAsTheSpider) {
    Start("mission_portalNew", "new_position4");
    t_.Enter("Player", "Gate");
    t_.Wait(1.6);
    EXPECT_FALSE(t_.Active("/Player"));
    EXPECT_TRUE(t_.Active("/Spider"));
    EXPECT_EQ(t_.Pos("/Spider"), (Vec3{50, 0, 5}));
}

// The times after the panel opens at which each part shows.
using Reveal = std::vector<std::pair<const char*, double>>;

struct PanelCase {
    const char* script;
    int stars;
    // Times must rise from entry to entry, because the test only waits forward. Parts may be left
    // out when another case already covers them.
    Reveal reveal;
    // Parts that must still be hidden 5 s after the last listed reveal.
    std::vector<const char*> never;
};

class ResultPanel : public MissionScripts, public ::testing::WithParamInterface<PanelCase> {};

// Builds a scene in which each part is a hidden object with the same name as the script field that
// points to it, then opens the panel and checks each part just before and just after its time.
TEST_P(ResultPanel, ShowsItsPartsOneAfterTheOther) {
    const PanelCase& c = GetParam();
    static const std::vector<const char*> kComp = {"MCCanvas", "MC_Image", "ScoreText", "Double_COins", "star1",
                                                   "star2", "star3", "Next", "Home", "restart"};
    static const std::vector<const char*> kFail = {"MCFail", "MC_Text", "btn1", "btn2", "btn3"};
    // Held as a std::string so that the comparison below looks at the characters and not at
    // pointers.
    const std::string script = c.script;
    std::string fields, hidden;
    for (const char* p : script == "missionFail" ? kFail : kComp) {
        fields += std::string(fields.empty() ? "" : ", ") + "\"" + p + "\": \"/" + p + "\"";
        hidden += std::string(", {\"name\": \"") + p + "\", \"active\": false}";
    }
    t_.SetShared("GameHandler.starsnumber", c.stars);
    Load(R"({"name": "Panel", "active": false, "components": [{"class": ")" + script + R"(", "fields": {)" + fields +
         "}}]}" + hidden);
    // The panel is loaded inactive, so the reveal times count from this activation and the star
    // count is already set.
    t_.Object("/Panel")->SetActive(true);
    double now = 0;
    for (const auto& [part, at] : c.reveal) {
        SCOPED_TRACE(part);
        // Stops 0.05 s before the reveal, then steps 0.1 s over it. For MCCanvas at 0.5 this waits
        // 0.45 and then 0.1, so now is 0.55; MC_Image at 2 then needs a wait of 1.4 to reach 1.95.
        t_.Wait(at - 0.05 - now);
        EXPECT_FALSE(t_.Active(std::string("/") + part));
        t_.Wait(0.1);
        now = at + 0.05;
        EXPECT_TRUE(t_.Active(std::string("/") + part));
    }
    t_.Wait(5);
    for (const char* part : c.never) EXPECT_FALSE(t_.Active(std::string("/") + part)) << part;
}

INSTANTIATE_TEST_SUITE_P(
    Panels, ResultPanel,
    ::testing::Values(
        PanelCase{"missionComp", 3, {{"MCCanvas", 0.5}, {"MC_Image", 2}, {"ScoreText", 3.5}, {"Double_COins", 5},
                                     {"star1", 6}, {"star2", 7.5}, {"star3", 9}, {"Next", 10.5}, {"Home", 12},
                                     {"restart", 13.5}}, {}},
        PanelCase{"missionComp", 1, {{"star1", 6}, {"Next", 7.5}}, {"star2", "star3"}},
        PanelCase{"missionComp", 0, {{"Double_COins", 5}, {"Next", 7.5}, {"restart", 10.5}},
                  {"star1", "star2", "star3"}},
        PanelCase{"missionFail", 0, {{"MCFail", 1.7}, {"MC_Text", 3.4}, {"btn1", 4.9}, {"btn2", 6.4}, {"btn3", 7.9}},
                  {}}));

// Level 12 shows that the key is built from the whole number in CurrentLevel. MainMenu is written
// before the call, so there is a scene to go to, and one frame is run before the result is read.
TEST_F(MissionScripts, LevelCompleteFlagsTheLevelAndGoesToTheFirstScene) {
    t_.SetKey("CurrentLevel", 12);
    Load(R"({"name": "Done", "components": [{"class": "missionComplete"}]})");
    dir_.Write("scenes/MainMenu.json", R"({"objects": []})");
    t_.Call("/Done", "missionComplete.LevelComplete");
    t_.Frames(1);
    EXPECT_EQ(t_.Key("Level12"), 1);
    EXPECT_EQ(t_.SceneName(), "MainMenu");
}

}  // namespace
}  // namespace ms::missions_test
