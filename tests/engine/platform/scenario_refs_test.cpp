// Every REF form, against the probe scene (see scenario_probe.hpp).
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/testing/harness.hpp"
#include "tests/engine/platform/scenario_probe.hpp"

namespace ms::scenario_test {
namespace {

class ScenarioRefs : public ::testing::Test {
protected:
    // Builds a fresh scene for each test and steps it one frame, so a test that sets a reference
    // cannot affect the next.
    void SetUp() override {
        BuildProbeScene(t.game());
        t.Frames(1);
    }
    TestGame t;
};

// Resolves each form directly, without a script, and compares full paths, so a wrong object with
// the same short name would show.
TEST_F(ScenarioRefs, EachFormNamesItsObject) {
    struct Case {
        const char* ref;
        const char* path;
    };
    for (const Case& c : {
             Case{"/World/Hero", "/World/Hero"},
             Case{"/World/Crate", "/World/Crate"},           // paths reach inactive objects
             Case{"Hero", "/World/Hero"},
             Case{"Crate", "/World/Crate"},                  // by name, inactive when no active one has it
             Case{"#Player", "/World/Hero"},                 // the first *active* object so tagged
             Case{"@ScenarioProbe", "/World/Hero"},          // the first component of the class
             Case{"@ScenarioProbe.target", "/World/Crate"},  // the object a reference field names
             Case{"@ScenarioProbe.targets[0]", "/World/Crate"},
             Case{"@ScenarioProbe.targets[1]", "/Lamp"},
         }) {
        GameObject* object = t.Object(c.ref);
        // Fatal on null, because the next line dereferences the object.
        ASSERT_NE(object, nullptr) << c.ref;
        EXPECT_EQ(object->Path(), c.path) << c.ref;
    }
}

// These refs are well formed but find nothing, which makes `exists` false and is no script error.
// "/Hero" fails because a path starts at the root and Hero lies under World. "@ScenarioTimer" is a
// registered class with no component in this scene, and targets[2] is one past a list of two.
TEST_F(ScenarioRefs, ARefNamingNothingDoesNotExist) {
    for (const char* ref : {"/World/Nobody", "/Hero", "Nobody", "#Enemy", "@ScenarioTimer", "@ScenarioProbe.spare",
                            "@ScenarioProbe.targets[2]"}) {
        auto run = t.Run(std::string("expect exists ") + ref + " == false\n");
        EXPECT_EQ(run.exitCode, 0) << ref << ": " << run.errors;
    }
}

// A ref that can never make sense ends the script with exit code 2, even though the script expects
// false. That keeps a typing mistake from passing as an absent object.
TEST_F(ScenarioRefs, AMalformedRefIsAScriptError) {
    struct Case {
        const char* ref;
        const char* message;
    };
    for (const Case& c : {
             Case{"@Nope", "unknown class Nope"},
             Case{"@ScenarioProbe.nope", "ScenarioProbe has no field nope"},
             Case{"@ScenarioProbe.count", "not a reference field"},
             Case{"@ScenarioProbe.targets", "is a list"},
             Case{"@ScenarioProbe.target[0]", "is not a list"},
             Case{"@ScenarioProbe.targets[x]", "malformed list index"},
             Case{"#", "needs a tag"},
         }) {
        auto run = t.Run(std::string("expect exists ") + c.ref + " == false\n");
        EXPECT_EQ(run.exitCode, 2) << c.ref;
        // Looks for a fragment only, so the error may carry more text around it.
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.ref << ": " << run.errors;
    }
}

// The value given to setf is itself a ref, here a tag that finds Lamp, and `none` empties the
// field. The last line reads the same field back through the class form, because Hero's probe is
// the first one.
TEST_F(ScenarioRefs, ReferenceFieldsAreSetByRef) {
    auto run = t.Run(
        "setf Hero ScenarioProbe.target #Light\n"
        "expect field Hero ScenarioProbe.target == /Lamp\n"
        "setf Hero ScenarioProbe.target none\n"
        "expect exists @ScenarioProbe.target == false\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// Without the quotes the space would split the name into two words and shift the coordinates. Both
// the bare name and the path form are tried.
TEST_F(ScenarioRefs, QuotedWordsHoldSpaces) {
    t.game().CreateObject("Main Camera");
    auto run = t.Run("put \"Main Camera\" 0 6 -10\nexpect pos \"/Main Camera\" == 0 6 -10\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

}  // namespace
}  // namespace ms::scenario_test
