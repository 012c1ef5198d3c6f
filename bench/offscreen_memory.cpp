// The mission scene drawn offscreen for a while, with its memory (resident set
// size) printed once a minute, so a long run shows whether memory holds.
//
//   offscreen_memory [--minutes N] [--width W --height H] [--unfinished]
//
// Each line: {"minute":M,"frames":F,"rss_kb":K}. --unfinished leaves frames
// unfinished (no flush or wait after each), as the offscreen run once did.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "bench/support/resident_memory.hpp"
#include "bench/support/mission_in_play.hpp"
#include "engine/content/content.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/render/renderer.hpp"
#include "game/game_types.hpp"

// Draws the mission through a renderer callback and samples resident memory against the wall
// clock. The context must exist before the renderer, and the mission must be in play before the
// clock starts. Bad arguments return 2, a failed setup 1.
int main(int argc, char** argv) {
    double minutes = 20;
    int width = 1280, height = 720;
    bool finishFrames = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, falls through to the usage message.
        if (arg == "--minutes" && i + 1 < argc) {
            minutes = std::atof(argv[++i]);
        } else if (arg == "--width" && i + 1 < argc) {
            width = std::atoi(argv[++i]);
        } else if (arg == "--height" && i + 1 < argc) {
            height = std::atoi(argv[++i]);
        } else if (arg == "--unfinished") {
            finishFrames = false;
        } else {
            std::cerr << "usage: offscreen_memory [--minutes N] [--width W --height H] [--unfinished]\n";
            return 2;
        }
    }

    ms::RegisterGameTypes(ms::Registry::Instance());
    std::string error;
    auto context = ms::OffscreenContext::Create(width, height, error);
    std::unique_ptr<ms::Renderer> renderer;
    // Skipped without a context, so the one null check below covers both failures.
    if (context) renderer = ms::Renderer::Create({ms::DefaultContentDir()}, error);
    if (!renderer) {
        std::cerr << "offscreen_memory: " << error << '\n';
        return 1;
    }
    // Declared after the context and renderer, so it is destroyed before them; its render callback
    // holds references to both.
    ms::Game game;
    game.log().SetEcho(false);
    ms::InstallContent(game, ms::DefaultContentDir());
    game.SetRenderer([&](ms::Game& g) {
        renderer->Render(g, width, height);
        if (finishFrames) context->EndFrame();
    });
    ms::ScenarioDriver driver(game);
    driver.SetRendering([](const std::string&, std::string&) { return true; });
    if (!ms::StartMissionInPlay(driver)) return 1;

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    long frames = 0;
    int minute = 0;
    std::printf("{\"minute\":0,\"frames\":0,\"rss_kb\":%ld}\n", ms::ResidentKb());
    std::fflush(stdout);
    // Only whole minutes are counted, so a fraction rounds up: with 2.5 the loop still runs at
    // minute 2 and stops at 3.
    while (minute < minutes) {
        driver.Frames(1);
        ++frames;
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        // Measured from the start, not from the last line, so late frames don't add up to drift.
        // For minute 0 the mark is 60 s, then 120 s.
        if (elapsed >= 60.0 * (minute + 1)) {
            ++minute;
            std::printf("{\"minute\":%d,\"frames\":%ld,\"rss_kb\":%ld}\n", minute, frames, ms::ResidentKb());
            // Flushed so that each reading shows at once even when the output goes to a pipe or
            // file.
            std::fflush(stdout);
        }
    }
    return 0;
}
