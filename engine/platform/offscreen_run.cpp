/*
 * Plays the game with each frame drawn offscreen and returns the process exit code. The context is
 * created first, then the renderer, then the game, whose render callback draws and ends each
 * frame. Frames come either from a script, with any extra length after it, or from a plain loop. A
 * final screenshot and the summary close a run that was not cut short by an error.
 */
#include "engine/platform/offscreen_run.hpp"

#include <ostream>

#include "engine/core/game.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/scenario.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/platform/screenshot.hpp"
#include "engine/platform/window_loop.hpp"
#include "engine/render/renderer.hpp"

namespace ms {

int RunOffscreen(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    // Locals are destroyed in reverse order: keeping context, renderer and game in this sequence
    // means the GL context outlives the renderer, and both outlive the callback that captures them
    // by reference.
    std::unique_ptr<OffscreenContext> context = OffscreenContext::Create(options.width, options.height, error);
    if (!context) {
        err << "mechshift: offscreen rendering: " << error << '\n';
        return kScenarioScriptError;
    }
    RendererOptions rendererOptions;
    rendererOptions.contentDir = options.game.contentDir;
    std::unique_ptr<Renderer> renderer = Renderer::Create(rendererOptions, error);
    if (!renderer) {
        err << "mechshift: renderer: " << error << '\n';
        return kScenarioScriptError;
    }
    Game game;
    if (!PrepareGame(game, options.game, err)) return kScenarioScriptError;
    const int width = options.width, height = options.height;
    game.SetRenderer([&](Game& g) {
        renderer->Render(g, width, height);
        context->EndFrame();
    });

    int code = kScenarioPassed;
    if (options.game.script) {
        // The script's frames are drawn, and its screenshot steps save them.
        ScenarioDriver driver(game, options.game.stepSeconds);
        // Screenshots read back what the framebuffer holds at that moment, which is the last frame
        // drawn.
        driver.SetRendering([&](const std::string& file, std::string& why) { return WritePng(context->Read(), file, why); });
        ScenarioRunner runner(driver, out, err);
        code = runner.RunFile(*options.game.script);
        // A failed script skips the extra length, the final screenshot and the summary.
        if (code != kScenarioPassed) return code;
        if (options.game.frames) driver.Frames(static_cast<int>(*options.game.frames));
        if (options.game.seconds) driver.Real(*options.game.seconds);
    } else {
        RunLength length{options.game.frames, options.game.seconds};
        if (!length.frames && !length.seconds) length.seconds = kDefaultHeadlessSeconds;
        // Elapsed time is counted from here, so time already on the game's clock does not shorten
        // the run.
        const double start = game.time().unscaledTime;
        long frames = 0;
        // The length is tested after the frame, so even --frames 0 draws once and the screenshot
        // has a picture.
        do {
            game.Frame(options.game.stepSeconds, true);
            ++frames;
        } while (!length.Over(frames, game.time().unscaledTime - start));
    }

    // A failed screenshot changes the exit code, but the summary is still printed.
    if (options.screenshot && !WritePng(context->Read(), *options.screenshot, error)) {
        err << "mechshift: screenshot: " << error << '\n';
        code = 1;
    }
    PrintPlaySummary(game, options, out);
    return code;
}

}  // namespace ms
