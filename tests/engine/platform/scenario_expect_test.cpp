// What `expect` counts as equal, and the shape of the lines `print` writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game.hpp"
#include "engine/testing/harness.hpp"
#include "tests/engine/platform/scenario_probe.hpp"

namespace ms::scenario_test {
namespace {

// Runs short scripts against the probe scene and checks both directions of the script language:
// how expect compares values, and what print writes. The first test is a table of scripts with the
// exit code each must give, 0 where the expectation holds and 1 where it does not. The second runs
// one longer script and takes its printed lines apart, as text and as parsed JSON.
TEST(ScenarioExpect, ComparesEachKindOfValue) {
    struct Case {
        const char* script;
        int exitCode;
    };
    // The wider of the two tolerances applies. At 100 both allow 0.0001, so a difference of
    // 0.00005 holds and 0.0002 fails. At 1000000 the relative one allows 1, so 0.5 holds and 2
    // fails. A # after a number starts a comment, as in the Score row, but after a text it is part
    // of the value, and so are double and trailing spaces.
    for (const Case& c : {
             // numbers: within 1e-4 absolute or 1e-6 relative
             Case{"setf Hero ScenarioProbe.speed 100\nexpect field Hero ScenarioProbe.speed == 100.00005", 0},
             Case{"setf Hero ScenarioProbe.speed 100\nexpect field Hero ScenarioProbe.speed == 100.0002", 1},
             Case{"setf Hero ScenarioProbe.speed 1000000\nexpect field Hero ScenarioProbe.speed == 1000000.5", 0},
             Case{"setf Hero ScenarioProbe.speed 1000000\nexpect field Hero ScenarioProbe.speed == 1000002", 1},
             Case{"setf Hero ScenarioProbe.speed 0.1\nexpect field Hero ScenarioProbe.speed == 0.1", 0},
             Case{"setf Hero ScenarioProbe.speed 0.1\nexpect field Hero ScenarioProbe.speed == 0.1002", 1},
             Case{"expect key Score == 0   # nothing stored yet", 0},
             // positions and vectors: three numbers, or a JSON list
             Case{"put Hero 1 2 3\nexpect pos Hero == 1 2 3.00001", 0},
             Case{"put Hero 1 2 3\nexpect pos Hero == [1, 2, 3]", 0},
             Case{"put Hero 1 2 3\nexpect pos Hero == 1 2 3.1", 1},
             Case{"put Hero 1 2 3\nexpect pos Hero == 1 2", 1},
             Case{"setf Hero ScenarioProbe.offset 0 -1 0.5\nexpect field Hero ScenarioProbe.offset == 0 -1 0.5", 0},
             // booleans
             Case{"setf Hero ScenarioProbe.flag true\nexpect field Hero ScenarioProbe.flag == true", 0},
             Case{"expect active Crate == false\nexpect activeself Hero == true", 0},
             // texts: exactly the rest of the line after "== "
             Case{"sets Name Ada  Lovelace \nexpect keys Name == Ada  Lovelace ", 0},
             Case{"sets Name Ada  Lovelace \nexpect keys Name == Ada Lovelace", 1},
             Case{"expect keys Missing == ", 0},
             Case{"setf Hero ScenarioProbe.label # not a comment\n"
                  "expect field Hero ScenarioProbe.label == # not a comment",
                  0},
             // references: the path, or none
             Case{"expect field Hero ScenarioProbe.target == /World/Crate", 0},
             Case{"expect field Hero ScenarioProbe.spare == none", 0},
             // lists: a JSON list, a count, or one entry
             Case{"expect toasts == [\"Saved\", \"Level 2\"]", 0},
             Case{"expect toasts == Level 2", 0},
             Case{"expect toasts == 2", 0},
             Case{"expect toasts == Level 3", 1},
             Case{"expect tagged Player == 1", 0},
             Case{"expect tagged Player == /World/Hero", 0},
             Case{"expect tagged Player == [{\"path\": \"/World/Hero\", \"pos\": [0, 0, 0]}]", 0},
             Case{"expect tagged Player == [oops", 1},
             // the log: the text may itself hold "=="
             Case{"expect log boss == defeated == true", 0},
             Case{"expect log never written == false", 0},
             // per-run state and the clock
             Case{"expect shared ScenarioProbe.lives == 3\n"
                  "setshared ScenarioProbe.lives 5\n"
                  "expect shared ScenarioProbe.lives == 5",
                  0},
             Case{"expect timescale == 1", 0},
         }) {
        // A new game for each row, so that keys, fields and shared values set by one script do not
        // change the outcome of the next.
        TestGame t;
        BuildProbeScene(t.game());
        // The toast rows depend on exactly these two, in this order: "== 2" matches their count,
        // "== Level 2" one entry, and the JSON list both.
        t.game().ShowToast("Saved");
        t.game().ShowToast("Level 2");
        // The logged text holds "==" itself. For "expect log boss == defeated == true" to hold,
        // the line has to be split at the last "==", leaving "boss == defeated" as the text to
        // look for.
        t.game().log().Info("the boss == defeated");
        t.Frames(1);
        auto run = t.Run(c.script);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << "\n" << run.errors;
    }
}

TEST(ScenarioPrint, WritesOneJsonObjectPerLine) {
    TestGame t;
    BuildProbeScene(t.game());
    // Three frames of 1/60 s put the clock at 0.05 before the script starts, which the frame and
    // time checks below rely on.
    t.Frames(3);
    auto run = t.Run(
        "setf Hero ScenarioProbe.speed 0.1\n"
        "print field Hero ScenarioProbe.speed\n"
        "put Hero 1 2 3\n"
        "print pos Hero\n"
        "print tagged Player\n"
        "setf Hero ScenarioProbe.label say \"hi\"\n"
        "print field Hero ScenarioProbe.label\n"
        "print scene\n"
        "wait 0.5\n"
        "print time\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // One line for each of the six print steps; setf, put and wait write nothing. The lines are
    // read by index from here on, so a print added to the script shifts them.
    ASSERT_EQ(run.lines.size(), 6u);

    // Keys come in a fixed order, so the lines read well and diff well.
    auto field = nlohmann::ordered_json::parse(run.lines[0]);
    std::vector<std::string> keys;
    // ordered_json keeps the keys as they were written. The plain json type sorts them by name and
    // would hide a change of order.
    for (auto it = field.begin(); it != field.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"frame", "time", "what", "ref", "value", "field"}));
    EXPECT_EQ(field["frame"], 3);
    EXPECT_NEAR(field["time"].get<double>(), 0.05, 1e-9);
    EXPECT_EQ(field["what"], "field");
    EXPECT_EQ(field["ref"], "Hero");
    EXPECT_EQ(field["field"], "ScenarioProbe.speed");
    // A float field prints as the float it is.
    EXPECT_NE(run.lines[0].find(R"("value":0.1,)"), std::string::npos) << run.lines[0];

    auto pos = nlohmann::json::parse(run.lines[1]);
    EXPECT_EQ(pos["what"], "pos");
    // The JSON library compares numbers by value, so 1 and 1.0 are equal here.
    EXPECT_EQ(pos["value"], nlohmann::json::parse("[1, 2, 3]"));

    auto tagged = nlohmann::json::parse(run.lines[2]);
    EXPECT_EQ(tagged["ref"], "Player");
    // The position is the one set by put two steps earlier, so a step sees the effect of those
    // before it.
    EXPECT_EQ(tagged["value"], nlohmann::json::parse(R"([{"path": "/World/Hero", "pos": [1, 2, 3]}])"));

    EXPECT_EQ(nlohmann::json::parse(run.lines[3])["value"], "say \"hi\"");

    auto scene = nlohmann::json::parse(run.lines[4]);
    // A print that names no object still has the ref key, with an empty text.
    EXPECT_EQ(scene["ref"], "");
    // The scene line was printed before "wait 0.5", which runs 30 frames at 1/60 s; the game's
    // count is read after the whole script.
    EXPECT_EQ(scene["frame"], t.game().time().frameCount - 30);

    // The game clock, as the page's steering reads it, after half a second of frames.
    auto clock = nlohmann::json::parse(run.lines[5]);
    // 0.05 from the three frames at the start plus 0.5 from the wait.
    EXPECT_NEAR(clock["value"].get<double>(), 0.55, 1e-6);
    // Compared exactly: the printed value and the time stamped on the line have to be the same
    // reading of the clock.
    EXPECT_EQ(clock["value"], clock["time"]);
}

}  // namespace
}  // namespace ms::scenario_test
