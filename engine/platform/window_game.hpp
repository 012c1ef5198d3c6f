#pragma once
// What the windowed and offscreen runs share: the options beyond a headless
// run's, and setting up the game the way a headless run does (content,
// settings overrides, the progress store, the first scene).
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "engine/platform/headless.hpp"

namespace ms {

class Game;

struct PlayOptions {
    HeadlessOptions game;  // scene, folders, settings, --frames / --seconds, --step (offscreen)
    int width = 1280, height = 720;
    std::optional<std::filesystem::path> screenshot;  // saved after the last frame
};

// Sends the log to stderr; false (with a message on `err`) for a malformed --set.
bool PrepareGame(Game& game, const HeadlessOptions& options, std::ostream& err);
// One JSON line on `out`, as a headless run without a script ends.
void PrintPlaySummary(const Game& game, const PlayOptions& options, std::ostream& out);

}  // namespace ms
