// The briefing typed letter by letter with its recommendation, the story
// interludes at their kill counts, the dialogue typewriter and the tip picture.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/layout.hpp"
#include "game/story/ShowTip.hpp"
#include "tests/game/missions/missions_fixture.hpp"

namespace ms::missions_test {
namespace {

// Fifty letters at 0.1 s each make a round five seconds.
const std::string kFifty(50, 'x');

class Briefing : public MissionScripts {
protected:
    // Sets the two keys before the load, since the panel picks its text and its recommendation
    // from them. The second argument replaces the text of level 2 only.
    void Start(int robot, int level, const std::string& second = kFifty) {
        t_.SetKey("CurrentItemInPlay", robot);
        t_.SetKey("CurrentLevel", level);
        std::string texts;
        // Forty entries, one per level: entry n - 1 holds "Ln", so level 5 types "L5". Level 2
        // gets the long text, which leaves the other levels quick to finish.
        for (int n = 1; n <= 40; ++n) texts += (n > 1 ? ", \"" : "\"") + (n == 2 ? second : "L" + std::to_string(n)) + "\"";
        Load(R"({"name": "Panel", "components": [{"class": "MissonStatements", "fields": {
                 "missionStatements": [)" + texts + R"(], "continueBtn": "/Panel/Continue", "REC": "/Panel/REC",
                 "tik": "/Tik", "minmapCircle": "/Map"}}], "children": [
                 {"name": "Text", "components": [{"class": "Text"}]},
                 {"name": "Continue", "active": false}, {"name": "REC", "active": false}]},
               {"name": "Tik", "components": [{"class": "AudioSource", "fields": {"clip": "tick"}}]}, {"name": "Map"})");
    }
    // Counts how often the tick was started, which gives one per letter to compare with the text.
    int Ticks() { return t_.Object("/Tik")->GetComponent<AudioSource>()->timesPlayed(); }
};

TEST_F(Briefing, FiftyLettersTakeFiveSecondsWithATickEachThenTheContinueButton) {
    Start(3, 2);
    // The first letter comes at the start, so the 49th is due at 4.8 s and the 50th at 4.9; 4.85
    // falls between them.
    t_.Wait(4.85);
    EXPECT_EQ(t_.Text("/Panel/Text"), std::string(49, 'x'));
    EXPECT_EQ(Ticks(), 49);
    EXPECT_FALSE(t_.Active("/Panel/Continue"));
    t_.Wait(0.2);
    EXPECT_EQ(t_.Text("/Panel/Text"), kFifty);
    EXPECT_EQ(Ticks(), 50);
    // The button has to wait for the whole text, so it is absent at 49 letters and there by 5.05
    // s.
    EXPECT_TRUE(t_.Active("/Panel/Continue"));
    EXPECT_FALSE(t_.Active("/Panel/REC"));
}

TEST_F(Briefing, TheMiniMapGoesTwoAndAHalfSecondsAfterTheStart) {
    Start(0, 1);
    // 2.4 and then 2.55 s bracket the moment the map is hidden. The map goes by its own timer, not
    // when the typing ends: "L1" is finished long before.
    t_.Wait(2.4);
    EXPECT_TRUE(t_.Active("/Map"));
    t_.Wait(0.15);
    EXPECT_FALSE(t_.Active("/Map"));
}

TEST_F(Briefing, ALevelWithoutAnEntryTypesNothingAndNeverOffersContinue) {
    // Level 7 would need the seventh entry, but the list has one. The index is out of range, and
    // the script must neither type nor crash.
    t_.SetKey("CurrentLevel", 7);
    Load(R"({"name": "Panel", "components": [{"class": "MissonStatements", "fields": {
             "missionStatements": ["one"], "continueBtn": "/Panel/Continue"}}], "children": [
             {"name": "Text", "components": [{"class": "Text"}]}, {"name": "Continue", "active": false}]})");
    // Long enough for even the fifty-letter text, so an empty line here means that typing never
    // began.
    t_.Wait(5);
    EXPECT_EQ(t_.Text("/Panel/Text"), "");
    EXPECT_FALSE(t_.Active("/Panel/Continue"));
}

struct RecommendationCase {
    // The CurrentItemInPlay value; the weaker robots have the lower numbers.
    int robot;
    int level;
    bool shown;
};

class Recommendation : public Briefing, public ::testing::WithParamInterface<RecommendationCase> {};

TEST_P(Recommendation, ShowsForWeakerRobotsFromTheirLevelOn) {
    Start(GetParam().robot, GetParam().level);
    t_.Wait(1);  // every briefing but level 2's is two or three letters here
    EXPECT_TRUE(t_.Active("/Panel/Continue"));
    // The recommendation comes on top of the Continue button and never replaces it, so the button
    // is expected in every case.
    EXPECT_EQ(t_.Active("/Panel/REC"), GetParam().shown);
}

// Each robot is tried just below its threshold and on it: robot 0 from level 5, robot 1 from 16,
// robot 2 from 25. Robot 3 gets no recommendation even at 40.
INSTANTIATE_TEST_SUITE_P(Table, Recommendation,
                         ::testing::Values(RecommendationCase{0, 4, false}, RecommendationCase{0, 5, true},
                                           RecommendationCase{0, 40, true}, RecommendationCase{1, 15, false},
                                           RecommendationCase{1, 16, true}, RecommendationCase{2, 24, false},
                                           RecommendationCase{2, 25, true}, RecommendationCase{3, 40, false}));

class Interlude : public MissionScripts {
protected:
    // The argument is the counter value at which the interlude opens. The page and the enemy group
    // start hidden and both sets of controls visible, so each change can be told apart.
    void Start(int at) {
        Load(R"({"name": "Root", "components": [{"class": "Story", "fields": {
                   "story_canvas": "/Page", "mobile_control": "/Controls", "car_canvas": "/CarControls",
                   "story_statement_text": "/Page/Text", "tik": "/Tik", "missionStatements": "Go on",
                   "story_start_on_enemies": )" + std::to_string(at) + R"(, "new_enemies_on": "/Group"}}]},
                 {"name": "Page", "active": false, "children": [{"name": "Text", "components": [{"class": "Text"}]}]},
                 {"name": "Close", "components": [{"class": "story_can_enem_contr", "fields": {"story_canvas": "/Page"}}]},
                 {"name": "Controls"}, {"name": "CarControls"}, {"name": "Group", "active": false},
                 {"name": "Tik", "components": [{"class": "AudioSource", "fields": {"clip": "tick"}}]})");
    }
    int Ticks() { return t_.Object("/Tik")->GetComponent<AudioSource>()->timesPlayed(); }
};

TEST_F(Interlude, StartsOnceAtItsCountTypesAfterTwoSecondsAndReleasesOnContinue) {
    Start(2);
    SetCounter(1);
    t_.Frames(2);
    EXPECT_FALSE(t_.Active("/Page"));
    SetCounter(2);
    t_.Frames(1);
    EXPECT_TRUE(t_.Active("/Page"));
    // Outside the car only the ordinary controls are hidden; the car's are left alone. The next
    // test covers the reverse.
    EXPECT_FALSE(t_.Active("/Controls"));
    EXPECT_TRUE(t_.Active("/CarControls"));
    // With the opening frame this is about 1.92 s, just before typing starts; 0.15 s later, at
    // about 2.07, exactly one letter is out.
    t_.Wait(1.9);
    EXPECT_EQ(t_.Text("/Page/Text"), "");
    t_.Wait(0.15);
    EXPECT_EQ(t_.Text("/Page/Text"), "G");
    EXPECT_FALSE(t_.Active("/Group"));
    // The Continue script sits on a different object from the Story script, so the closing has to
    // reach the story from outside: the group is released and the controls come back.
    t_.Call("/Close", "story_can_enem_contr.story_continue");
    t_.Frames(1);
    EXPECT_FALSE(t_.Active("/Page"));
    EXPECT_TRUE(t_.Active("/Group"));
    EXPECT_TRUE(t_.Active("/Controls"));
    // The typing goes on to the end, without its tick once the page is closed.
    const int ticks = Ticks();
    // One second is ample for the four characters that remain.
    t_.Wait(1);
    EXPECT_EQ(t_.Text("/Page/Text"), "Go on");
    EXPECT_EQ(Ticks(), ticks);
    // Back at the count later: it does not start again.
    t_.Object("/Group")->SetActive(false);
    // Going to 3 and back to 2 makes the counter arrive at the start value a second time, which a
    // check on the count alone would take as a new start.
    SetCounter(3);
    t_.Frames(1);
    SetCounter(2);
    t_.Frames(2);
    EXPECT_FALSE(t_.Active("/Page"));
}

TEST_F(Interlude, AtZeroItStartsOnTheFirstFrameAndInTheCarHidesTheCarControls) {
    // Has to be set before the load: with a start count of 0 the interlude opens right away and
    // picks which controls to hide at that moment.
    t_.SetShared("Transformation.player_number", 1);
    Start(0);
    // No frame is run by the test itself; loading the scene is enough.
    EXPECT_TRUE(t_.Active("/Page"));
    EXPECT_FALSE(t_.Active("/CarControls"));
    EXPECT_TRUE(t_.Active("/Controls"));
}

TEST_F(Interlude, ACountThatJumpsPastItNeverStartsIt) {
    Start(2);
    SetCounter(1);
    t_.Frames(1);
    // The script compares for equality. From 1 straight to 3 the value 2 is never seen, so a level
    // whose counter can rise by two in one frame may miss its interlude.
    SetCounter(3);
    t_.Frames(3);
    EXPECT_FALSE(t_.Active("/Page"));
}

class Typewriter : public MissionScripts {
protected:
    void Start() {
        Load(R"({"name": "Line", "components": [{"class": "Text"},
                   {"class": "AnimateText", "fields": {"source": "/Talk", "delay": 0.05}}]},
                 {"name": "Talk", "components": [{"class": "DialogueEvent", "fields": {"lines": ["hi"]}}]})");
        // Typing starts with this call and not with the load, so the tests measure from here.
        t_.Call("/Line", "AnimateText.StartAnimate", Value(std::string("abcdef")));
    }
};

TEST_F(Typewriter, TypesByRealTimeWhateverTheClockScale) {
    Start();
    // Game time all but stands still, so any letters that appear must be driven by real time.
    t_.game().time().timeScale = 0.000001f;
    t_.Real(0.24);  // 0.05 s a letter, but at most one a frame: four frames of 1/60 s per letter
    const std::string shown = t_.Text("/Line");
    // 0.24 s at about 0.067 s a letter is between three and four letters; the range leaves room
    // for one frame either way.
    EXPECT_GE(shown.size(), 2u);
    EXPECT_LE(shown.size(), 4u);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text shown is a prefix of the line.
    EXPECT_EQ(std::string("abcdef").rfind(shown, 0), 0u);
    t_.Real(1);
    EXPECT_EQ(t_.Text("/Line"), "abcdef");
}

TEST_F(Typewriter, Fire1ShowsTheWholeLineThenClosesTheDialogue) {
    Start();
    // Five frames are about 0.083 s, time for a letter or two, so the press below comes in
    // mid-line.
    t_.Frames(5);
    EXPECT_NE(t_.Text("/Line"), "abcdef");
    t_.Input("Fire1", 1);
    t_.Frames(1);
    // The key is let go before the next press, so that the two presses are separate events: the
    // first completes the line, the second closes it.
    t_.Input("Fire1", 0);
    t_.Frames(1);
    EXPECT_EQ(t_.Text("/Line"), "abcdef");
    EXPECT_FALSE(t_.GetField("/Talk", "DialogueEvent.finished").AsBool());
    // Return does the same as Fire1. The dialogue has a single line, so moving on from it finishes
    // the dialogue.
    t_.Input("Return", 1);
    t_.Frames(1);
    EXPECT_TRUE(t_.GetField("/Talk", "DialogueEvent.finished").AsBool());
}

TEST_F(MissionScripts, TheTipSitsAtTheBottomRightAndHTogglesIt) {
    // Place works from the screen size alone, so the layout is checked without a scene or a drawn
    // frame.
    const ScreenRect r = ShowTip::Place(ScreenSize{1280, 720});
    EXPECT_EQ(r.x, 965);
    EXPECT_EQ(r.y, 285);
    EXPECT_EQ(r.width, 320);
    EXPECT_EQ(r.height, 282);
    Load(R"({"name": "Tip", "components": [{"class": "ShowTip", "fields": {"tip": "icon_car"}}]})");
    EXPECT_TRUE(t_.GetField("/Tip", "ShowTip.show").AsBool());
    t_.Input("H", 1);
    t_.Frames(1);
    // The frame with the key released must not toggle again: one press is one change.
    t_.Input("H", 0);
    t_.Frames(1);
    EXPECT_FALSE(t_.GetField("/Tip", "ShowTip.show").AsBool());
}

}  // namespace
}  // namespace ms::missions_test
