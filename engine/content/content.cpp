/*
 * Turns named JSON files into scenes and prefab templates in two stages: text is read into a plan,
 * expanded and checked together with the prefabs it names, and only then are game objects built
 * from it. A scene source hands back a function that builds the scene later, while LoadPrefab goes
 * through both stages in one call. They share one ContentState held by the game, with the content
 * folder, the checked prefab plans and the built templates. Templates must exist before fields
 * that refer to them are set, which fixes the order of the builds.
 */
#include "engine/content/content.hpp"

#include <cstdlib>
#include <set>

#include "engine/content/content_plan.hpp"
#include "engine/content/prefab_cache.hpp"
#include "engine/content/registry.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/bounded_file.hpp"
#include "engine/core/game.hpp"
#include "engine/core/input_limits.hpp"
#include "engine/core/printable_text.hpp"

namespace ms {

namespace content_detail {

namespace {

namespace fs = std::filesystem;

ContentState& State(Game& game) { return game.Shared<ContentState>(); }

// The text of a scene or prefab file; `what` ("scene", "prefab") starts the message.
bool ReadContentFile(const fs::path& file, std::string_view what, std::string& out, std::string& error) {
    std::string why;
    if (ReadBoundedFile(file, limits::kMaxContentFileBytes, out, why)) return true;
    // This compares the exact reason text of ReadBoundedFile; if that wording changes, a missing
    // file falls through to the general message.
    error = why == "does not exist" ? "no " + std::string(what) + " file " + file.string()
                                    : std::string(what) + " file " + file.string() + " " + why;
    return false;
}

// The file of a named scene or prefab, inside the content folder: a name that
// could lead elsewhere ("../x", "a/b") names no file.
bool NamedFile(const fs::path& folder, std::string_view what, std::string_view name, fs::path& file,
               std::string& error) {
    if (!IsPlainContentName(name)) {
        error = std::string(what) + " name \"" + PrintableText(name) +
                "\" is not a plain name (letters, digits, '_', '-' and '.', not first)";
        return false;
    }
    file = folder / (std::string(name) + ".json");
    return true;
}

bool ReadPrefabFile(Game& game, std::string_view name, fs::path& file, std::string& text, std::string& error) {
    return NamedFile(ContentDirOf(game) / "prefabs", "prefab", name, file, error) &&
           ReadContentFile(file, "prefab", text, error);
}

// Checks `main` and every prefab it names, directly or through other prefabs,
// that has not passed its checks before. Only when all pass do the new prefab
// plans join the cache.
bool CheckWithPrefabs(Game& game, const std::shared_ptr<FilePlan>& main, std::string& error) {
    ContentState& state = State(game);
    // Plans read during this call, by name. They stay out of state.plans until the end, so after a
    // failure the next attempt reads the files again.
    std::map<std::string, std::shared_ptr<FilePlan>, std::less<>> pending;
    std::vector<FilePlan*> work{main.get()};
    // The main prefab is entered under its own name, so that a prefab referring back to it finds
    // this plan instead of reading the file a second time.
    if (main->IsPrefab()) pending[main->prefabName] = main;
    std::set<std::string> expanding;  // prefabs whose instances are being copied, to stop cycles
    PrefabLookup lookup = [&](const std::string& name, std::string& why) -> const FilePlan* {
        if (auto it = state.plans.find(name); it != state.plans.end()) return it->second.get();
        if (auto it = pending.find(name); it != pending.end()) {
            // A name still in expanding is being copied further up the call chain. If A holds an
            // instance of B and B one of A, the second request for A lands here while both are
            // open.
            if (expanding.count(name)) {
                why = "prefab " + name + " contains itself";
                return nullptr;
            }
            return it->second.get();
        }
        if (expanding.size() >= static_cast<std::size_t>(limits::kMaxObjectDepth)) {
            why = "prefabs nested in each other deeper than " + std::to_string(limits::kMaxObjectDepth) + " levels";
            return nullptr;
        }
        fs::path file;
        std::string text;
        if (!ReadPrefabFile(game, name, file, text, why)) return nullptr;
        auto plan = ReadPrefab(text, file.string(), name, why);
        if (!plan) return nullptr;
        // The plan must be in pending before its own instances are expanded, because the nested
        // lookups recognise a cycle by finding it there.
        pending[name] = plan;
        expanding.insert(name);
        bool expanded = ExpandInstances(*plan, lookup, why);
        expanding.erase(name);
        if (!expanded) return nullptr;
        work.push_back(plan.get());
        return plan.get();
    };
    if (main->IsPrefab()) expanding.insert(main->prefabName);
    if (!ExpandInstances(*main, lookup, error)) return false;
    // From here on lookups serve references, which may run in circles, unlike instances. If the
    // main prefab's name stayed in the set, a mere reference back to it would be reported as
    // containing itself.
    expanding.clear();
    // CheckPlan is handed the lookup, which can read further prefabs and append them to work. The
    // index and the fresh size() on each turn take those in, where a range-for would be left with
    // invalid iterators.
    for (std::size_t i = 0; i < work.size(); ++i)
        if (!CheckPlan(*work[i], lookup, error)) return false;
    for (auto& [name, plan] : pending) state.plans[name] = plan;
    return true;
}

// Builds the template `name` together with every template it names that is
// not built yet, in one build, so templates may name each other.
GameObject* BuildTemplates(Game& game, const std::string& name) {
    ContentState& state = State(game);
    std::vector<const FilePlan*> group;
    std::vector<std::string> todo{name};
    std::set<std::string> seen;
    while (!todo.empty()) {
        std::string next = std::move(todo.back());
        todo.pop_back();
        // Names seen before are dropped, which ends the walk when templates name each other;
        // templates that are already built are left as they are.
        if (!seen.insert(next).second || FindTemplate(game, next)) continue;
        auto it = state.plans.find(next);
        if (it == state.plans.end()) continue;
        group.push_back(it->second.get());
        for (const std::string& ref : it->second->prefabRefs) todo.push_back(ref);
    }
    std::vector<BuiltFile> built;
    std::vector<GameObject*> roots;
    game.BeginBuild();
    for (const FilePlan* plan : group) {
        built.push_back(CreateObjects(game, *plan));
        GameObject* root = built.back().objects[plan->roots.front()];
        state.templates[plan->prefabName] = root;
        roots.push_back(root);
    }
    // Fields wait until the whole group is created and entered in state.templates, so that A can
    // refer to B and B to A whichever comes first.
    for (std::size_t i = 0; i < group.size(); ++i) SetFields(game, *group[i], built[i]);
    game.EndBuild(roots);
    return FindTemplate(game, name);
}

void BuildScene(Game& game, const FilePlan& plan) {
    // Templates first, each in its own build, so the scene's build is never nested.
    for (const std::string& prefab : plan.prefabRefs) LoadPrefab(game, prefab);
    game.BeginBuild();
    BuiltFile built = CreateObjects(game, plan);
    SetFields(game, plan, built);
    std::vector<GameObject*> roots;
    for (int r : plan.roots) roots.push_back(built.objects[r]);
    game.EndBuild(roots);
}

std::shared_ptr<FilePlan> PrepareScene(Game& game, std::string_view json, std::string label, std::string& error) {
    auto plan = ReadScene(json, std::move(label), error);
    if (!plan || !CheckWithPrefabs(game, plan, error)) return nullptr;
    return plan;
}

class ContentSceneSource : public SceneSource {
public:
    ContentSceneSource(Game& game, fs::path dir) : game_(game), dir_(std::move(dir)) {}

    std::function<void(Game&)> Prepare(std::string_view sceneName, std::string& error) override {
        fs::path file;
        std::string text;
        if (!NamedFile(dir_ / "scenes", "scene", sceneName, file, error) ||
            !ReadContentFile(file, "scene", text, error))
            return {};
        std::shared_ptr<const FilePlan> plan = PrepareScene(game_, text, file.string(), error);
        if (!plan) return {};
        // The function shares ownership of the plan, so it can run long after Prepare has
        // returned, and it reads no scene file again.
        return [plan](Game& game) { BuildScene(game, *plan); };
    }

private:
    Game& game_;
    fs::path dir_;
};

}  // namespace

// Before InstallContent has run, prefabs are looked for in the default folder.
std::filesystem::path ContentDirOf(Game& game) {
    ContentState& state = State(game);
    return state.installed ? state.dir : DefaultContentDir();
}

GameObject* FindTemplate(Game& game, std::string_view name) {
    ContentState& state = State(game);
    auto it = state.templates.find(name);
    return it == state.templates.end() ? nullptr : it->second.get();
}

// Finds the name by the identity of the root, walking all templates; an object that is no template
// root gives its own name.
std::string PrefabNameOf(const GameObject& templateRoot) {
    for (const auto& [name, root] : State(templateRoot.game()).templates)
        if (root.get() == &templateRoot) return name;
    return templateRoot.name;
}

}  // namespace content_detail

// Passes "map.v2" and "a-b"; refuses "", ".hidden", "a..b" and "a/b". The ranges are spelled out,
// so the result does not depend on the locale.
bool IsPlainContentName(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.'))
            return false;
    return true;
}

std::filesystem::path DefaultContentDir() {
    // A variable that is set but empty counts as not set.
    if (const char* dir = std::getenv("MECHSHIFT_CONTENT"); dir && *dir) return dir;
    return std::filesystem::path(MECHSHIFT_SOURCE_DIR) / "content";
}

void InstallContent(Game& game, const std::filesystem::path& contentDir) {
    auto& state = game.Shared<content_detail::ContentState>();
    state.dir = contentDir;
    state.installed = true;
    game.SetSceneSource(std::make_unique<content_detail::ContentSceneSource>(game, contentDir));
    game.settings().LoadFile(contentDir / "settings.json", game.log());
    Registry::Instance().SetUpRun(game);
}

// Takes the same path as a named scene, except that the text comes from the caller and fileLabel
// serves as the plan's label. Prefabs it names are still read from the content folder.
bool BuildSceneFromJson(Game& game, std::string_view json, std::string_view fileLabel, std::string& error) {
    auto plan = content_detail::PrepareScene(game, json, std::string(fileLabel), error);
    if (!plan) return false;
    content_detail::BuildScene(game, *plan);
    return true;
}

GameObject* LoadPrefab(Game& game, std::string_view name) {
    using namespace content_detail;
    if (GameObject* built = FindTemplate(game, name)) return built;
    ContentState& state = State(game);
    const std::string key(name);
    // A plan can be cached with no template built, since preparing a scene checks its prefabs but
    // creates nothing. In that case the file is not read again and only the build remains.
    if (state.plans.find(key) == state.plans.end()) {
        std::filesystem::path file;
        std::string text, error;
        if (!ReadPrefabFile(game, key, file, text, error)) {
            game.log().Error(error);
            return nullptr;
        }
        auto plan = ReadPrefab(text, file.string(), key, error);
        if (!plan || !CheckWithPrefabs(game, plan, error)) {
            game.log().Error(error);
            return nullptr;
        }
    }
    return BuildTemplates(game, key);
}

}  // namespace ms
