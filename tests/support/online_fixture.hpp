#pragma once
// A game whose online settings point at its own development server, and a
// way to run frames while real time passes (answers come over a real socket).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/content/settings.hpp"
#include "engine/testing/harness.hpp"
#include "tests/support/devserver.hpp"

namespace ms {

inline void PointAtServer(Game& game, const DevServer& server) {
    game.settings().Set("promo.feed_url", server.Url("/games/getjson"));
    game.settings().Set("promo.offline_feed", server.Url("/games/offline"));
    game.settings().Set("date.service_url", server.Url("/date"));
}

// Runs frames (1/60 s of game time each) until `done` holds or `wallSeconds` of real time pass.
inline bool RunUntil(TestGame& t, const std::function<bool()>& done, double wallSeconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        t.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Frames for `wallSeconds` of real time: lets every answer that is coming arrive.
inline void RunFor(TestGame& t, double wallSeconds) {
    RunUntil(t, [] { return false; }, wallSeconds);
}

}  // namespace ms
