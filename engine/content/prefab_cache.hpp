#pragma once
// Inside the content loader: what one run of the game knows of its content
// folder, prefabs and scenes. It lives in the game's per-run state, so every Game
// starts with an empty cache.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"

namespace ms {
class Game;
class GameObject;
}  // namespace ms

namespace ms::content_detail {

struct FilePlan;

struct ContentState {
    std::filesystem::path dir;
    bool installed = false;
    // Prefab files that passed their checks; prefab files do not change during a run.
    std::map<std::string, std::shared_ptr<const FilePlan>, std::less<>> plans;
    // Built templates by prefab name.
    std::map<std::string, Ref<GameObject>, std::less<>> templates;
    // Scene files that passed their checks, by file, with the text they were
    // read from: loading the same scene again in a run (a retry) skips reading
    // and checking it; a file whose text changed is read again.
    struct CheckedScene {
        std::string text;
        std::shared_ptr<const FilePlan> plan;
    };
    std::map<std::string, CheckedScene, std::less<>> scenes;
};

std::filesystem::path ContentDirOf(Game& game);
// The prefab name a template root was loaded from (its object name if it was not loaded from a file).
std::string PrefabNameOf(const GameObject& templateRoot);
// An already built template, or nullptr.
GameObject* FindTemplate(Game& game, std::string_view name);

}  // namespace ms::content_detail
