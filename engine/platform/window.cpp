/*
 * Opens the native window through GLFW and passes its input to the router. Open stores the
 * Window's address in the GLFW window, and the callbacks fetch it from there to find the current
 * router. PollEvents runs those callbacks and then reads the gamepad, whose buttons are compared
 * with the last poll to find presses and releases. The GLFW handles sit in a private struct whose
 * destructor shuts everything down, also when Open fails halfway.
 */
#include "engine/platform/window.hpp"

#include <GLFW/glfw3.h>

// From GLFW's native access (glfw3native.h), declared here so the build needs no
// X11 extension headers; an X11 window id is an unsigned long.
extern "C" unsigned long glfwGetX11Window(GLFWwindow* window);
#include <spdlog/spdlog.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/input/input_router.hpp"
#include "engine/platform/window_keys.hpp"

namespace ms {

namespace {

struct PadButton {
    int glfw;
    std::string_view name;
};

// The order fixes each button's slot in `padHeld`; the two triggers take the slots after the last
// entry.
constexpr PadButton kPadButtons[] = {
    {GLFW_GAMEPAD_BUTTON_A, "South"},
    {GLFW_GAMEPAD_BUTTON_B, "East"},
    {GLFW_GAMEPAD_BUTTON_X, "West"},
    {GLFW_GAMEPAD_BUTTON_Y, "North"},
    {GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, "LeftShoulder"},
    {GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER, "RightShoulder"},
    {GLFW_GAMEPAD_BUTTON_BACK, "Select"},
    {GLFW_GAMEPAD_BUTTON_START, "Start"},
    {GLFW_GAMEPAD_BUTTON_LEFT_THUMB, "LeftStick"},
    {GLFW_GAMEPAD_BUTTON_RIGHT_THUMB, "RightStick"},
    {GLFW_GAMEPAD_BUTTON_DPAD_UP, "DpadUp"},
    {GLFW_GAMEPAD_BUTTON_DPAD_RIGHT, "DpadRight"},
    {GLFW_GAMEPAD_BUTTON_DPAD_DOWN, "DpadDown"},
    {GLFW_GAMEPAD_BUTTON_DPAD_LEFT, "DpadLeft"},
};
// Triggers are analog axes that GLFW reports from -1 at rest to 1 fully pressed, so 0.5 is three
// quarters of the way down.
constexpr float kTriggerPressed = 0.5f;
constexpr std::size_t kPadSlots = std::size(kPadButtons) + 2;  // and the two triggers

// Encodes one code point in 1 to 4 bytes, with six bits in each byte after the first. U+20AC, for
// example, takes the three-byte branch and becomes E2 82 AC. A value above 0x10FFFF gives an empty
// string.
std::string EncodeUtf8(unsigned cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

Window* Owner(GLFWwindow* w) { return static_cast<Window*>(glfwGetWindowUserPointer(w)); }

// Cursor positions come in window coordinates; the game lays out in framebuffer pixels.
PointerEvent PointerAt(GLFWwindow* w, double x, double y, PointerEvent::Phase phase) {
    int ww = 0, wh = 0, fw = 0, fh = 0;
    glfwGetWindowSize(w, &ww, &wh);
    glfwGetFramebufferSize(w, &fw, &fh);
    // On a high-density screen the two sizes differ: with a window of 1280 by 720 and a
    // framebuffer of 2560 by 1440, the point (100, 50) becomes (200, 100). A window size of zero
    // skips the scaling and so avoids a division by zero.
    if (ww > 0 && wh > 0) {
        x *= static_cast<double>(fw) / ww;
        y *= static_cast<double>(fh) / wh;
    }
    PointerEvent e;
    e.id = 0;
    e.x = static_cast<float>(x);
    e.y = static_cast<float>(y);
    e.phase = phase;
    return e;
}

bool Set(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

}  // namespace

bool DisplayAvailable() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

// Owns the GLFW window and the library's running state, and keeps GLFW's types out of the header.
struct Window::Glfw {
    GLFWwindow* window = nullptr;
    bool initialised = false;
    // Position and size to return to when fullscreen ends; ToggleFullscreen fills them just before
    // it enters fullscreen.
    int windowedX = 0, windowedY = 0, windowedWidth = 0, windowedHeight = 0;
    // Button states as of the last poll that found a gamepad.
    std::array<bool, kPadSlots> padHeld{};

    ~Glfw() {
        // The window must go before glfwTerminate, after which its handle is no longer valid.
        // Either step is skipped if Open did not get that far.
        if (window) glfwDestroyWindow(window);
        if (initialised) glfwTerminate();
    }
};

Window::Window() : glfw_(std::make_unique<Glfw>()) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // GLFW allows this before glfwInit, so errors from starting the library are logged too.
    glfwSetErrorCallback([](int code, const char* text) { spdlog::warn("GLFW error {}: {}", code, text); });
    std::unique_ptr<Window> self(new Window());
    Glfw& g = *self->glfw_;
    if (!glfwInit()) {
        error = "GLFW cannot start (no display?)";
        return nullptr;
    }
    // From here on the destructor calls glfwTerminate, so the early return below needs no cleanup
    // of its own.
    g.initialised = true;
    // The platform's own context API first, then EGL, which some X servers need for OpenGL ES.
    for (int api : {GLFW_NATIVE_CONTEXT_API, GLFW_EGL_CONTEXT_API}) {
        // Hints persist between window creations, so each attempt starts again from the defaults.
        glfwDefaultWindowHints();
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, api);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
        glfwWindowHint(GLFW_RED_BITS, 8);
        glfwWindowHint(GLFW_GREEN_BITS, 8);
        glfwWindowHint(GLFW_BLUE_BITS, 8);
        glfwWindowHint(GLFW_ALPHA_BITS, 8);
        glfwWindowHint(GLFW_DEPTH_BITS, 24);
        g.window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
        if (g.window) break;
    }
    if (!g.window) {
        error = "GLFW cannot open a window with an OpenGL ES 3.0 context";
        return nullptr;
    }
    // The swap interval applies to the current context, so the context has to be made current
    // first.
    glfwMakeContextCurrent(g.window);
    glfwSwapInterval(1);
    // The Window lives on the heap, so this address stays right when the caller moves the
    // unique_ptr.
    glfwSetWindowUserPointer(g.window, self.get());

    glfwSetKeyCallback(g.window, [](GLFWwindow* w, int key, int, int action, int) {
        Window* self = Owner(w);
        // The router hears only presses and releases; repeated typing arrives through the
        // character callback instead.
        if (action == GLFW_REPEAT) return;
        const bool down = action == GLFW_PRESS;
        // Fullscreen works without a router, and F11 is still looked up below like other keys.
        if (key == GLFW_KEY_F11 && down) self->ToggleFullscreen();
        const std::string_view name = KeyNameOfGlfwKey(key);
        if (self->router_ && !name.empty()) self->router_->Key(name, down);
    });
    glfwSetCharCallback(g.window, [](GLFWwindow* w, unsigned codepoint) {
        if (Window* self = Owner(w); self->router_) self->router_->TextInput(EncodeUtf8(codepoint));
    });
    glfwSetMouseButtonCallback(g.window, [](GLFWwindow* w, int button, int action, int) {
        Window* self = Owner(w);
        // The router numbers buttons as GLFW does: 0 left, 1 right, 2 middle.
        if (button > GLFW_MOUSE_BUTTON_MIDDLE || !self->router_) return;
        // GLFW's button callback carries no position, so the cursor is asked for it.
        double x = 0, y = 0;
        glfwGetCursorPos(w, &x, &y);
        PointerEvent e = PointerAt(w, x, y, action == GLFW_PRESS ? PointerEvent::Phase::Down : PointerEvent::Phase::Up);
        e.button = button;
        self->router_->Pointer(e);
    });
    glfwSetCursorPosCallback(g.window, [](GLFWwindow* w, double x, double y) {
        if (Window* self = Owner(w); self->router_) self->router_->Pointer(PointerAt(w, x, y, PointerEvent::Phase::Move));
    });
    glfwSetScrollCallback(g.window, [](GLFWwindow* w, double, double dy) {
        if (Window* self = Owner(w); self->router_) self->router_->Scroll(static_cast<float>(dy));
    });
    return self;
}

unsigned long Window::x11Window() const {
    // On a Wayland desktop GLFW has no X11 window and answers 0.
    return std::getenv("DISPLAY") ? glfwGetX11Window(glfw_->window) : 0;
}

void Window::PollEvents() {
    // The callbacks set in Open run inside this call, on the calling thread. Gamepad state has no
    // callback and is read separately afterwards.
    glfwPollEvents();
    ForwardGamepads();
}

void Window::ForwardGamepads() {
    if (!router_) return;
    GLFWgamepadstate state;
    for (int pad = GLFW_JOYSTICK_1; pad <= GLFW_JOYSTICK_LAST; ++pad) {
        // Joysticks without a gamepad mapping are passed over, since the button and axis indices
        // below hold only for mapped ones.
        if (!glfwJoystickIsGamepad(pad) || !glfwGetGamepadState(pad, &state)) continue;
        // GLFW's sticks point down for positive y; the game's axes point up.
        router_->GamepadAxis(0, state.axes[GLFW_GAMEPAD_AXIS_LEFT_X], -state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y]);
        router_->GamepadAxis(1, state.axes[GLFW_GAMEPAD_AXIS_RIGHT_X], -state.axes[GLFW_GAMEPAD_AXIS_RIGHT_Y]);
        // Stick axes are sent at every poll, buttons only when they change. If "South" is down for
        // three polls, the first sends a press, the next two send nothing, and the poll after its
        // release sends the release.
        std::array<bool, kPadSlots> held{};
        for (std::size_t i = 0; i < std::size(kPadButtons); ++i)
            held[i] = state.buttons[kPadButtons[i].glfw] == GLFW_PRESS;
        held[kPadSlots - 2] = state.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] > kTriggerPressed;
        held[kPadSlots - 1] = state.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] > kTriggerPressed;
        for (std::size_t i = 0; i < kPadSlots; ++i) {
            if (held[i] == glfw_->padHeld[i]) continue;
            std::string_view name = i < std::size(kPadButtons) ? kPadButtons[i].name
                                    : i == kPadSlots - 2     ? std::string_view("LeftTrigger")
                                                             : std::string_view("RightTrigger");
            router_->GamepadButton(name, held[i]);
        }
        glfw_->padHeld = held;
        return;  // the first gamepad plays
    }
}

void Window::SwapBuffers() { glfwSwapBuffers(glfw_->window); }

bool Window::closeRequested() const { return glfwWindowShouldClose(glfw_->window); }

// GLFW reports a monitor only for a fullscreen window, so that answer decides the direction and no
// separate flag has to be kept in step.
void Window::ToggleFullscreen() {
    Glfw& g = *glfw_;
    if (glfwGetWindowMonitor(g.window)) {
        glfwSetWindowMonitor(g.window, nullptr, g.windowedX, g.windowedY, g.windowedWidth, g.windowedHeight,
                             GLFW_DONT_CARE);
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    // Without a primary monitor or its video mode, the window stays as it is.
    if (!mode) return;
    // Saved before the switch, because afterwards GLFW would report the fullscreen placement.
    // Taking the monitor's own size and refresh rate avoids a change of video mode.
    glfwGetWindowPos(g.window, &g.windowedX, &g.windowedY);
    glfwGetWindowSize(g.window, &g.windowedWidth, &g.windowedHeight);
    glfwSetWindowMonitor(g.window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

// Counts framebuffer pixels, the unit that PointerAt gives to the router, and not window
// coordinates.
int Window::framebufferWidth() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(glfw_->window, &w, &h);
    return w;
}

int Window::framebufferHeight() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(glfw_->window, &w, &h);
    return h;
}

}  // namespace ms
