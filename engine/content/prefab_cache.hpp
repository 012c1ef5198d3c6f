#pragma once
// Inside the content loader: what one run of the game knows of its content
// folder and prefabs. It lives in the game's per-run state, so every Game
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
};

std::filesystem::path ContentDirOf(Game& game);
// The prefab name a template root was loaded from (its object name if it was not loaded from a file).
std::string PrefabNameOf(const GameObject& templateRoot);
// An already built template, or nullptr.
GameObject* FindTemplate(Game& game, std::string_view name);

}  // namespace ms::content_detail
