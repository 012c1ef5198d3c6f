#pragma once
// Inside the content loader: a scene or prefab file read into a plan, checked
// as a whole, then built. Nothing is created in the game until the plan (and
// every prefab it names) has passed its checks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/registry.hpp"
#include "engine/content/value.hpp"
#include "engine/core/math.hpp"

namespace ms {
class Game;
class GameObject;
class Component;
}  // namespace ms

namespace ms::content_detail {

struct PlannedField {
    const FieldInfo* field = nullptr;
    Value value;
};

struct PlannedBinding {
    std::string target;  // object path in the same file
    std::string className;
    std::string operation;
    Value argument;
    bool hasArgument = false;
};

struct PlannedComponent {
    const ClassInfo* cls = nullptr;
    bool enabled = true;
    std::vector<PlannedField> fields;
    bool setsClicks = false;  // "onClick" given (a Button)
    std::vector<PlannedBinding> onClick;
};

struct PlannedObject {
    std::string name;
    std::string tag = "Untagged";
    std::string path;  // "/Root/Child", for messages and references
    bool active = true;
    bool isStatic = false;
    std::optional<Vec3> position, rotation, scale;
    int parent = -1;
    std::vector<int> children;
    std::vector<PlannedComponent> components;
    // An instance of a prefab: the prefab's tree is copied here (ExpandInstances);
    // what the object gives itself overrides or adds to the copy.
    std::string prefab;
    bool tagSet = false, activeSet = false, staticSet = false;
};

struct FilePlan {
    std::string label;       // the file, as messages name it
    std::string prefabName;  // empty for a scene
    std::vector<PlannedObject> objects;  // every parent before its children
    std::vector<int> roots;
    std::vector<std::string> prefabRefs;  // templates the file names, filled by CheckPlan

    bool IsPrefab() const { return !prefabName.empty(); }
    // Index of the object at "/Root/Child" (first match among equal names), or -1.
    int Resolve(std::string_view path) const;
};

// The class is `name` or has it among its registered bases.
bool IsA(const ClassInfo& cls, std::string_view name);

// Reads a file's JSON: its structure, classes and field names, with a message
// naming the file, object and field for the first problem.
std::shared_ptr<FilePlan> ReadScene(std::string_view json, std::string label, std::string& error);
std::shared_ptr<FilePlan> ReadPrefab(std::string_view json, std::string label, std::string prefabName,
                                     std::string& error);

// The plan of another prefab, read on demand, or nullptr with `error` set.
using PrefabLookup = std::function<const FilePlan*(const std::string& name, std::string& error)>;

// Copies the trees of the prefabs that objects of the plan are instances of
// (the prefab plans come from `prefabs` already expanded).
bool ExpandInstances(FilePlan& plan, const PrefabLookup& prefabs, std::string& error);

// Checks every field value, reference and click binding against the plan (and
// the plans of the prefabs it names); fills prefabRefs.
bool CheckPlan(FilePlan& plan, const PrefabLookup& prefabs, std::string& error);

struct BuiltFile {
    std::vector<GameObject*> objects;               // by plan index
    std::vector<std::vector<Component*>> components;  // by plan index, then component
};

// Creates the objects (prefab roots as assets) and their components, with
// names, tags, flags and transforms. Call between BeginBuild and EndBuild.
BuiltFile CreateObjects(Game& game, const FilePlan& plan);
// Sets fields and click bindings once every object of the load exists; the
// templates the plan names must have been built.
void SetFields(Game& game, const FilePlan& plan, const BuiltFile& built);

}  // namespace ms::content_detail
