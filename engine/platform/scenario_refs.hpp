#pragma once
// How scenario scripts and the test harness name the things of a running game.
//
// A REF names one object:
//   /A/B/C            by its path from a scene root (active or not)
//   name              by name, as Find does; an inactive object of that name
//                     when no active one has it
//   #tag              the first active object with that tag
//   @Class            the object carrying the first component of Class in the
//                     scene, in creation order, active or not
//   @Class.field      the object that reference field of that component names
//   @Class.field[i]   entry i of a list of references
// Members of registered classes are written "Class.member".
#include <string>
#include <string_view>

#include "engine/content/field_codec.hpp"

namespace ms {

class Component;
class Game;
class GameObject;
struct ClassInfo;
struct FieldInfo;
struct OperationInfo;
struct SharedFieldInfo;

enum class RefStatus {
    Found,
    Missing,  // a well-formed REF that names nothing right now
    Invalid,  // a malformed REF, or one that names an unknown class or field
};

struct RefLookup {
    RefStatus status = RefStatus::Missing;
    GameObject* object = nullptr;
    std::string error;  // what names nothing, or what is wrong with the REF
};

RefLookup ResolveRef(Game& game, std::string_view ref);

// Reference texts in values a script sets: any REF form, "prefab:Name" for a
// template, "" for none.
class ScenarioRefResolver : public RefResolver {
public:
    explicit ScenarioRefResolver(Game& game) : game_(game) {}
    bool Resolve(const std::string& text, GameObject*& out, std::string& error) override;

private:
    Game& game_;
};

// "Class.member" split at its first dot; false (with `error` set) when it is not of that form.
bool SplitMember(std::string_view text, std::string& className, std::string& member, std::string& error);

// The registered class named `className`, or nullptr with `error` set.
const ClassInfo* FindRegisteredClass(std::string_view className, std::string& error);

// The component of `Class` on `object` and the registered field or operation
// named by "Class.member"; nullptr with `error` set when any part is missing.
struct FieldTarget {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
};
FieldTarget FindFieldOn(GameObject& object, std::string_view classAndField, std::string& error);

struct OperationTarget {
    Component* component = nullptr;
    const OperationInfo* operation = nullptr;
};
OperationTarget FindOperationOn(GameObject& object, std::string_view classAndOperation, std::string& error);

const SharedFieldInfo* FindSharedField(std::string_view classAndField, std::string& error);

}  // namespace ms
