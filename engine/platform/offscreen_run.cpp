#include "engine/platform/offscreen_run.hpp"

#include <ostream>

#include "engine/core/game.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/screenshot.hpp"
#include "engine/platform/window_loop.hpp"
#include "engine/render/renderer.hpp"

namespace ms {

int RunOffscreen(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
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
    game.SetRenderer([&](Game& g) { renderer->Render(g, width, height); });

    RunLength length{options.game.frames, options.game.seconds};
    if (!length.frames && !length.seconds) length.seconds = kDefaultHeadlessSeconds;
    const double start = game.time().unscaledTime;
    long frames = 0;
    do {
        game.Frame(options.game.stepSeconds, true);
        ++frames;
    } while (!length.Over(frames, game.time().unscaledTime - start));

    int code = kScenarioPassed;
    if (options.screenshot && !WritePng(context->Read(), *options.screenshot, error)) {
        err << "mechshift: screenshot: " << error << '\n';
        code = 1;
    }
    PrintPlaySummary(game, options, out);
    return code;
}

}  // namespace ms
