// The mechshift executable: the game in a window, the game drawn offscreen,
// or a headless run with a scenario script.
#include <iostream>

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/autoplay/AutoplayRun.hpp"
#include "engine/content/content.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/platform/headless.hpp"
#include "engine/platform/offscreen_run.hpp"
#include "engine/platform/window.hpp"
#include "engine/platform/window_loop.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/autoplay/Campaign.hpp"
#include "game/autoplay/MissionReport.hpp"
#include "game/game_types.hpp"

// Reads the command line into one set of options, then picks the way to run in a fixed order:
// autoplay, offscreen, headless, window, and last a fallback when no window opens. The first that
// applies supplies the exit code, so the order of the branches matters.
int main(int argc, char** argv) {
    ms::RegisterGameTypes(ms::Registry::Instance());
    ms::PlayOptions play;
    // A reference into play, so values parsed through it reach the drawn runs, which take play, as
    // well as the headless run, which takes options.
    ms::HeadlessOptions& options = play.game;
    // Both folders are set before the options are added, because capture_default_str takes the
    // value of that moment for the help text.
    options.contentDir = ms::DefaultContentDir();
    options.dataDir = ms::DefaultDataDir();
    bool headless = false;
    bool offscreen = false;
    std::string script;
    std::string screenshot;

    CLI::App app{"mechshift: a 3D action game for phones.\n"
                 "Opens a window when a display is available, else runs headless.\n"
                 "Headless runs print JSON lines on stdout and the log on stderr."};
    app.add_flag("--headless", headless, "Run without a window, at a fixed step per frame");
    app.add_flag("--offscreen", offscreen, "Draw every frame without a window or display (EGL), at a fixed step");
    app.add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Folder of the progress store")->capture_default_str();
    app.add_flag("--fresh", options.fresh, "Start from an empty progress store (deletes the one in --data-dir)");
    // Each --set takes exactly one value and repeats add up: --set a=1 --set b=2 gives two
    // entries. Without expected(1) a vector option would also swallow the arguments that follow
    // it.
    app.add_option("--set", options.settings, "Override a setting, key=value (repeatable)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // Ranges of --frames, --seconds and --step, and what --script may be, are checked by CheckOptions.
    app.add_option("--frames", options.frames, "Run this many frames (after the script, if any)");
    app.add_option("--seconds", options.seconds, "Run this many real seconds (after the script, if any)");
    app.add_option("--step", options.stepSeconds, "Real seconds per frame (headless and offscreen)")
        ->capture_default_str();
    app.add_option("--script", script, "Scenario script to run headless, or drawn with --offscreen (see docs/scenarios.md)");
    app.add_option("--content", options.contentDir, "Content folder (scenes, prefabs, settings)")
        ->capture_default_str();
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file (window and offscreen runs)");
    app.add_option("--width", play.width, "Window or offscreen width in pixels")
        ->check(CLI::Range(16, 8192))
        ->capture_default_str();
    app.add_option("--height", play.height, "Window or offscreen height in pixels")
        ->check(CLI::Range(16, 8192))
        ->capture_default_str();
    std::string autoplay;
    int robot = 0;
    app.add_option("--autoplay", autoplay,
                   "Let the bot play these levels (7, 1-40, 1,3,10-12): in a window, --headless or --offscreen");
    app.add_option("--robot", robot, "The robot the bot plays with (--autoplay)")->capture_default_str();
    // get_option throws for a name that was not added, so these exclusions come after all the
    // options. Giving both of a pair is then a parse error, reported below.
    app.get_option("--headless")->excludes(app.get_option("--offscreen"));
    app.get_option("--autoplay")->excludes(app.get_option("--script"));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is a ParseError with exit code 0; a bad command line exits 2, as a broken script does.
        if (e.get_exit_code() == 0) return app.exit(e);
        // The message quotes the argument: never echo its control bytes to the terminal.
        std::cerr << "mechshift: " << ms::PrintableText(e.what()) << "\nRun with --help for more information.\n";
        return ms::kScenarioScriptError;
    }
    // An empty string counts as not given, so the optional stays unset and the tests on it further
    // down see no script or screenshot.
    if (!script.empty()) options.script = script;
    if (!screenshot.empty()) play.screenshot = screenshot;
    // Runs after the script has been copied in, since the script is among the things it checks.
    if (std::string error; !ms::CheckOptions(options, error)) {
        std::cerr << "mechshift: " << error << '\n';
        return ms::kScenarioScriptError;
    }

    // Comes before the offscreen and headless branches because --autoplay combines with those
    // flags, which would otherwise start an ordinary run and ignore the levels.
    if (!autoplay.empty()) {
        std::vector<int> levels;
        if (std::string error; !ms::ParseLevelList(autoplay, ms::Campaign::kLevels, levels, error)) {
            std::cerr << "mechshift: --autoplay " << ms::PrintableText(error) << '\n';
            return ms::kScenarioScriptError;
        }
        // In a window when one can open and neither --headless nor --offscreen says otherwise.
        const ms::AutoplayView view = offscreen                                ? ms::AutoplayView::Offscreen
                                      : headless || !ms::DisplayAvailable() ? ms::AutoplayView::Headless
                                                                            : ms::AutoplayView::Window;
        // The bar is drawn only when stderr is a terminal, as its redraws would pile up in a
        // redirected log. If the window fails to open here, the run ends with an error and does
        // not fall back as the plain game does below.
        return ms::RunAutoplay(play, view, levels, robot, isatty(STDERR_FILENO) != 0, std::cout, std::cerr);
    }
    // Tested before the script, so that a script given with --offscreen is drawn.
    if (offscreen) return ms::RunOffscreen(play, std::cout, std::cerr);
    // A script without --offscreen runs headless even when a display is available.
    if (headless || options.script) {
        if (play.screenshot) std::cerr << "mechshift: headless runs draw nothing; --screenshot is ignored\n";
        return ms::RunHeadless(options, std::cout, std::cerr);
    }
    if (ms::DisplayAvailable()) {
        int code = ms::RunWindowed(play, std::cout, std::cerr);
        // Only kNoWindow leads on to the fallback; any other code is the result of a windowed run
        // that took place.
        if (code != ms::kNoWindow) return code;
        // Left without a newline, as is the message for a missing display: the fallback chosen
        // below finishes the line, for example "no window could open; running headless".
        std::cerr << "mechshift: no window could open";
    } else {
        std::cerr << "mechshift: no display ($DISPLAY, $WAYLAND_DISPLAY)";
    }
    // A picture can still be drawn without a display.
    if (play.screenshot) {
        std::cerr << "; drawing offscreen\n";
        return ms::RunOffscreen(play, std::cout, std::cerr);
    }
    std::cerr << "; running headless\n";
    return ms::RunHeadless(options, std::cout, std::cerr);
}
