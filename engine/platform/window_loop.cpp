/*
 * Runs the game in a window, one Frame call at a time. RunWindowed opens the window, creates the
 * renderer, prepares the game and calls Frame until it returns false. A frame goes from window
 * events through the router to the game, which draws through a callback; audio is updated next and
 * the buffers are swapped. Finish marks the run as over and may record a failed screenshot in the
 * exit code that RunWindowed returns.
 */
#include "engine/platform/window_loop.hpp"

#include <optional>
#include <ostream>

#include "engine/audio/audio_mixer.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/input/input_router.hpp"
#include "engine/platform/screen_awake.hpp"
#include "engine/platform/screenshot.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/readback.hpp"
#include "engine/render/renderer.hpp"

namespace ms {

namespace {
// Absorbs rounding in summed frame times: ten steps of 0.1 add up to just under 1 in double, and
// still count as one second.
constexpr double kTimeEpsilon = 1e-9;
}

bool RunLength::Over(long framesDone, double secondsDone) const {
    if (frames && framesDone >= *frames) return true;
    if (seconds && secondsDone + kTimeEpsilon >= *seconds) return true;
    return false;
}

// The seconds limit counts from the game's unscaled time at construction, not from zero.
FrameLoop::FrameLoop(Game& game, Window& window, Renderer& renderer, InputRouter& router, const PlayOptions& options)
    : game_(game), window_(window), renderer_(renderer), router_(router), options_(options),
      length_{options.game.frames, options.game.seconds}, last_(std::chrono::steady_clock::now()),
      startTime_(game.time().unscaledTime) {}

bool FrameLoop::Frame() {
    // A caller that keeps calling after the end does no more work and takes no second screenshot.
    if (over_) return false;
    window_.PollEvents();
    if (window_.closeRequested() || game_.quitRequested()) {
        Finish();
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    const double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;

    const int width = window_.framebufferWidth(), height = window_.framebufferHeight();
    router_.SetScreen({static_cast<float>(width), static_cast<float>(height)});
    router_.BeginFrame(static_cast<float>(dt));
    // The callback captures this frame's framebuffer size by value, so it is replaced each frame
    // to follow a resized window.
    game_.SetRenderer([this, width, height](Game& g) { renderer_.Render(g, width, height); });
    game_.Frame(dt, true);
    AudioOf(game_).Update();
    ++frames_;
    if (length_.Over(frames_, game_.time().unscaledTime - startTime_)) {
        // Read before the swap: the back buffer holds the frame just drawn.
        Finish();
        window_.SwapBuffers();
        return false;
    }
    window_.SwapBuffers();
    return true;
}

void FrameLoop::Finish() {
    over_ = true;
    if (!options_.screenshot) return;
    std::string error;
    if (!WritePng(ReadPixels(window_.framebufferWidth(), window_.framebufferHeight()), *options_.screenshot, error)) {
        game_.log().Error("screenshot: " + error);
        exitCode_ = 1;
    }
}

int RunWindowed(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    std::unique_ptr<Window> window = Window::Open(windowOptions, error);
    if (!window) {
        err << "mechshift: " << error << '\n';
        return kNoWindow;
    }
    RendererOptions rendererOptions;
    rendererOptions.contentDir = options.game.contentDir;
    std::unique_ptr<Renderer> renderer = Renderer::Create(rendererOptions, error);
    if (!renderer) {
        err << "mechshift: renderer: " << error << '\n';
        return kNoWindow;
    }
    int code = kScenarioPassed;
    {
        // This block destroys the loop first and the game last, all while the renderer and window
        // they refer to still exist.
        Game game;
        if (!PrepareGame(game, options.game, err)) return kScenarioScriptError;
        // A player at a window gets real pages and sound; headless runs only note them.
        if (!game.settings().Has("platform.open_urls")) game.settings().Set("platform.open_urls", "true");
        AudioOf(game).Open(AudioBackend::System);
        InputRouter router(game);
        std::optional<ScreenAwake> awake;
        if (game.settings().GetBool("platform.keep_awake", true)) awake.emplace(window->x11Window(), game.log());
        window->SetInputRouter(&router);
        FrameLoop loop(game, *window, *renderer, router, options);
        while (loop.Frame()) {
        }
        // The window outlives the router, so it has to drop its pointer before the block ends.
        window->SetInputRouter(nullptr);
        code = loop.exitCode();
        PrintPlaySummary(game, options, out);
    }
    return code;
}

}  // namespace ms
