// Scripts past the input limits: too large, a line too long or not text, a
// value nested too deep. Each is refused with exit code 2 before any step
// runs (or at its step, for a value read by its field's type), and the
// message never carries raw control bytes or broken UTF-8.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/input_limits.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/testing/harness.hpp"
#include "tests/engine/platform/scenario_probe.hpp"

namespace ms::scenario_test {
namespace {

// Builds script text that goes past one input limit at a time and checks that the refusal is
// early, short and printable. Nested makes a list of any depth, closed properly so that depth is
// its one fault. Scripts in the first test set the key Reached, which shows whether a step ran
// before the refusal. The second test covers values that are read when their step runs, and the
// last shows that ordinary non-English text passes.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ScenarioLimits, RefusesScriptsPastTheLimits) {
    struct Case {
        const char* what;
        std::string script;
        std::string message;
    };
    std::string tooLarge;
    while (tooLarge.size() <= limits::kMaxScriptBytes) tooLarge += "# a comment line that pads the script out\n";
    // Apart from the binary file, the fault comes after "set Reached 1", so a key still at 0
    // proves that the script was checked as a whole first. Nested(30000) is 60000 characters,
    // which keeps its line under 64 KiB and leaves the depth as the reason. The binary row gives
    // its length, 17, because it holds zero bytes.
    const Case cases[] = {
        {"larger than the script limit", "set Reached 1\n" + tooLarge, "test script: the script is larger than 8 MiB"},
        {"a line past the line limit", "set Reached 1\nsets Name " + std::string(limits::kMaxScriptLineBytes, 'x') + "\n",
         "test script:2: the line is longer than 64 KiB"},
        {"a binary file", std::string("\x7f" "ELF\x02\x01\x01\0\0\x1b[31m\xff\xfe\n", 17) + "set Reached 1\n",
         "test script:1: the line is not valid text: `\\x7fELF\\x02\\x01\\x01\\x00\\x00\\x1b[31m\\xff\\xfe`"},
        {"a C1 control in a text", "set Reached 1\nsets Name a\xc2\x9b" "2J\n", "test script:2: the line is not valid text"},
        {"an expected list 30,000 deep", "set Reached 1\nexpect field Hero ScenarioProbe.targets == " + Nested(30000) + "\n",
         "test script:2: `expect field Hero ScenarioProbe.targets == [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        BuildProbeScene(t.game());
        auto run = t.Run(c.script);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors.substr(0, 400);
        EXPECT_EQ(t.Key("Reached"), 0) << "no step runs";
        EXPECT_LT(run.errors.size(), 1000u) << "the message does not repeat the input";
        std::istringstream lines(run.errors);
        // Checked line by line because the message may hold newlines between its lines.
        for (std::string line; std::getline(lines, line);) EXPECT_TRUE(IsPrintableText(line)) << PrintableText(line);
    }
}

TEST(ScenarioLimits, AListValueNestedTooDeepFailsAtItsStep) {
    TestGame t;
    BuildProbeScene(t.game());
    auto run = t.Run("set Reached 1\nsetf Hero ScenarioProbe.targets " + Nested(30000) + "\nset Reached 2\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("test script:2:"), std::string::npos) << run.errors.substr(0, 400);
    EXPECT_NE(run.errors.find("the value: lists and objects nested deeper than 256 levels"), std::string::npos)
        << run.errors.substr(0, 400);
    // The step before the bad value has run and the one after has not: here the value is read by
    // the type of its field, which happens at the step itself.
    EXPECT_EQ(t.Key("Reached"), 1);
    EXPECT_LT(run.errors.size(), 1000u) << "the message does not repeat the value";
    // A value of the wrong type is quoted short too.
    run = t.Run("setf Hero ScenarioProbe.offset " + std::string(60000, '7') + "\n");
    EXPECT_EQ(run.exitCode, 2);
    // The 60000 digits make one number where three are needed; the message shows the start of
    // them, and the size check below shows that the rest is cut.
    EXPECT_NE(run.errors.find("expected three numbers X Y Z, got '777"), std::string::npos) << run.errors.substr(0, 400);
    EXPECT_LT(run.errors.size(), 1000u);
}

TEST(ScenarioLimits, TextInAnyLanguageIsText) {
    TestGame t;
    // The bytes are UTF-8 for a letter with a diaeresis and the euro sign, so bytes from 0x80 up
    // are fine when they form valid characters.
    auto run = t.Run("sets Name Zo\xc3\xab \xe2\x82\xac\nexpect keys Name == Zo\xc3\xab \xe2\x82\xac\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

}  // namespace
}  // namespace ms::scenario_test
