/*
 * Sets up games for the harnesses and ends a run when a promise breaks.
 */
#include "fuzz/fuzz_game.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/content/content.hpp"
#include "engine/core/log.hpp"
#include "engine/store/sqlite_store.hpp"

namespace ms::fuzz {

// The folder is looked up on the first call and kept, so the reference stays valid.
const std::filesystem::path& ShippedContent() {
    static const std::filesystem::path dir = DefaultContentDir();
    return dir;
}

std::unique_ptr<Game> QuietGame(const std::filesystem::path* contentDir) {
    auto game = std::make_unique<Game>();
    // Echo goes off before the content is installed, so that step is quiet too.
    game->log().SetEcho(false);
    game->SetStore(OpenMemoryStore());
    if (contentDir) InstallContent(*game, *contentDir);
    return game;
}

void Broken(std::string_view what, std::string_view detail) {
    // The length is passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) std::fprintf(stderr, "%.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace ms::fuzz
