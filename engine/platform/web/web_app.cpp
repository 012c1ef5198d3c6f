/*
 * Builds the browser's game and advances it one frame at a time. The constructor readies content,
 * settings, store, renderer and screen size before it loads the scene. Frame then takes the canvas
 * size, clears the picture, opens the router's input frame, steps the game and updates audio, in
 * that order. Without a WebGL context the game still steps, but nothing is drawn.
 */
#include "engine/platform/web/web_app.hpp"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/audio/audio_mixer.hpp"
#include "engine/content/content.hpp"
#include "engine/content/settings.hpp"
#include "engine/platform/web/local_storage_store.hpp"

namespace ms {

namespace {
// Shown until the scene draws over it, and where no renderer draws yet.
constexpr float kClearColor[3] = {0.07f, 0.09f, 0.15f};
}  // namespace

void SendLogToConsole() {
    auto logger = spdlog::get("mechshift");
    if (!logger) logger = spdlog::stdout_logger_st("mechshift");
    logger->set_pattern("[%l] %v");
    spdlog::set_default_logger(logger);
}

WebApp::WebApp(const WebOptions& options) : router_(game_), input_(router_, canvas_), step_(options.step) {
    InstallContent(game_, kWebContentDir);
    for (const std::string& assignment : options.settings)
        if (!game_.settings().ApplyOverride(assignment, game_.log()))
            game_.log().Error("Page setting '" + assignment + "': expected key=value");
    game_.SetStore(std::make_unique<LocalStorageStore>(game_.log()));
    std::string error = canvas_.error();
    if (canvas_.ok()) {
        // The lambda below captures `this` and reads the canvas size at each draw, so a resize
        // needs no new renderer.
        renderer_ = Renderer::Create({kWebContentDir}, error);
        if (renderer_)
            game_.SetRenderer([this](Game& game) {
                renderer_->Render(game, static_cast<int>(canvas_.size().width), static_cast<int>(canvas_.size().height));
            });
        else
            error = "The game cannot draw in this browser: " + error;
    }
    // A failure is logged and told to the page, but the constructor goes on and loads the scene.
    if (!error.empty()) {
        game_.log().Error(error);
        EM_ASM({ if (Module.onGameError) Module.onGameError(UTF8ToString($0)); }, error.c_str());
    }
    router_.SetScreen(canvas_.size());
    game_.LoadScene(options.scene);
    // Taken after the scene has loaded, so that loading time does not count in the first frame's
    // delta.
    lastFrameMs_ = emscripten_get_now();
}

void WebApp::Frame() {
    const double nowMs = emscripten_get_now();
    // With a step of 0.02 each call advances 0.02 s, however long it took; with 0, a 16 ms gap
    // gives 0.016 s.
    const double deltaSeconds = step_ > 0 ? step_ : (nowMs - lastFrameMs_) / 1000.0;
    lastFrameMs_ = nowMs;

    if (canvas_.ok()) {
        canvas_.FollowPageSize();
        router_.SetScreen(canvas_.size());
        glViewport(0, 0, static_cast<GLsizei>(canvas_.size().width), static_cast<GLsizei>(canvas_.size().height));
        glClearColor(kClearColor[0], kClearColor[1], kClearColor[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    router_.BeginFrame(static_cast<float>(deltaSeconds));
    game_.Frame(deltaSeconds, canvas_.ok());
    AudioOf(game_).Update();
}

void WebApp::Start() {
    if (started_) return;
    started_ = true;
    // Browsers let a page make sound only from a user gesture on: this is the first.
    AudioOf(game_).Open(AudioBackend::System);
}

// The pointer stays valid only until the next Keep, which replaces the string behind it.
const char* WebApp::Keep(std::string text) {
    kept_ = std::move(text);
    return kept_.c_str();
}

}  // namespace ms
