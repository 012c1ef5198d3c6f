#pragma once
// The browser's touch, mouse, wheel and keyboard events, forwarded to the
// input router. Touches are read from the canvas's own touch events: the
// mouse position that emscripten's GLFW makes from them goes stale.
#include "engine/input/input_router.hpp"

namespace ms {

class WebCanvas;

class WebInput {
public:
    // Listens until destroyed; `router` and `canvas` must outlive it.
    WebInput(InputRouter& router, const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    InputRouter& router() { return router_; }
    const WebCanvas& canvas() const { return canvas_; }

private:
    InputRouter& router_;
    const WebCanvas& canvas_;
};

}  // namespace ms
