#pragma once
// The game in a browser page: one Game with its content from the page's
// preloaded files, the progress store on localStorage, the canvas and its
// input. The browser calls Frame once per animation frame.
#include <memory>
#include <string>

#include "engine/core/game.hpp"
#include "engine/input/input_router.hpp"
#include "engine/platform/web/web_canvas.hpp"
#include "engine/platform/web/web_input.hpp"
#include "engine/platform/web/web_options.hpp"
#include "engine/render/renderer.hpp"

namespace ms {

// Where the page's preloaded content lives in emscripten's file system.
inline constexpr const char* kWebContentDir = "/content";

class WebApp {
public:
    explicit WebApp(const WebOptions& options);
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    void Frame();
    // The player tapped the start overlay: a user gesture, so sound may start.
    void Start();
    bool started() const { return started_; }

    Game& game() { return game_; }
    const WebCanvas& canvas() const { return canvas_; }

    // Holds the last text a page hook returned, until the next hook call.
    const char* Keep(std::string text);

private:
    Game game_;
    WebCanvas canvas_;
    InputRouter router_;
    WebInput input_;
    std::unique_ptr<Renderer> renderer_;  // null when WebGL or a shader failed: frames are only cleared
    double lastFrameMs_ = 0;
    double step_ = 0;
    bool started_ = false;
    std::string kept_;
};

// Logs spdlog's lines to the browser console.
void SendLogToConsole();

}  // namespace ms
