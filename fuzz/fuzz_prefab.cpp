// Prefab files as the content loader reads them: the input is the file
// prefabs/Fuzz.json of a content folder that also holds the shipped prefabs,
// so it may name them and itself. Loading either builds the template, which
// then copies like any prefab, or logs why not.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/log.hpp"
#include "engine/testing/temp_dir.hpp"
#include "fuzz/fuzz_game.hpp"
#include "game/game_types.hpp"

namespace {

namespace fs = std::filesystem;

// A content folder of links to the shipped settings and prefabs, made once.
const ms::TempDir& Folder() {
    static const ms::TempDir folder;
    return folder;
}

void LinkShippedContent(const fs::path& into) {
    const fs::path& shipped = ms::fuzz::ShippedContent();
    fs::create_directories(into / "prefabs");
    fs::create_symlink(fs::absolute(shipped / "settings.json"), into / "settings.json");
    for (const auto& entry : fs::directory_iterator(shipped / "prefabs"))
        fs::create_symlink(fs::absolute(entry.path()), into / "prefabs" / entry.path().filename());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ms::RegisterGameTypes(ms::Registry::Instance());
    LinkShippedContent(Folder().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = Folder().path();
    {
        std::ofstream file(dir / "prefabs" / "Fuzz.json", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto game = ms::fuzz::QuietGame(&dir);
    ms::GameObject* prefab = ms::LoadPrefab(*game, "Fuzz");
    if (!prefab) {
        for (const auto& line : game->log().Lines())
            if (line.level == ms::LogLevel::Error) return 0;
        ms::fuzz::Broken("a prefab failed to load without an error in the log");
    }
    // A second look-up finds the template built by the first.
    if (ms::LoadPrefab(*game, "Fuzz") != prefab) ms::fuzz::Broken("a loaded prefab was built again");
    game->Instantiate(*prefab);
    return 0;
}
