/*
 * Wraps a game and its scenario driver for GoogleTest, turning step results into test failures and
 * plain C++ values. A step calls the driver and hands the returned status to Check along with a
 * readable form of the call. Most questions go through Ask, which sends a query by name, checks
 * its status and returns a Value that small converters turn into a bool, number, text or vector.
 * Run feeds a whole script to the same driver, so steps, questions and scripts share one game
 * state and can be mixed in a test.
 */
#include "engine/testing/harness.hpp"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/content/content.hpp"
#include "engine/platform/scenario.hpp"
#include "engine/store/sqlite_store.hpp"

namespace ms {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// The driver is bound to game_, so game_ has to stay declared before driver_ in the class. The
// memory store keeps a test from reading or writing a player's progress file, and the fixed seed
// gives every TestGame the same random start.
TestGame::TestGame(const std::filesystem::path& contentDir) : driver_(game_) {
    game_.SetStore(OpenMemoryStore());
    game_.SetRandomSeed(Random::kDefaultSeed);
    InstallContent(game_, contentDir);
}

TestGame::TestGame() : TestGame(DefaultContentDir()) {}

// ADD_FAILURE is not fatal: the test goes on after a failed step, so later failures may only
// follow from the first. GoogleTest reports this source line rather than the test's own, which is
// why the message carries the step and its arguments.
void TestGame::Check(const StepStatus& status, std::string_view step) {
    if (!status.ok()) ADD_FAILURE() << "TestGame::" << step << ": " << status.message;
}

// The failure label is the query as a script would word it: asking "field" with "Door" and
// "Lock.open" is reported as "TestGame::field Door Lock.open: ...". The value is returned even
// when the status is bad, so callers have to cope with whatever kind it holds.
Value TestGame::Ask(std::string_view what, std::vector<std::string> arguments) {
    StepResult<Value> result = driver_.Query(what, arguments);
    std::string step(what);
    for (const std::string& a : arguments) step += " " + a;
    Check(result.status, step);
    return result.value;
}

// ---------------------------------------------------------------- steps

void TestGame::Scene(std::string_view name) { Check(driver_.Scene(name), "Scene(" + Quoted(name) + ")"); }

void TestGame::Press(std::string_view ref) { Check(driver_.Press(ref), "Press(" + Quoted(ref) + ")"); }

void TestGame::Touch(std::string_view ref) { Check(driver_.Touch(ref), "Touch(" + Quoted(ref) + ")"); }

void TestGame::Call(std::string_view ref, std::string_view classAndOperation, const Value& argument) {
    Check(driver_.Call(ref, classAndOperation, argument),
          "Call(" + Quoted(ref) + ", " + Quoted(classAndOperation) + ")");
}

void TestGame::Put(std::string_view ref, Vec3 position) {
    Check(driver_.Put(ref, position), "Put(" + Quoted(ref) + ")");
}

void TestGame::Enter(std::string_view ref, std::string_view trigger) {
    Check(driver_.Enter(ref, trigger), "Enter(" + Quoted(ref) + ", " + Quoted(trigger) + ")");
}

void TestGame::Leave(std::string_view ref, std::string_view trigger) {
    Check(driver_.Leave(ref, trigger), "Leave(" + Quoted(ref) + ", " + Quoted(trigger) + ")");
}

void TestGame::SetField(std::string_view ref, std::string_view classAndField, const Value& value) {
    Check(driver_.SetField(ref, classAndField, value), "SetField(" + Quoted(ref) + ", " + Quoted(classAndField) + ")");
}

void TestGame::SetShared(std::string_view classAndField, const Value& value) {
    Check(driver_.SetShared(classAndField, value), "SetShared(" + Quoted(classAndField) + ")");
}

void TestGame::Kill(std::string_view ref) { Check(driver_.Kill(ref), "Kill(" + Quoted(ref) + ")"); }

// ---------------------------------------------------------------- questions

GameObject* TestGame::Object(std::string_view ref) {
    auto result = driver_.Object(ref);
    Check(result.status, "Object(" + Quoted(ref) + ")");
    return result.value;
}

Value TestGame::GetField(std::string_view ref, std::string_view classAndField) {
    return Ask("field", {std::string(ref), std::string(classAndField)});
}

Value TestGame::GetShared(std::string_view classAndField) { return Ask("shared", {std::string(classAndField)}); }

namespace {

// These converters never fail a test. A value of another kind turns into false, 0 or empty text,
// so a wrong kind looks the same as a real false, 0 or "".
bool AsBool(const Value& v) { return v.IsBool() && v.AsBool(); }
double AsNumber(const Value& v) { return v.IsNumber() ? v.AsNumber() : 0; }
std::string AsText(const Value& v) { return v.IsString() ? v.AsString() : std::string(); }
Vec3 AsVec3(const Value& v) {
    // Exactly three elements are required: [1, 2] gives a default Vec3, while [1, "a", 3] gives
    // (1, 0, 3).
    if (!v.IsList() || v.AsList().size() != 3) return {};
    const auto& l = v.AsList();
    return {static_cast<float>(AsNumber(l[0])), static_cast<float>(AsNumber(l[1])), static_cast<float>(AsNumber(l[2]))};
}

}  // namespace

// Numbers arrive as double and the cast drops any fraction, so 2.9 would read as 2.
int TestGame::Key(std::string_view key) { return static_cast<int>(AsNumber(Ask("key", {std::string(key)}))); }
std::string TestGame::Keys(std::string_view key) { return AsText(Ask("keys", {std::string(key)})); }
bool TestGame::Active(std::string_view ref) { return AsBool(Ask("active", {std::string(ref)})); }
bool TestGame::ActiveSelf(std::string_view ref) { return AsBool(Ask("activeself", {std::string(ref)})); }
bool TestGame::Exists(std::string_view ref) { return AsBool(Ask("exists", {std::string(ref)})); }
std::string TestGame::Text(std::string_view ref) { return AsText(Ask("text", {std::string(ref)})); }
float TestGame::Fill(std::string_view ref) { return static_cast<float>(AsNumber(Ask("fill", {std::string(ref)}))); }
bool TestGame::Interactable(std::string_view ref) { return AsBool(Ask("interactable", {std::string(ref)})); }
Vec3 TestGame::Pos(std::string_view ref) { return AsVec3(Ask("pos", {std::string(ref)})); }
bool TestGame::Logged(std::string_view text) { return AsBool(Ask("log", {std::string(text)})); }
float TestGame::TimeScale() { return static_cast<float>(AsNumber(Ask("timescale", {}))); }
std::string TestGame::SceneName() { return AsText(Ask("scene", {})); }

std::vector<TestGame::TaggedObject> TestGame::Tagged(std::string_view tag) {
    std::vector<TaggedObject> out;
    Value tagged = Ask("tagged", {std::string(tag)});
    if (!tagged.IsList()) return out;
    for (const Value& entry : tagged.AsList()) {
        // An entry is a pair of path and position, such as ["Room/Door", [1, 0, 2]]; one of
        // another shape is skipped without a failure.
        if (!entry.IsList() || entry.AsList().size() != 2) continue;
        out.push_back({AsText(entry.AsList()[0]), AsVec3(entry.AsList()[1])});
    }
    return out;
}

std::vector<std::string> TestGame::Toasts() {
    std::vector<std::string> out;
    Value toasts = Ask("toasts", {});
    // An entry that is not text becomes an empty string, so the count and order of the toasts are
    // kept.
    if (toasts.IsList())
        for (const Value& t : toasts.AsList()) out.push_back(AsText(t));
    return out;
}

// ---------------------------------------------------------------- scripts

TestGame::ScriptRun TestGame::Run(std::string_view script) {
    std::ostringstream out, err;
    ScenarioRunner runner(driver_, out, err);
    ScriptRun run;
    // The outcome does not pass through Check: a failing script fails the test only if the caller
    // tests exitCode.
    run.exitCode = runner.Run(script, "test script");
    std::istringstream lines(out.str());
    // Output "a\nb\n" gives two lines, with no empty one for the final newline.
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    run.errors = err.str();
    return run;
}

}  // namespace ms
