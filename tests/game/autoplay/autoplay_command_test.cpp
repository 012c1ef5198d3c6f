// `mechshift --autoplay`: a JSON line per mission and one for the campaign on
// stdout, the table on stderr, the exit code saying whether every mission was
// won, and bad command lines refused before anything is played.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/temp_dir.hpp"

namespace ms {
namespace {

// Runs the built program as a child process and checks only what a caller of the command line can
// see. Autoplay builds a shell command from a test's argument string, sends both output streams to
// files in the test's temporary directory, and gathers them with the exit code into this struct.
// One test follows a campaign that succeeds, the other a set of command lines that must be
// refused.
struct AutoplayRun {
    int exitCode = -1;
    std::vector<nlohmann::json> lines;  // stdout, each a JSON object
    std::string errors;
};

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// `arguments` goes in unquoted, so the shell splits it into separate words; only the paths are
// quoted.
AutoplayRun Autoplay(const TempDir& dir, const std::string& arguments) {
    const auto out = dir.path() / "stdout.txt";
    const auto err = dir.path() / "stderr.txt";
    const std::string command = Quote(MECHSHIFT_BINARY) + " --headless --fresh --data-dir " +
                                Quote(dir.path() / "data") + " " + arguments + " >" + Quote(out) + " 2>" + Quote(err);
    // Blocks until the program ends, so both files are complete when they are read below.
    const int status = std::system(command.c_str());
    AutoplayRun run;
    // A shell that did not exit normally gives -1, which matches neither code the tests expect.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream lines(out);
    // parse throws on a line that is not JSON, so stray text on stdout fails the test.
    for (std::string line; std::getline(lines, line);) run.lines.push_back(nlohmann::json::parse(line));
    std::ifstream errors(err);
    std::ostringstream text;
    text << errors.rdbuf();
    run.errors = text.str();
    return run;
}

TEST(AutoplayCommand, PlaysTheLevelsAndReportsEach) {
    TempDir dir;
    const AutoplayRun run = Autoplay(dir, "--autoplay 2,7-8 --robot 1");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Three missions (2, then 7-8 as 7 and 8) plus the campaign line; asserted because the
    // indexing below needs all four.
    ASSERT_EQ(run.lines.size(), 4u) << run.errors;
    const int levels[] = {2, 7, 8};
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& mission = run.lines[i];
        EXPECT_EQ(mission["what"], "mission");
        EXPECT_EQ(mission["level"], levels[i]);
        EXPECT_EQ(mission["robot"], 1);
        EXPECT_EQ(mission["won"], true) << mission.dump();
        EXPECT_EQ(mission["progress"], mission["target"]);
    }
    EXPECT_EQ(run.lines[3]["what"], "campaign");
    EXPECT_EQ(run.lines[3]["missions"], 3);
    EXPECT_EQ(run.lines[3]["won"], 3);
    EXPECT_NE(run.errors.find("won 3 of 3 missions"), std::string::npos) << run.errors;
}

TEST(AutoplayCommand, RefusesWhatItCannotPlay) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    for (const Case& c : {Case{"--autoplay 0", "outside levels 1 to 40"}, Case{"--autoplay 1-x", "not a level"},
                          Case{"--autoplay 3 --robot 4", "expected a robot from 0 to 3"},
                          Case{"--autoplay 3 --script /dev/null", "excludes"}}) {
        SCOPED_TRACE(c.arguments);
        // A new directory for each case, so no case reads another's output.
        TempDir dir;
        const AutoplayRun run = Autoplay(dir, c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
}

}  // namespace
}  // namespace ms
