/*
 * Turns the texts that scripts use for game objects and class members into pointers. ResolveRef
 * picks a lookup from the first character of a REF; the '@' forms go on to ResolveClassRef, which
 * reads a reference field from a component and hands its value to ObjectOfValue. REF lookups
 * report failure as a status with a message, member lookups as a null result with `error` set.
 * Member names are split by SplitMember before the registry is asked. No result is kept between
 * calls, so each answer reflects the scene at that moment.
 */
#include "engine/platform/scenario_refs.hpp"

#include <charconv>

#include "engine/content/content.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"

namespace ms {

namespace {

// ResolveRef does not know this prefix and would look up such a text as an object name, so callers
// that accept prefabs must test for it first.
constexpr std::string_view kPrefabPrefix = "prefab:";

RefLookup Found(GameObject* object) { return {RefStatus::Found, object, {}}; }
RefLookup Missing(std::string error) { return {RefStatus::Missing, nullptr, std::move(error)}; }
RefLookup Invalid(std::string error) { return {RefStatus::Invalid, nullptr, std::move(error)}; }

// The object a reference value names: an object path or "prefab:Name".
RefLookup ObjectOfValue(Game& game, const Value& value, const std::string& what) {
    // An unset reference counts as Missing, not Invalid: the REF that led here is well formed and
    // may name something later.
    if (value.IsNull() || (value.IsString() && value.AsString().empty())) return Missing(what + " is not set");
    if (!value.IsString()) return Invalid(what + " does not hold an object reference");
    const std::string& text = value.AsString();
    // Searching backwards from position 0 can match only at the start, so this is a plain prefix
    // test.
    if (text.rfind(kPrefabPrefix, 0) == 0) {
        if (GameObject* prefab = LoadPrefab(game, std::string_view(text).substr(kPrefabPrefix.size())))
            return Found(prefab);
        return Missing(what + " names the prefab " + text.substr(kPrefabPrefix.size()) + ", which could not be loaded");
    }
    if (GameObject* object = game.FindAny(text)) return Found(object);
    return Missing(what + " names " + text + ", which is not in the scene");
}

// "@Class", "@Class.field" or "@Class.field[i]".
RefLookup ResolveClassRef(Game& game, std::string_view body) {
    // Without a dot, find gives npos and substr takes the whole body: "Door" stays "Door", while
    // "Door.exits[1]" also gives "Door".
    std::string_view className = body.substr(0, body.find('.'));
    std::string error;
    const ClassInfo* info = FindRegisteredClass(className, error);
    if (!info) return Invalid(error);

    // Takes the first match among objects that are not removed; slots in the list can be null.
    // Finding none is not reported yet, so that a wrong field name or index is still answered with
    // Invalid, even when the scene has no such component.
    Component* component = nullptr;
    for (const auto& object : game.objects()) {
        if (!object || object->IsRemoved()) continue;
        if ((component = info->FindOn(*object))) break;
    }
    // Equal lengths mean that the body had no dot, so the REF asks for the object that carries the
    // component.
    if (className.size() == body.size()) {
        if (!component) return Missing("no object in the scene carries a " + std::string(className));
        return Found(&component->gameObject());
    }

    std::string_view fieldPart = body.substr(className.size() + 1);
    std::optional<std::size_t> index;
    // For "exits[2]", `digits` is "2]", from_chars stops at the bracket with i = 2, and `after`
    // must be exactly "]". This turns away "[]", "[2", "[2]x" and a number too large for size_t;
    // "[-1]" fails because an unsigned parse takes no minus sign.
    if (auto open = fieldPart.find('['); open != std::string_view::npos) {
        std::string_view digits = fieldPart.substr(open + 1);
        std::size_t i = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        std::string_view after(end, digits.data() + digits.size() - end);
        if (ec != std::errc() || end == digits.data() || after != "]")
            return Invalid("malformed list index in @" + std::string(body) + " (write @Class.field[2])");
        index = i;
        // Drops the index, so that "exits[2]" is looked up as the field "exits".
        fieldPart = fieldPart.substr(0, open);
    }
    const FieldInfo* field = info->FindField(fieldPart);
    if (!field) return Invalid(std::string(className) + " has no field " + std::string(fieldPart));
    if (!field->isReference) return Invalid(std::string(className) + "." + field->name + " is not a reference field");
    // The registered type name decides whether an index is required or forbidden, before any value
    // is read.
    bool isList = field->typeName.rfind("list<", 0) == 0;
    if (index && !isList) return Invalid(std::string(className) + "." + field->name + " is not a list");
    if (!index && isList)
        return Invalid(std::string(className) + "." + field->name + " is a list: name an entry, @" +
                       std::string(body) + "[0]");
    // From here on the REF is known to be well formed, so what fails for lack of an object is
    // Missing.
    if (!component) return Missing("no object in the scene carries a " + std::string(className));

    Value value = field->get(*component);
    std::string what = std::string(className) + "." + field->name;
    if (!index) return ObjectOfValue(game, value, what);
    // The type name only promises a list; the value itself is checked before AsList is used on it.
    if (!value.IsList()) return Invalid(what + " does not hold a list");
    // With 3 entries the indexes 0 to 2 are valid, and [3] is Missing because the list may differ
    // on a later call.
    if (*index >= value.AsList().size())
        return Missing(what + " has " + std::to_string(value.AsList().size()) + " entries, so no [" +
                       std::to_string(*index) + "]");
    return ObjectOfValue(game, value.AsList()[*index], what + "[" + std::to_string(*index) + "]");
}

}  // namespace

RefLookup ResolveRef(Game& game, std::string_view ref) {
    // Must come first, since front() on an empty view is undefined.
    if (ref.empty()) return Invalid("empty REF");
    switch (ref.front()) {
        case '/':
            if (GameObject* object = game.FindAny(ref)) return Found(object);
            return Missing("no object at " + std::string(ref));
        case '#':
            if (ref.size() == 1) return Invalid("'#' needs a tag, as in #Player");
            if (GameObject* object = game.FindWithTag(ref.substr(1))) return Found(object);
            return Missing("no active object is tagged " + std::string(ref.substr(1)));
        case '@':
            if (ref.size() == 1) return Invalid("'@' needs a class, as in @GameHandler");
            return ResolveClassRef(game, ref.substr(1));
        default:
            // The order matters: Find gets the first try, so an active object wins over an
            // inactive one of the same name, which only FindAny turns up.
            if (GameObject* object = game.Find(ref)) return Found(object);
            if (GameObject* object = game.FindAny(ref)) return Found(object);
            return Missing("no object is named " + std::string(ref));
    }
}

// An empty text succeeds with `out` null, meaning no object. Callers must therefore judge by the
// return value and not by `out`; `error` is written only on failure.
bool ScenarioRefResolver::Resolve(const std::string& text, GameObject*& out, std::string& error) {
    out = nullptr;
    if (text.empty()) return true;
    if (text.rfind(kPrefabPrefix, 0) == 0) {
        out = LoadPrefab(game_, std::string_view(text).substr(kPrefabPrefix.size()));
        if (!out) error = "no prefab " + text.substr(kPrefabPrefix.size());
        return out != nullptr;
    }
    // The difference between Missing and Invalid ends here; the caller gets just the message.
    RefLookup lookup = ResolveRef(game_, text);
    out = lookup.object;
    if (!out) error = lookup.error;
    return out != nullptr;
}

bool SplitMember(std::string_view text, std::string& className, std::string& member, std::string& error) {
    auto dot = text.find('.');
    // Both sides must be non-empty, so "Door", ".open" and "Door." fail and leave the two names
    // unwritten. "Door.a.b" passes as "Door" and "a.b".
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size()) {
        error = "expected Class.member, got '" + std::string(text) + "'";
        return false;
    }
    className = std::string(text.substr(0, dot));
    member = std::string(text.substr(dot + 1));
    return true;
}

const ClassInfo* FindRegisteredClass(std::string_view className, std::string& error) {
    const ClassInfo* info = Registry::Instance().FindClass(className);
    if (!info) error = "unknown class " + std::string(className);
    return info;
}

namespace {

// "Class.member" on `object`: the class's component there and the member that
// `findMember` looks up, or nullptr with `error` set when any part is missing.
template <class Info, class FindMember>
Component* FindMemberOn(GameObject& object, std::string_view classAndMember, const char* kind,
                        FindMember findMember, const Info*& member, std::string& error) {
    // The steps run from text to class to member to object, so `error` names the first part that
    // is wrong.
    std::string className, memberName;
    if (!SplitMember(classAndMember, className, memberName, error)) return nullptr;
    const ClassInfo* info = FindRegisteredClass(className, error);
    if (!info) return nullptr;
    member = findMember(*info, memberName);
    if (!member) {
        error = className + " has no " + kind + " " + memberName;
        return nullptr;
    }
    // `member` is already set when the object lacks the component, so callers must test the
    // returned component and not `member`.
    Component* component = info->FindOn(object);
    if (!component) error = object.Path() + " has no " + className;
    return component;
}

}  // namespace

FieldTarget FindFieldOn(GameObject& object, std::string_view classAndField, std::string& error) {
    const FieldInfo* field = nullptr;
    Component* component = FindMemberOn(
        object, classAndField, "field", [](const ClassInfo& c, std::string_view n) { return c.FindField(n); }, field,
        error);
    // Returns both pointers or neither, never a field without its component.
    return component ? FieldTarget{component, field} : FieldTarget{};
}

OperationTarget FindOperationOn(GameObject& object, std::string_view classAndOperation, std::string& error) {
    const OperationInfo* op = nullptr;
    Component* component = FindMemberOn(
        object, classAndOperation, "operation",
        [](const ClassInfo& c, std::string_view n) { return c.FindOperation(n); }, op, error);
    return component ? OperationTarget{component, op} : OperationTarget{};
}

// Needs no object, unlike the two lookups above: the class name is looked up among the registered
// shared states with FindShared, not with FindClass.
const SharedFieldInfo* FindSharedField(std::string_view classAndField, std::string& error) {
    std::string className, fieldName;
    if (!SplitMember(classAndField, className, fieldName, error)) return nullptr;
    const SharedClassInfo* info = Registry::Instance().FindShared(className);
    if (!info) {
        error = "no shared state is registered for class " + className;
        return nullptr;
    }
    const SharedFieldInfo* field = info->FindField(fieldName);
    if (!field) error = className + " has no shared field " + fieldName;
    return field;
}

}  // namespace ms
