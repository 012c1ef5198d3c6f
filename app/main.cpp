// The mechshift executable: the game, or a headless run with a scenario script.
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/content/content.hpp"
#include "engine/platform/headless.hpp"
#include "engine/store/sqlite_store.hpp"

int main(int argc, char** argv) {
    ms::HeadlessOptions options;
    options.contentDir = ms::DefaultContentDir();
    options.dataDir = ms::DefaultDataDir();
    bool headless = false;
    std::string script;

    CLI::App app{"mechshift: a 3D action game for phones.\n"
                 "Headless runs print JSON lines on stdout and the log on stderr."};
    app.add_flag("--headless", headless, "Run without a window, at a fixed step per frame");
    app.add_option("--scene", options.scene, "Scene to start in")->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Folder of the progress store")->capture_default_str();
    app.add_flag("--fresh", options.fresh, "Start from an empty progress store (deletes the one in --data-dir)");
    app.add_option("--set", options.settings, "Override a setting, key=value (repeatable)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--frames", options.frames, "Run this many frames (after the script, if any)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", options.seconds, "Run this many real seconds (after the script, if any)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--step", options.stepSeconds, "Real seconds per frame")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--script", script, "Scenario script to run (see docs/scenarios.md)")->check(CLI::ExistingFile);
    app.add_option("--content", options.contentDir, "Content folder (scenes, prefabs, settings)")
        ->capture_default_str();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is a ParseError with exit code 0; a bad command line exits 2, as a broken script does.
        return app.exit(e) == 0 ? 0 : ms::kScenarioScriptError;
    }
    if (!script.empty()) options.script = script;
    if (!headless) std::cerr << "mechshift: the window build is not available yet; running headless\n";
    return ms::RunHeadless(options, std::cout, std::cerr);
}
