// Scene files as the content loader reads them. Whatever the text, the load
// either builds the scene or fails with a message, and a failed load creates
// nothing. Scenes name the game's classes and the shipped prefabs, so the
// game's classes are registered and the shipped content is installed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/content/content.hpp"
#include "engine/content/registry.hpp"
#include "fuzz/fuzz_game.hpp"
#include "game/game_types.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ms::RegisterGameTypes(ms::Registry::Instance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto game = ms::fuzz::QuietGame(&ms::fuzz::ShippedContent());
    const std::size_t before = game->objectCount();
    std::string error;
    if (ms::BuildSceneFromJson(*game, ms::fuzz::AsText(data, size), "fuzz.json", error)) return 0;
    if (error.empty()) ms::fuzz::Broken("a scene failed to load without saying why");
    if (game->objectCount() != before) ms::fuzz::Broken("a scene that failed to load left objects behind", error);
    return 0;
}
