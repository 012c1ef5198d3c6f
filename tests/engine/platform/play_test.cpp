// The executable drawing the game: offscreen without any display, and in a
// real window under a virtual X server; both end with a screenshot and the
// summary line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/testing/temp_dir.hpp"

namespace ms {
namespace {

// Runs the game binary where it has to draw, and checks the picture files as well as the exit code
// and output. Each test picks its display through a command prefix: env -u takes the display
// variables away, xvfb-run supplies a virtual screen. Mechshift builds and runs the command with a
// fresh store, PngSize reads the picture's size from its header, and ExpectSummaryWithScreenshot
// checks that the summary on stdout names the same file.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// A file that is missing reads as empty, which PngSize then reports as 0 x 0.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The prefix is put straight before the quoted binary, so it has to be empty or end in a space.
// Both streams go to files that the next call in the same TempDir overwrites.
Outcome Mechshift(const TempDir& dir, const std::string& prefix, const std::string& arguments) {
    const auto out = dir.path() / "out.txt", err = dir.path() / "err.txt";
    const std::string command = prefix + Quote(MECHSHIFT_BINARY) + " --fresh --data-dir " + Quote(dir.path() / "data") +
                                " " + arguments + " >" + Quote(out) + " 2>" + Quote(err);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out), Read(err)};
}

// Width and height from a PNG file's header, or 0 x 0 if it is no PNG.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    const std::string bytes = Read(file);
    // A PNG starts with an 8-byte signature, then the header chunk's length and type at 8 to 15,
    // the width at 16 and the height at 20. Both numbers are thus complete at 24 bytes, and the
    // check keeps word() inside the string.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        int v = 0;
        // PNG numbers put the high byte first: 320 is stored as 00 00 01 40, which gives 1 << 8 |
        // 0x40. Without the cast a byte such as 0xC8 (200) could be sign-extended and set all the
        // higher bits.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {word(16), word(20)};
}

void ExpectSummaryWithScreenshot(const Outcome& run, const std::filesystem::path& shot) {
    // The whole of stdout is parsed as one document, so a second line of output would fail here
    // too.
    auto summary = nlohmann::json::parse(run.out, nullptr, false);
    // The ASSERT leaves this helper but not the calling test.
    ASSERT_TRUE(summary.is_object()) << run.out;
    EXPECT_EQ(summary["what"], "summary");
    EXPECT_EQ(summary["value"]["scene"], "MainMenu");
    EXPECT_EQ(summary["value"]["screenshot"], shot.string());
}

TEST(PlayExecutable, AnOffscreenRunSavesAScreenshotOfTheAskedSize) {
    TempDir dir;
    // The test does not create the shots folder, so the run has to do so before it can save.
    const auto shot = dir.path() / "shots" / "demo.png";
    Outcome run = Mechshift(dir, "env -u DISPLAY -u WAYLAND_DISPLAY ",
                        "--offscreen --frames 3 --width 320 --height 200 --screenshot " + Quote(shot));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PngSize(shot), std::make_pair(320, 200));
    ExpectSummaryWithScreenshot(run, shot);
}

TEST(PlayExecutable, WithoutADisplayAScreenshotIsDrawnOffscreen) {
    TempDir dir;
    const auto shot = dir.path() / "plain.png";
    Outcome run = Mechshift(dir, "env -u DISPLAY -u WAYLAND_DISPLAY ", "--seconds 0.1 --screenshot " + Quote(shot));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("drawing offscreen"), std::string::npos) << run.err;
    // No size was asked for, so this is the default one.
    EXPECT_EQ(PngSize(shot), std::make_pair(1280, 720));
}

TEST(PlayExecutable, AWindowRunUnderAVirtualDisplayShowsFramesAndSavesTheLast) {
    // Where the tool is missing the test is skipped, not failed.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed (package xvfb)";
    TempDir dir;
    const auto shot = dir.path() / "window.png";
    // The X server's GL driver is loaded and unloaded at run time; what it keeps is not ours to free.
    Outcome run = Mechshift(dir, "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 800x600x24' ",
                        "--frames 5 --width 400 --height 240 --set platform.keep_awake=false --screenshot " + Quote(shot));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("running headless"), std::string::npos) << run.err;
    // The picture has the size asked for the window, not the 800x600 of the virtual screen.
    EXPECT_EQ(PngSize(shot), std::make_pair(400, 240));
    ExpectSummaryWithScreenshot(run, shot);
}

TEST(PlayExecutable, AnOffscreenScriptSavesPicturesWhereItsStepsSayAndHeadlessOnlyNotesThem) {
    TempDir dir;
    const auto before = dir.path() / "before.png", after = dir.path() / "after.png";
    // The first picture is taken before the button is pressed, the second after the script has
    // seen the counter at 1.
    const auto script = dir.Write("shots.scn", "scene Demo\nscreenshot " + before.string() + "\npress PlayButton\n"
                                               "expect text Counter == 1\nscreenshot " + after.string() + "\n");
    Outcome drawn = Mechshift(dir, "env -u DISPLAY -u WAYLAND_DISPLAY ",
                              "--offscreen --width 320 --height 200 --script " + Quote(script));
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    EXPECT_EQ(PngSize(before), std::make_pair(320, 200));
    EXPECT_EQ(PngSize(after), std::make_pair(320, 200));
    EXPECT_NE(Read(before), Read(after));  // the counter changed between them

    // The drawn run left this file behind. It has to go first, or the check below could not tell
    // whether the headless run wrote it.
    std::filesystem::remove(before);
    Outcome headless = Mechshift(dir, "", "--headless --script " + Quote(script));
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    EXPECT_FALSE(std::filesystem::exists(before));
    EXPECT_NE(headless.err.find("no picture"), std::string::npos) << headless.err;
}

TEST(PlayExecutable, HeadlessAndOffscreenExcludeEachOther) {
    TempDir dir;
    // Neither flag wins over the other; the pair is refused with the code for a bad command line.
    EXPECT_EQ(Mechshift(dir, "", "--headless --offscreen --frames 1").exitCode, 2);
}

}  // namespace
}  // namespace ms
