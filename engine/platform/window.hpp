#pragma once
// The native window: GLFW with an OpenGL ES 3.0 context, resizable, with
// vsync. F11 toggles fullscreen; closing the window ends the game. Keys,
// mouse, scroll, typed text and gamepads go to the input router.
//
// The X11 id of the window (0 on other window systems) lets the loop keep
// the screen awake while it is open (engine/platform/screen_awake.hpp).
#include <memory>
#include <string>

namespace ms {

class InputRouter;

struct WindowOptions {
    int width = 1280, height = 720;
    std::string title = "mechshift";
};

// True when $DISPLAY or $WAYLAND_DISPLAY is set: a window may open.
bool DisplayAvailable();

class Window {
public:
    // A window with its context current, or null with `error` set.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Events go to `router` from the next PollEvents on (null: nowhere).
    void SetInputRouter(InputRouter* router) { router_ = router; }
    void PollEvents();
    void SwapBuffers();
    bool closeRequested() const;
    void ToggleFullscreen();
    unsigned long x11Window() const;
    int framebufferWidth() const;
    int framebufferHeight() const;

private:
    struct Glfw;
    Window();
    void ForwardGamepads();

    std::unique_ptr<Glfw> glfw_;
    InputRouter* router_ = nullptr;
};

}  // namespace ms
