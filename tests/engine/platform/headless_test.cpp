// The real executable: exit codes, stdout holding JSON lines only, and a
// progress store that outlives the run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/testing/temp_dir.hpp"

namespace ms::scenario_test {
namespace {

struct Outcome {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout
    std::string errors;              // stderr
};

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Outcome RunMechshift(const TempDir& dir, const std::string& arguments) {
    const auto out = dir.path() / "stdout.txt";
    const auto err = dir.path() / "stderr.txt";
    std::string command = Quote(MECHSHIFT_BINARY) + " " + arguments + " >" + Quote(out) + " 2>" + Quote(err);
    int status = std::system(command.c_str());
    Outcome outcome;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(ReadFile(out));
    for (std::string line; std::getline(lines, line);) outcome.lines.push_back(line);
    outcome.errors = ReadFile(err);
    return outcome;
}

std::string Headless(const TempDir& dir) { return "--headless --data-dir " + Quote(dir.path() / "data"); }

TEST(ScenarioExecutable, StoredKeysOutliveTheRun) {
    TempDir dir;
    auto write = dir.Write("write.scn", "set Score 7\nsets Name Ada Lovelace\n");
    auto read = dir.Write("read.scn", "expect key Score == 7\nexpect keys Name == Ada Lovelace\n");

    auto first = RunMechshift(dir, Headless(dir) + " --fresh --script " + Quote(write));
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    auto second = RunMechshift(dir, Headless(dir) + " --script " + Quote(read));
    EXPECT_EQ(second.exitCode, 0) << second.errors;
    // --fresh starts over.
    auto third = RunMechshift(dir, Headless(dir) + " --fresh --script " + Quote(read));
    EXPECT_EQ(third.exitCode, 1) << third.errors;
    EXPECT_NE(third.errors.find("read.scn:1:"), std::string::npos) << third.errors;
}

TEST(ScenarioExecutable, ExitsWithTheScriptsCodeAndPrintsOnlyJson) {
    struct Case {
        const char* script;
        int exitCode;
        std::size_t lines;
    };
    for (const Case& c : {
             Case{"print scene\nprint key Score\n", 0, 2},
             Case{"print scene\nexpect scene == Elsewhere\nprint scene\n", 1, 1},
             Case{"print scene\njump\n", 2, 0},  // a bad line stops the script before it starts
         }) {
        TempDir dir;
        auto script = dir.Write("case.scn", c.script);
        auto run = RunMechshift(dir, Headless(dir) + " --fresh --script " + Quote(script));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.errors;
        ASSERT_EQ(run.lines.size(), c.lines) << c.script;
        for (const std::string& line : run.lines) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            EXPECT_TRUE(json.is_object()) << line;
        }
        if (c.lines > 0) {
            EXPECT_EQ(nlohmann::json::parse(run.lines[0])["value"], "Demo");
        }
    }
}

TEST(ScenarioExecutable, RunsTheDocumentedExample) {
    TempDir dir;
    auto run = RunMechshift(dir, Headless(dir) + " --fresh --script " +
                                     Quote(std::filesystem::path(MECHSHIFT_SOURCE_DIR) / "docs" / "example.scn"));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST(ScenarioExecutable, APlainRunEndsWithASummary) {
    TempDir dir;
    // Without --headless and without a display the game says so and runs headless.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    auto run = RunMechshift(dir, "--frames 10 --fresh --data-dir " + Quote(dir.path() / "data"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("no display"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("running headless"), std::string::npos) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    auto summary = nlohmann::json::parse(run.lines[0]);
    EXPECT_EQ(summary["what"], "summary");
    EXPECT_EQ(summary["value"]["scene"], "Demo");
    EXPECT_GE(summary["value"]["frames"].get<int>(), 10);
    EXPECT_GT(summary["value"]["objects"].get<int>(), 0);
}

TEST(ScenarioExecutable, ABadCommandLineExitsWithTwo) {
    TempDir dir;
    for (const char* arguments : {"--step 0", "--script /no/such/file.scn", "--set no-equals-sign", "--bogus"}) {
        auto run = RunMechshift(dir, Headless(dir) + " --frames 1 " + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << ": " << run.errors;
    }
    EXPECT_EQ(RunMechshift(dir, "--help").exitCode, 0);
}

}  // namespace
}  // namespace ms::scenario_test
