#pragma once
// What the harnesses share: a quiet game over a content folder, and the
// content folder they read prefabs and settings from.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/game.hpp"

namespace ms::fuzz {

// The shipped content folder ($MECHSHIFT_CONTENT, else the source tree's).
const std::filesystem::path& ShippedContent();

// A new game with an in-memory progress store and a log that keeps its lines
// without echoing them; `contentDir` is installed when given.
std::unique_ptr<Game> QuietGame(const std::filesystem::path* contentDir);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a message when a harness's promise breaks; libFuzzer
// keeps the input that did it.
[[noreturn]] void Broken(std::string_view what, std::string_view detail = {});

}  // namespace ms::fuzz
