#pragma once
// Content on disk: scenes (content/scenes/NAME.json), prefabs
// (content/prefabs/NAME.json) and settings (content/settings.json).
#include <filesystem>
#include <string>
#include <string_view>

namespace ms {

class Game;
class GameObject;

// A scene or prefab name that names a file of the content folder and nothing
// outside it: ASCII letters, digits, '_', '-' and '.', not first and never two
// in a row. Names of any other form load nothing.
bool IsPlainContentName(std::string_view name);

// $MECHSHIFT_CONTENT if set, else the content folder of the source tree.
std::filesystem::path DefaultContentDir();

// Gives the game its scene source over `contentDir` and reads its settings file.
void InstallContent(Game& game, const std::filesystem::path& contentDir);

// Builds a scene from JSON text into the current scene (tests, tools). On a
// validation error nothing is created and `error` names the object and field.
bool BuildSceneFromJson(Game& game, std::string_view json, std::string_view fileLabel, std::string& error);

// The template of a prefab (loaded once per game, kept outside the scene), or
// nullptr with an error logged.
GameObject* LoadPrefab(Game& game, std::string_view name);

}  // namespace ms
