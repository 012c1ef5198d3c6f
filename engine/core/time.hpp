#pragma once
// The game clock. Game time advances by real frame time x timeScale; every
// wait of a timed sequence is in game time.
#include <cstdint>

namespace ms {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;
    // A long hitch (a breakpoint, a stalled window) is cut to this much real time.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    double time = 0;            // game seconds since the run started
    double unscaledTime = 0;    // real seconds since the run started
    float deltaTime = 0;        // game seconds of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;        // 0 freezes game time; the pause menu uses 0.000001
    float fixedDeltaTime = kFixedDeltaTime;
    std::int64_t frameCount = 0;
};

// Game time is a sum of frame times, so the same frames make a span that reads
// a hair differently late in a run than early in it. Spans are compared with a
// margin far above that rounding and far below a frame, so that what happens
// on a frame does not depend on how long the run has gone on.
inline constexpr double kTimeSlack = 1e-6;
// At least `seconds` have passed from `since` to `now`.
inline bool Elapsed(double now, double since, double seconds) { return now - since + kTimeSlack >= seconds; }

}  // namespace ms
