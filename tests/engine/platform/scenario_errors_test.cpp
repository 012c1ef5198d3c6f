// Broken script lines: each fails with exit code 2 (1 for an expectation that
// does not hold) and a message naming the line and what is wrong.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/testing/harness.hpp"
#include "tests/engine/platform/scenario_probe.hpp"

namespace ms::scenario_test {
namespace {

// Feeds one broken script line at a time to a game in the test's own process and checks how the
// run fails. Each BadLine in the table at the end becomes a test of its own: the body puts the
// line third in a small script, runs it against the probe scene, and compares exit code and
// message. A step after the bad line sets a key, which shows whether the run went on. New cases
// need just a row in the table.
struct BadLine {
    const char* line;
    int exitCode;
    // A part of the expected error text, not the whole: the test searches for it.
    const char* message;
};

class ScenarioErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScenarioErrors, FailWithTheirLineAndReason) {
    // Each case has a game of its own, so no key or field set by one row reaches another.
    TestGame t;
    BuildProbeScene(t.game());
    t.Frames(1);
    const BadLine& bad = GetParam();
    // The bad step is on line 3, after a comment and a blank line.
    auto run = t.Run(std::string("# setup\n\n") + bad.line + "\nset Reached 1\n");

    EXPECT_EQ(run.exitCode, bad.exitCode) << run.errors;
    EXPECT_NE(run.errors.find("test script:3:"), std::string::npos) << run.errors;
    // The message has to quote the line in full, so rows should stay short and printable; long or
    // binary lines are shown cut or escaped.
    EXPECT_NE(run.errors.find(bad.line), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(bad.message), std::string::npos) << run.errors;
    // Holds for both kinds of failure: a line that cannot be run and an expectation that turns out
    // false.
    EXPECT_EQ(t.Key("Reached"), 0) << "the run goes no further than the failing line";
}

// Exit code 2 means the step could not be understood or carried out, 1 that an expect step failed.
// An expected value of the wrong type still counts as the latter: "expect key Score == lots" gives
// 1, while "set Score many" gives 2. The number rows probe the range as well as the form:
// 2000000000 fits a 32-bit int but is over the limit of 1000000000, and 10000001 is one past
// 1e+07.
INSTANTIATE_TEST_SUITE_P(Lines, ScenarioErrors, ::testing::Values(
    // the script itself
    BadLine{"jump 3", 2, "unknown step 'jump'"},
    BadLine{"wait soon", 2, "'soon' is not a number of seconds"},
    BadLine{"frames -2", 2, "is not a count"},
    BadLine{"frames 2000000000", 2, "is not a count (0 to 1000000000)"},
    BadLine{"wait 1e300", 2, "is not a number of seconds (0 to 1e+07)"},
    BadLine{"real 10000001", 2, "is not a number of seconds (0 to 1e+07)"},
    BadLine{"set Score many", 2, "'many' is not a whole number"},
    BadLine{"put Hero 1 2", 2, "usage put REF X Y Z"},
    BadLine{"press Hero now", 2, "unexpected 'now'"},
    BadLine{"print colour Hero", 2, "unknown WHAT 'colour'"},
    BadLine{"expect text Hero", 2, "needs '== VALUE'"},
    // what it names
    BadLine{"press Nobody", 2, "no object is named Nobody"},
    BadLine{"touch /World/Nobody", 2, "no object at /World/Nobody"},
    BadLine{"print pos #Enemy", 2, "no active object is tagged Enemy"},
    BadLine{"press Hero", 2, "has no Button"},
    BadLine{"print text Hero", 2, "has no Text"},
    BadLine{"kill Crate", 2, "no component with a Die operation"},
    BadLine{"enter Hero Lamp", 2, "/Lamp has no collider"},
    BadLine{"setf Hero Nope.count 1", 2, "unknown class Nope"},
    BadLine{"expect exists @Nope == true", 2, "unknown class Nope"},
    BadLine{"setf Hero ScenarioProbe.colour 1", 2, "ScenarioProbe has no field colour"},
    BadLine{"setf Crate ScenarioProbe.count 1", 2, "/World/Crate has no ScenarioProbe"},
    BadLine{"call Hero ScenarioProbe.Jump", 2, "ScenarioProbe has no operation Jump"},
    BadLine{"setshared ScenarioProbe.score 1", 2, "ScenarioProbe has no shared field score"},
    BadLine{"print field Hero count", 2, "expected Class.member"},
    BadLine{"scene NoSuchScene", 2, "scene NoSuchScene did not load"},
    // values of the wrong type
    BadLine{"setf Hero ScenarioProbe.count many", 2, "expected a number, got 'many'"},
    BadLine{"setf Hero ScenarioProbe.flag 1", 2, "expected true or false"},
    BadLine{"setf Hero ScenarioProbe.offset 1 2", 2, "expected three numbers"},
    BadLine{"setf Hero ScenarioProbe.target Nobody", 2, "no object is named Nobody"},
    BadLine{"call Hero ScenarioProbe.Add", 2, "needs an argument (int)"},
    BadLine{"call Hero ScenarioProbe.Die 3", 2, "takes no argument"},
    // expectations that do not hold, or cannot
    BadLine{"expect key Score == lots", 1, "expected a number, got 'lots'"},
    BadLine{"expect active Hero == yes", 1, "expected true or false"},
    BadLine{"expect field Hero ScenarioProbe.count == 5", 1, "expected 5, got 0"},
    BadLine{"expect text Plus == Minus", 1, "expected Minus, got \"Plus\""},
    BadLine{"expect exists Nobody == true", 1, "expected true, got false"}),
    [](const ::testing::TestParamInfo<BadLine>& info) {
        // "3_setf_Hero_ScenarioProbe_count": the case's index and its first words.
        std::string name = std::to_string(info.index) + "_";
        // GoogleTest accepts letters, digits and underscores in these names and needs each to be
        // unique. The index sees to the second, even when two lines are cut to the same 40
        // characters. Row 2, "frames -2", becomes "2_frames__2": the space and the minus each turn
        // into an underscore. The cast is needed because std::isalnum is undefined for negative
        // values.
        for (const char* c = info.param.line; *c && name.size() < 40; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
}  // namespace ms::scenario_test
