#pragma once
// Keeps the desktop's screensaver and screen blanking away while the game's
// window is open, through xdg-screensaver (started without a shell). Where it
// is missing, or the window is no X11 window, nothing happens but a log line.
#include <string>

namespace ms {

class Log;

class ScreenAwake {
public:
    // `x11Window` is the X11 id of the window; 0 does nothing.
    ScreenAwake(unsigned long x11Window, Log& log);
    ~ScreenAwake();
    ScreenAwake(const ScreenAwake&) = delete;
    ScreenAwake& operator=(const ScreenAwake&) = delete;

    bool active() const { return active_; }

private:
    std::string window_;
    bool active_ = false;
};

}  // namespace ms
