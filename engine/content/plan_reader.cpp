// Reads scene and prefab files into plans: the object tree, its classes and
// field names. Values and references are checked afterwards, in CheckPlan.
#include <algorithm>

#include "engine/content/content_plan.hpp"
#include "engine/content/json_tree.hpp"
#include "engine/core/bounded_file.hpp"
#include "engine/core/input_limits.hpp"

namespace ms::content_detail {

namespace {

using Node = JsonTree::Node;
using Kind = JsonTree::Kind;

std::string JsonTypeName(const Node& j) {
    // Object leaves the switch by break and gets its name from the return below. The names are
    // used in messages only.
    switch (j.kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "bool";
        case Kind::Number: return "number";
        case Kind::Text: return "text";
        case Kind::List: return "list";
        case Kind::Object: break;
    }
    return "object";
}

// Field values are numbers, bools, texts and lists of them; objects have no field form.
bool ToValue(const JsonTree& tree, const Node& j, Value& out, std::string& error) {
    switch (j.kind) {
        // Null is accepted as an empty Value; whether the field allows it is decided later by its
        // type.
        case Kind::Null: out = Value(); return true;
        case Kind::Bool: out = Value(j.boolean); return true;
        case Kind::Number: out = Value(j.number); return true;
        // Copies the text, so the plan does not depend on the tree, which is gone once ReadScene
        // or ReadPrefab returns.
        case Kind::Text: out = Value(std::string(j.text())); return true;
        case Kind::List: {
            // The list is built aside and assigned at the end, so `out` keeps its old value when
            // an entry fails.
            Value::List list;
            list.reserve(j.count);
            const auto entries = tree.Entries(j);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                Value entry;
                if (!ToValue(tree, entries[i].value, entry, error)) {
                    error = "entry " + std::to_string(i) + ": " + error;
                    return false;
                }
                list.push_back(std::move(entry));
            }
            out = Value(std::move(list));
            return true;
        }
        case Kind::Object: break;
    }
    // Only an object gets here, either as the value itself or as an entry of a list.
    error = "expected a number, bool, text or list, got object";
    return false;
}

// The objects a list of objects holds, children and all, so the plan's array
// is sized once. Entries that are not objects are left for the reader to report.
std::size_t CountObjects(const JsonTree& tree, const Node& list) {
    // A root with two children, one of which has a child of its own, counts as 4. The result only
    // sizes the array, so a malformed list may count as 0 here and still be reported by the
    // reader.
    std::size_t count = 0;
    if (list.kind != Kind::List) return count;
    for (const JsonTree::Entry& entry : tree.Entries(list)) {
        if (entry.value.kind != Kind::Object) continue;
        ++count;
        // A "children" that is not a list adds 0 through the check above. The recursion cannot go
        // deeper than the JSON nesting that Parse let through.
        if (const Node* children = tree.Find(entry.value, "children")) count += CountObjects(tree, *children);
    }
    return count;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Fills one plan from one tree. ReadObject appends the object, reads its keys, hands components to
// ReadComponent and from there to ReadFields and ReadBindings, and goes down into the children
// last. The first failure writes error_ and returns false through all callers; the plan is then
// half filled and must be dropped, as ReadScene and ReadPrefab do.
class PlanReader {
public:
    PlanReader(const JsonTree& tree, FilePlan& plan, std::string& error) : tree_(tree), plan_(plan), error_(error) {}

    // `depth` counts the levels of the objects in the list (1 for the roots).
    bool ReadObjectList(const Node& list, int parent, int depth, const std::string& where) {
        if (list.kind != Kind::List) return Fail(where, "expected a list of objects, got " + JsonTypeName(list));
        const auto entries = tree_.Entries(list);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!ReadObject(entries[i].value, parent, depth, [&] { return where + "[" + std::to_string(i) + "]"; }))
                return false;
        return true;
    }

    // `where()` names the object until its name is known ("objects[2]", "/Canvas: children[0]"),
    // made only for a message.
    template <class Where>
    bool ReadObject(const Node& node, int parent, int depth, const Where& where) {
        // Tested before the node is looked at, so this also bounds the recursion through
        // ReadObjectList.
        if (depth > limits::kMaxObjectDepth)
            return Fail(where(), "objects nested deeper than " + std::to_string(limits::kMaxObjectDepth) + " levels");
        // The size is the number of objects already added, so exactly kMaxFileObjects are allowed
        // and the next one fails.
        if (plan_.objects.size() >= limits::kMaxFileObjects)
            return Fail(where(), "more than " + std::to_string(limits::kMaxFileObjects) + " objects");
        if (node.kind != Kind::Object) return Fail(where(), "expected an object, got " + JsonTypeName(node));
        // Looked up ahead of the key loop because the path and the later messages need the name,
        // wherever it stands among the keys.
        const Node* nameNode = tree_.Find(node, "name");
        if (!nameNode) return Fail(where(), "missing \"name\"");
        if (nameNode->kind != Kind::Text) return Fail(where(), "name: expected a text, got " + JsonTypeName(*nameNode));
        std::string name(nameNode->text());
        // FilePlan::Resolve splits paths at '/' and refuses empty segments, so an object with such
        // a name could not be reached by any path.
        if (name.empty() || name.find('/') != std::string::npos)
            return Fail(where(), "name: expected a text without '/', got " + Quoted(name));

        // The object's place in the plan, taken before it is appended. Parents are appended before
        // their children, and HeightOf relies on that order when prefabs are expanded.
        const int index = static_cast<int>(plan_.objects.size());
        {
            PlannedObject object;
            object.name = name;
            object.parent = parent;
            // A root named "Canvas" gets "/Canvas", and its child "Ok" gets "/Canvas/Ok". The
            // parent's path is read before push_back, which may move the array.
            object.path = (parent < 0 ? std::string() : plan_.objects[parent].path) + "/" + name;
            plan_.objects.push_back(std::move(object));
        }
        // Links are indices, not pointers, so they stay right when the array grows.
        if (parent < 0)
            plan_.roots.push_back(index);
        else
            plan_.objects[parent].children.push_back(index);
        const std::string& path = plan_.objects[index].path;  // no objects are added before the children

        const Node* children = nullptr;
        for (const JsonTree::Entry& entry : tree_.Entries(node)) {
            const std::string_view key = entry.key();
            const Node& value = entry.value;
            PlannedObject& object = plan_.objects[index];
            if (key == "name") continue;
            if (key == "tag") {
                if (value.kind != Kind::Text) return Fail(path, "tag: expected a text, got " + JsonTypeName(value));
                object.tag = value.text();
                // Records that the file gave a tag. ExpandInstances takes the prefab root's tag
                // only when this is false; activeSet and staticSet work the same way.
                object.tagSet = true;
            } else if (key == "active" || key == "static") {
                if (value.kind != Kind::Bool)
                    return Fail(path, std::string(key) + ": expected true or false, got " + JsonTypeName(value));
                (key == "active" ? object.active : object.isStatic) = value.boolean;
                (key == "active" ? object.activeSet : object.staticSet) = true;
            } else if (key == "prefab") {
                // An empty text is refused because ExpandInstances reads an empty prefab name as
                // no prefab at all.
                if (value.kind != Kind::Text || value.count == 0)
                    return Fail(path, "prefab: expected a prefab name, got " + JsonTypeName(value));
                object.prefab = value.text();
            } else if (key == "position" || key == "rotation" || key == "scale") {
                // The member is assigned only after a good read. It stays empty when the key is
                // absent, which lets ExpandInstances tell a missing value from a given one and
                // fall back to the prefab root's.
                Vec3 v;
                if (!ReadVec3(value, v)) return Fail(path, std::string(key) + ": " + detailError_);
                (key == "position" ? object.position : key == "rotation" ? object.rotation : object.scale) = v;
            } else if (key == "components") {
                if (value.kind != Kind::List)
                    return Fail(path, "components: expected a list, got " + JsonTypeName(value));
                const auto components = tree_.Entries(value);
                for (std::size_t i = 0; i < components.size(); ++i)
                    if (!ReadComponent(components[i].value, index, i)) return false;
            } else if (key == "children") {
                // Only remembered here. Reading children appends objects and may move the array,
                // which would leave `path` dangling for the keys still to come.
                children = &value;
            } else {
                // A misspelt key stops the load instead of being ignored.
                return Fail(path, "unknown key " + Quoted(key));
            }
        }
        // The text for the children is built from `path` before the call. After that `path` may
        // dangle, so nothing may use it once the children are read.
        return !children || ReadObjectList(*children, index, depth + 1, path + ": children");
    }

private:
    bool ReadComponent(const Node& node, int objectIndex, std::size_t at) {
        const std::string& path = plan_.objects[objectIndex].path;
        // Names the component by its place in the list until its class is known; later messages
        // use the class name.
        auto where = [at] { return "components[" + std::to_string(at) + "]"; };
        if (node.kind != Kind::Object) return Fail(path, where() + ": expected an object, got " + JsonTypeName(node));
        // Found before the loop because field names are looked up in the class, and "fields" may
        // stand before "class" in the file.
        const Node* classNode = tree_.Find(node, "class");
        if (!classNode) return Fail(path, where() + ": missing \"class\"");
        if (classNode->kind != Kind::Text)
            return Fail(path, where() + ": class: expected a text, got " + JsonTypeName(*classNode));
        const std::string className(classNode->text());
        PlannedComponent component;
        // The plan keeps the registry's pointer. MergeComponents compares these pointers to match
        // an instance's component with the prefab's.
        component.cls = Registry::Instance().FindClass(className);
        if (!component.cls) return Fail(path, where() + ": unknown class " + Quoted(className));

        for (const JsonTree::Entry& entry : tree_.Entries(node)) {
            const std::string_view key = entry.key();
            const Node& value = entry.value;
            if (key == "class") continue;
            if (key == "enabled") {
                if (value.kind != Kind::Bool)
                    return Fail(path, className + ".enabled: expected true or false, got " + JsonTypeName(value));
                component.enabled = value.boolean;
            } else if (key == "fields") {
                if (value.kind != Kind::Object)
                    return Fail(path, className + ": fields: expected an object, got " + JsonTypeName(value));
                if (!ReadFields(value, component, path)) return false;
            } else {
                return Fail(path, className + ": unknown key " + Quoted(key));
            }
        }
        // Added only once the whole component has been read, in file order.
        plan_.objects[objectIndex].components.push_back(std::move(component));
        return true;
    }

    // Turns names into FieldInfo pointers and JSON into Values. Whether a value fits its field's
    // type is left to CheckPlan, so a text given to an int field passes here.
    bool ReadFields(const Node& fields, PlannedComponent& component, const std::string& path) {
        const std::string& className = component.cls->name;
        for (const JsonTree::Entry& entry : tree_.Entries(fields)) {
            const std::string_view name = entry.key();
            const Node& value = entry.value;
            auto where = [&] { return className + "." + std::string(name); };  // made only for a message
            // Click bindings are a list of objects, which ToValue would refuse, so they go their
            // own way for Button and the classes derived from it. On other classes "onClick" is
            // looked up like any field.
            if (name == "onClick" && IsA(*component.cls, "Button")) {
                if (!ReadBindings(value, component, path, where())) return false;
                continue;
            }
            const FieldInfo* field = component.cls->FindField(name);
            if (!field) return Fail(path, where() + ": unknown field");
            PlannedField node{field, {}};
            std::string error;
            if (!ToValue(tree_, value, node.value, error)) return Fail(path, where() + ": " + error);
            component.fields.push_back(std::move(node));
        }
        return true;
    }

    // Reads only the form of each binding. Whether the target, class and operation exist, and
    // whether the argument fits, is decided in PlanChecker::CheckBinding.
    bool ReadBindings(const Node& list, PlannedComponent& component, const std::string& path,
                      const std::string& where) {
        if (list.kind != Kind::List)
            return Fail(path, where + ": expected a list of {\"target\", \"call\", \"arg\"}, got " + JsonTypeName(list));
        // Set for an empty list too. "onClick": [] on a prefab instance thus replaces the prefab's
        // bindings with none, while leaving the key out keeps them.
        component.setsClicks = true;
        const auto entries = tree_.Entries(list);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            const Node& entry = entries[i].value;
            if (entry.kind != Kind::Object) return Fail(path, at + ": expected an object, got " + JsonTypeName(entry));
            PlannedBinding binding;
            // Tell a missing key from an empty text: "target": "" counts as given here and is
            // refused later by CheckBinding.
            bool hasTarget = false, hasCall = false;
            for (const JsonTree::Entry& item : tree_.Entries(entry)) {
                const std::string_view key = item.key();
                const Node& value = item.value;
                if (key == "target") {
                    if (value.kind != Kind::Text)
                        return Fail(path, at + ": target: expected an object path, got " + JsonTypeName(value));
                    binding.target = value.text();
                    hasTarget = true;
                } else if (key == "call") {
                    if (value.kind != Kind::Text)
                        return Fail(path, at + ": call: expected \"Class.Operation\", got " + JsonTypeName(value));
                    const std::string call(value.text());
                    // Splits at the first dot. "Menu.Open" has it at 4 and gives "Menu" and
                    // "Open"; ".Open" (dot at 0) and "Menu." (4 + 1 equals the size) are refused.
                    // "A.B.C" gives class "A" and operation "B.C".
                    auto dot = call.find('.');
                    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size())
                        return Fail(path, at + ": call: expected \"Class.Operation\", got " + Quoted(call));
                    binding.className = call.substr(0, dot);
                    binding.operation = call.substr(dot + 1);
                    hasCall = true;
                } else if (key == "arg") {
                    std::string error;
                    if (!ToValue(tree_, value, binding.argument, error)) return Fail(path, at + ": arg: " + error);
                    // "arg": null counts as no argument, the same as leaving the key out.
                    binding.hasArgument = !binding.argument.IsNull();
                } else {
                    return Fail(path, at + ": unknown key " + Quoted(key));
                }
            }
            // Tested after the loop because the keys may come in any order. "arg" is optional
            // here, since only the operation's type tells whether it is needed.
            if (!hasTarget) return Fail(path, at + ": missing \"target\"");
            if (!hasCall) return Fail(path, at + ": missing \"call\"");
            component.onClick.push_back(std::move(binding));
        }
        return true;
    }

    // On failure the message is left in detailError_, and the caller puts the path and the key in
    // front of it.
    bool ReadVec3(const Node& j, Vec3& out) {
        // Three numbers that fit a float read straight; anything else goes the
        // way of a field value, for its message.
        if (j.kind == Kind::List && j.count == 3) {
            const auto xyz = tree_.Entries(j);
            // Every number must pass FitsFloat before the casts below, because converting a double
            // outside the range of float is undefined. One that does not fit takes the slower way
            // and gets the codec's answer.
            bool plain = true;
            for (const JsonTree::Entry& e : xyz)
                plain = plain && e.value.kind == Kind::Number && detail::FitsFloat<float>(e.value.number);
            if (plain) {
                out = {static_cast<float>(xyz[0].value.number), static_cast<float>(xyz[1].value.number),
                       static_cast<float>(xyz[2].value.number)};
                return true;
            }
        }
        // A list of two entries, for example, converts to a Value without trouble, and the codec
        // then decides on it.
        Value v;
        if (!ToValue(tree_, j, v, detailError_)) return false;
        NullResolver none;
        return FieldCodec<Vec3>::Set(out, v, none, detailError_);
    }

    // Puts the plan's label in front, and `where` unless it is empty. It returns false so that
    // callers can report and leave in one statement.
    bool Fail(const std::string& where, const std::string& what) {
        error_ = plan_.label + ": " + (where.empty() ? "" : where + ": ") + what;
        return false;
    }

    const JsonTree& tree_;
    FilePlan& plan_;
    std::string& error_;
    // Holds the message of a failed ReadVec3 until ReadObject puts it into error_.
    std::string detailError_;
};

// Parses the text; a syntax error names its line and column.
bool Parse(std::string_view text, const std::string& label, JsonTree& out, std::string& error) {
    // Tested before parsing, so an oversized text costs no parse. A text of exactly the limit is
    // accepted.
    if (text.size() > limits::kMaxContentFileBytes) {
        error = label + ": larger than " + DescribeBytes(limits::kMaxContentFileBytes);
        return false;
    }
    // The depth limit also bounds the recursion of CountObjects and ToValue, which follow the
    // nesting of the tree.
    if (std::string why; !out.Parse(text, limits::kMaxJsonDepth, why)) {
        error = label + ": " + why;
        return false;
    }
    // OnlyKey walks the entries of the root as keys and values, so the root must be an object
    // before it is called.
    if (out.root().kind != Kind::Object) {
        error = label + ": expected an object at the top, got " + JsonTypeName(out.root());
        return false;
    }
    return true;
}

// The top level holds exactly one key; returns its value, or nullptr.
const Node* OnlyKey(const JsonTree& doc, const std::string& key, const std::string& label, std::string& error) {
    // Unknown keys are reported before a missing one, so a file with "object" in place of
    // "objects" gets a message that names the misspelt key. The returned pointer leads into `doc`
    // and is good only while `doc` lives.
    for (const JsonTree::Entry& entry : doc.Entries(doc.root()))
        if (entry.key() != key) {
            error = label + ": unknown key " + Quoted(entry.key());
            return nullptr;
        }
    const Node* value = doc.Find(doc.root(), key);
    if (!value) error = label + ": missing " + Quoted(key);
    return value;
}

}  // namespace

// True when the class itself or a base at any level has this name. Bases are followed by name
// through the registry; one that is not registered is passed over, and a class that lists itself
// as a base does not recurse into itself.
bool IsA(const ClassInfo& cls, std::string_view name) {
    if (cls.name == name) return true;
    for (const std::string& base : cls.bases)
        if (base != cls.name)
            if (const ClassInfo* b = Registry::Instance().FindClass(base); b && IsA(*b, name)) return true;
    return false;
}

// Returns the index of the object at the path, or -1. For "/Root/Child" the first pass takes
// "Root" (pos 1, next 5) among the roots, the second takes "Child" (pos 6, no further '/') among
// Root's children.
int FilePlan::Resolve(std::string_view path) const {
    if (path.size() < 2 || path.front() != '/') return -1;
    const std::vector<int>* level = &roots;
    std::size_t pos = 1;
    while (true) {
        std::size_t next = path.find('/', pos);
        std::string_view segment = path.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        // Stops "/Root//Child" and "/Root/": the path must match exactly, with no doubled or
        // trailing '/'.
        if (segment.empty()) return -1;
        int found = -1;
        // When siblings share a name, the first in order is taken and the later ones cannot be
        // reached by path.
        for (int i : *level)
            if (objects[i].name == segment) {
                found = i;
                break;
            }
        // Ends the walk when a name was not found, giving -1, or when this was the last segment,
        // giving its index.
        if (found < 0 || next == std::string_view::npos) return found;
        level = &objects[found].children;
        pos = next + 1;
    }
}

// Returns the plan as read, with prefab instances not yet expanded and values not yet checked, or
// nullptr with `error` set. The tree lives only during this call, so whatever goes into the plan
// must be copied out of it.
std::shared_ptr<FilePlan> ReadScene(std::string_view json, std::string label, std::string& error) {
    auto plan = std::make_shared<FilePlan>();
    plan->label = std::move(label);
    JsonTree doc;
    if (!Parse(json, plan->label, doc, error)) return nullptr;
    const Node* objects = OnlyKey(doc, "objects", plan->label, error);
    if (!objects) return nullptr;
    // Capped at the limit, since a file with more objects fails in ReadObject anyway and should
    // not reserve memory for them first.
    plan->objects.reserve(std::min(CountObjects(doc, *objects), limits::kMaxFileObjects));
    PlanReader reader(doc, *plan, error);
    // Parent -1 marks the entries as roots, and their depth is 1.
    if (!reader.ReadObjectList(*objects, -1, 1, "objects")) return nullptr;
    return plan;
}

// Reads a single object rather than a list, so a prefab has exactly one root, at index 0.
// CheckReference and ExpandInstances rely on this when they take roots.front() without testing for
// an empty list.
std::shared_ptr<FilePlan> ReadPrefab(std::string_view json, std::string label, std::string prefabName,
                                     std::string& error) {
    auto plan = std::make_shared<FilePlan>();
    plan->label = std::move(label);
    plan->prefabName = std::move(prefabName);
    JsonTree doc;
    if (!Parse(json, plan->label, doc, error)) return nullptr;
    const Node* root = OnlyKey(doc, "root", plan->label, error);
    if (!root) return nullptr;
    PlanReader reader(doc, *plan, error);
    if (!reader.ReadObject(*root, -1, 1, [] { return std::string("root"); })) return nullptr;
    return plan;
}

}  // namespace ms::content_detail
