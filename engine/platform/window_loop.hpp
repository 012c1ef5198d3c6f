#pragma once
// The windowed game. One iteration of the main loop is one call of
// FrameLoop::Frame(), so the native loop (`while (loop.Frame()) {}`) and the
// browser's animation frames (emscripten_set_main_loop) drive the same code.
#include <chrono>
#include <iosfwd>
#include <memory>

#include "engine/platform/window_game.hpp"

namespace ms {

class Game;
class InputRouter;
class Renderer;
class Window;

// When a run with --frames or --seconds is over (neither: never).
struct RunLength {
    std::optional<long> frames;
    std::optional<double> seconds;

    bool Over(long framesDone, double secondsDone) const;
};

class FrameLoop {
public:
    FrameLoop(Game& game, Window& window, Renderer& renderer, InputRouter& router, const PlayOptions& options);
    // Polls events, runs and draws one frame, shows it; false once the run is
    // over (window closed, or --frames / --seconds done, screenshot taken).
    bool Frame();
    // 0, or 1 when the screenshot could not be written.
    int exitCode() const { return exitCode_; }

private:
    void Finish();

    Game& game_;
    Window& window_;
    Renderer& renderer_;
    InputRouter& router_;
    const PlayOptions& options_;
    RunLength length_;
    std::chrono::steady_clock::time_point last_;
    double startTime_ = 0;
    long frames_ = 0;
    bool over_ = false;
    int exitCode_ = 0;
};

// Exit code returned when no window can be opened, so the caller can fall back.
inline constexpr int kNoWindow = -1;

// Plays in a window until it is closed (or for --frames / --seconds).
int RunWindowed(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace ms
