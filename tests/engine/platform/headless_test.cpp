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

// Runs the built game binary through the shell and checks what a caller can see: exit code, stdout
// lines and stderr text. Each test makes a TempDir, writes its scripts there, and hands a command
// line to RunMechshift, which sends both output streams to files and reads them back into an
// Outcome. Runs that name the same data folder share one progress store, so the order of runs
// within a test matters unless --fresh is passed. Exit code 0 stands for success, 1 for a failed
// expectation and 2 for refused input.
struct Outcome {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout
    std::string errors;              // stderr
};

// Single quotes make the shell take the path as one word, spaces included. This holds for paths
// that have no single quote of their own.
std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// A file that cannot be opened reads as an empty string, so a missing file shows up in the checks
// on its content.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The arguments go to the shell as they are: callers quote their paths, and may use shell syntax
// such as $(printf ...) to build odd bytes. Each call overwrites stdout.txt and stderr.txt, so
// copy what is needed from the Outcome and not from the files when a test runs the game twice.
Outcome RunMechshift(const TempDir& dir, const std::string& arguments) {
    const auto out = dir.path() / "stdout.txt";
    const auto err = dir.path() / "stderr.txt";
    std::string command = Quote(MECHSHIFT_BINARY) + " " + arguments + " >" + Quote(out) + " 2>" + Quote(err);
    int status = std::system(command.c_str());
    Outcome outcome;
    // std::system returns a wait status, not an exit code. Anything but a normal exit becomes -1,
    // which no test expects.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(ReadFile(out));
    // The newline that ends the output adds no entry, but a blank line in between would, and would
    // then fail the line counts.
    for (std::string line; std::getline(lines, line);) outcome.lines.push_back(line);
    outcome.errors = ReadFile(err);
    return outcome;
}

// The folder depends on the TempDir alone, so repeated calls in one test reach the same store.
std::string Headless(const TempDir& dir) { return "--headless --data-dir " + Quote(dir.path() / "data"); }

TEST(ScenarioExecutable, StoredKeysOutliveTheRun) {
    TempDir dir;
    // The name has a space and no quotes: sets takes the rest of the line as its text.
    auto write = dir.Write("write.scn", "set Score 7\nsets Name Ada Lovelace\n");
    auto read = dir.Write("read.scn", "expect key Score == 7\nexpect keys Name == Ada Lovelace\n");

    auto first = RunMechshift(dir, Headless(dir) + " --fresh --script " + Quote(write));
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    // No --fresh here: this process has to find the keys that the first one stored.
    auto second = RunMechshift(dir, Headless(dir) + " --script " + Quote(read));
    EXPECT_EQ(second.exitCode, 0) << second.errors;
    // --fresh starts over.
    auto third = RunMechshift(dir, Headless(dir) + " --fresh --script " + Quote(read));
    EXPECT_EQ(third.exitCode, 1) << third.errors;
    // With the store emptied, Score is no longer 7, so the script already fails on its first line.
    EXPECT_NE(third.errors.find("read.scn:1:"), std::string::npos) << third.errors;
}

TEST(ScenarioExecutable, ExitsWithTheScriptsCodeAndPrintsOnlyJson) {
    struct Case {
        const char* script;
        int exitCode;
        std::size_t lines;
    };
    // In the second case the first print writes its line, the expectation fails, and the last
    // print is not reached: exit code 1 and one line. In the third the good first line prints
    // nothing either, hence zero.
    for (const Case& c : {
             Case{"print scene\nprint key Score\n", 0, 2},
             Case{"print scene\nexpect scene == Elsewhere\nprint scene\n", 1, 1},
             Case{"print scene\njump\n", 2, 0},  // a bad line stops the script before it starts
         }) {
        TempDir dir;
        auto script = dir.Write("case.scn", c.script);
        auto run = RunMechshift(dir, Headless(dir) + " --fresh --script " + Quote(script));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.errors;
        // This has to be an ASSERT, since run.lines[0] is read below on the strength of the count.
        ASSERT_EQ(run.lines.size(), c.lines) << c.script;
        for (const std::string& line : run.lines) {
            // With exceptions off, bad JSON gives a discarded value that is no object, so the
            // check fails with the line shown instead of throwing.
            auto json = nlohmann::json::parse(line, nullptr, false);
            EXPECT_TRUE(json.is_object()) << line;
        }
        if (c.lines > 0) {
            EXPECT_EQ(nlohmann::json::parse(run.lines[0])["value"], "MainMenu");
        }
    }
}

TEST(ScenarioExecutable, RunsTheDocumentedExample) {
    TempDir dir;
    // Taken from the source tree, so a change to the script language that breaks the documented
    // example fails here.
    auto run = RunMechshift(dir, Headless(dir) + " --fresh --script " +
                                     Quote(std::filesystem::path(MECHSHIFT_SOURCE_DIR) / "docs" / "example.scn"));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST(ScenarioExecutable, APlainRunEndsWithASummary) {
    TempDir dir;
    // Without --headless and without a display the game says so and runs headless.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // The child inherits the environment changed above. The data folder is spelled out because
    // Headless() would add the very flag this test leaves out.
    auto run = RunMechshift(dir, "--frames 10 --fresh --data-dir " + Quote(dir.path() / "data"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("no display"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("running headless"), std::string::npos) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    auto summary = nlohmann::json::parse(run.lines[0]);
    EXPECT_EQ(summary["what"], "summary");
    EXPECT_EQ(summary["value"]["scene"], "MainMenu");
    EXPECT_GE(summary["value"]["frames"].get<int>(), 10);
    EXPECT_GT(summary["value"]["objects"].get<int>(), 0);
}

TEST(ScenarioExecutable, ABadCommandLineExitsWithTwo) {
    TempDir dir;
    // The rest of each command line is valid, so exit code 2 can be put down to the one argument
    // under test.
    for (const char* arguments : {"--step 0", "--script /no/such/file.scn", "--set no-equals-sign", "--bogus"}) {
        auto run = RunMechshift(dir, Headless(dir) + " --frames 1 " + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << ": " << run.errors;
    }
    EXPECT_EQ(RunMechshift(dir, "--help").exitCode, 0);
}

TEST(ScenarioExecutable, RefusesNumbersNamesAndFilesPastTheLimits) {
    TempDir dir;
    auto script = dir.Write("ok.scn", "print scene\n");
    // 8 << 20 is 8388608 bytes, exactly 8 MiB; the added one makes this the smallest file over the
    // limit.
    auto big = dir.Write("big.scn", std::string((std::size_t{8} << 20) + 1, '#'));
    // A folder with a script's name exists, so it must be told apart from a missing file.
    std::filesystem::create_directories(dir.path() / "folder.scn");
    struct Case {
        std::string arguments;
        std::string message;
    };
    const std::string data = " --data-dir " + Quote(dir.path() / "data");
    // Most rows break one range or rule. The row with --seconds 1000 and --step 1e-9 passes both
    // ranges, yet 1000 / 1e-9 is 10^12 frames, past the limit of 10^9. In the printf rows the
    // shell produces a real escape byte, while the expected message holds the four visible
    // characters \x1b.
    const Case cases[] = {
        // 2^32 + 1 and 2^31 once wrapped round to 1 and to none.
        {"--frames 4294967297", "--frames 4294967297: expected a whole number from 0 to 1000000000"},
        {"--frames 2147483648", "--frames 2147483648: expected a whole number from 0 to 1000000000"},
        {"--frames -1", "--frames -1: expected a whole number"},
        {"--frames 1.5", "--frames"},
        {"--step nan", "--step nan: expected a number of seconds above 0, at most 10"},
        {"--step inf", "--step inf: expected"},
        {"--step -0.1", "--step -0.1: expected"},
        {"--step 11", "--step 11: expected"},
        {"--seconds nan", "--seconds nan: expected a number of seconds from 0 to 1e+07"},
        {"--seconds inf", "--seconds inf: expected"},
        {"--seconds -1", "--seconds -1: expected"},
        {"--seconds 1000 --step 1e-9", "more than 1000000000 frames"},
        {"--script /dev/zero", "--script /dev/zero: not a regular file"},
        {"--script " + Quote(dir.path() / "folder.scn"), "folder.scn: not a regular file"},
        {"--script " + Quote(big), "big.scn: larger than 8 MiB"},
        {"--script " + Quote(dir.path() / "none.scn"), "none.scn: no such file"},
        {"--scene ../../x", "--scene \"../../x\": expected a scene name"},
        {"--scene scenes/Demo", "--scene \"scenes/Demo\": expected a scene name"},
        {"--scene \"$(printf 'Demo\\033[2J')\"", "--scene \"Demo\\x1b[2J\": expected a scene name"},
        {"--frames \"$(printf '\\033[2J')\"", "\\x1b[2J"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        auto run = RunMechshift(dir, "--headless" + data + " " + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find('\x1b'), std::string::npos) << "control bytes reach the terminal";
        EXPECT_TRUE(run.lines.empty()) << "nothing ran";
    }
    // An empty data folder name would put the store in the current folder.
    auto run = RunMechshift(dir, "--headless --frames 1 --data-dir ''");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("--data-dir: expected a folder, got an empty name"), std::string::npos) << run.errors;
    // The limits leave ordinary runs alone.
    run = RunMechshift(dir, "--headless" + data + " --frames 0 --step 10 --seconds 0 --script " + Quote(script));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The line comes from print scene: --frames 0 does not keep the script from running, and a
    // script run adds no summary line.
    EXPECT_EQ(run.lines.size(), 1u);
}

TEST(ScenarioExecutable, ABinaryScriptIsReportedEscaped) {
    TempDir dir;
    // The length is given because the text holds a zero byte, where a plain literal would end.
    // "ELF" is a separate literal because E would otherwise be read as a further hex digit of
    // \x7f.
    auto script = dir.Write("binary.scn", std::string("\x7f" "ELF\x02\x01\x01\0\x1b]0;pwned\x07\xff\n", 20));
    auto run = RunMechshift(dir, Headless(dir) + " --script " + Quote(script));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("binary.scn:1: the line is not valid text: `\\x7fELF\\x02\\x01\\x01\\x00\\x1b]0;pwned\\x07\\xff`"),
              std::string::npos)
        << run.errors;
    // The cast keeps bytes from 0x80 up from turning negative and failing the comparison where
    // char is signed.
    for (char c : run.errors) EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)) << int(c);
}

TEST(ScenarioExecutable, FreshDeletesOnlyTheStoresOwnFiles) {
    for (const char* folderNamed : {"progress.db", "progress.db-wal", "progress.db-journal"}) {
        SCOPED_TRACE(folderNamed);
        TempDir dir;
        const auto data = dir.path() / "data";
        // A folder sits where --fresh expects one of the store's files, so deleting by name alone
        // would remove something that is not the store's.
        std::filesystem::create_directories(data / folderNamed);
        auto run = RunMechshift(dir, Headless(dir) + " --fresh --frames 1");
        EXPECT_NE(run.errors.find(std::string(folderNamed) + " is not a store file; nothing was deleted"), std::string::npos)
            << run.errors;
        EXPECT_TRUE(std::filesystem::is_directory(data / folderNamed));
    }
}

}  // namespace
}  // namespace ms::scenario_test
