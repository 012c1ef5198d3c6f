// Reads scene and prefab files into plans: the object tree, its classes and
// field names. Values and references are checked afterwards, in CheckPlan.
#include <nlohmann/json.hpp>

#include "engine/content/content_plan.hpp"
#include "engine/content/json_depth.hpp"
#include "engine/core/bounded_file.hpp"
#include "engine/core/input_limits.hpp"

namespace ms::content_detail {

namespace {

// Keeps the file's key order, so fields are set and reported in the order written.
using Json = nlohmann::ordered_json;

std::string JsonTypeName(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "bool";
    if (j.is_number()) return "number";
    if (j.is_string()) return "text";
    if (j.is_array()) return "list";
    return "object";
}

// Field values are numbers, bools, texts and lists of them; objects have no field form.
bool ToValue(const Json& j, Value& out, std::string& error) {
    if (j.is_null()) {
        out = Value();
    } else if (j.is_boolean()) {
        out = Value(j.get<bool>());
    } else if (j.is_number()) {
        out = Value(j.get<double>());
    } else if (j.is_string()) {
        out = Value(j.get<std::string>());
    } else if (j.is_array()) {
        Value::List list;
        for (std::size_t i = 0; i < j.size(); ++i) {
            Value entry;
            if (!ToValue(j[i], entry, error)) {
                error = "entry " + std::to_string(i) + ": " + error;
                return false;
            }
            list.push_back(std::move(entry));
        }
        out = Value(std::move(list));
    } else {
        error = "expected a number, bool, text or list, got object";
        return false;
    }
    return true;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

class PlanReader {
public:
    PlanReader(FilePlan& plan, std::string& error) : plan_(plan), error_(error) {}

    // `depth` counts the levels of the objects in the list (1 for the roots).
    bool ReadObjectList(const Json& list, int parent, int depth, const std::string& where) {
        if (!list.is_array()) return Fail(where, "expected a list of objects, got " + JsonTypeName(list));
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!ReadObject(list[i], parent, depth, where + "[" + std::to_string(i) + "]")) return false;
        return true;
    }

    // `where` names the object until its name is known ("objects[2]", "/Canvas: children[0]").
    bool ReadObject(const Json& node, int parent, int depth, const std::string& where) {
        if (depth > limits::kMaxObjectDepth)
            return Fail(where, "objects nested deeper than " + std::to_string(limits::kMaxObjectDepth) + " levels");
        if (plan_.objects.size() >= limits::kMaxFileObjects)
            return Fail(where, "more than " + std::to_string(limits::kMaxFileObjects) + " objects");
        if (!node.is_object()) return Fail(where, "expected an object, got " + JsonTypeName(node));
        auto nameIt = node.find("name");
        if (nameIt == node.end()) return Fail(where, "missing \"name\"");
        if (!nameIt->is_string()) return Fail(where, "name: expected a text, got " + JsonTypeName(*nameIt));
        std::string name = nameIt->get<std::string>();
        if (name.empty() || name.find('/') != std::string::npos)
            return Fail(where, "name: expected a text without '/', got " + Quoted(name));

        const int index = static_cast<int>(plan_.objects.size());
        {
            PlannedObject object;
            object.name = name;
            object.parent = parent;
            object.path = (parent < 0 ? std::string() : plan_.objects[parent].path) + "/" + name;
            plan_.objects.push_back(std::move(object));
        }
        if (parent < 0)
            plan_.roots.push_back(index);
        else
            plan_.objects[parent].children.push_back(index);
        const std::string path = plan_.objects[index].path;

        const Json* children = nullptr;
        for (const auto& [key, value] : node.items()) {
            PlannedObject& object = plan_.objects[index];
            if (key == "name") continue;
            if (key == "tag") {
                if (!value.is_string()) return Fail(path, "tag: expected a text, got " + JsonTypeName(value));
                object.tag = value.get<std::string>();
                object.tagSet = true;
            } else if (key == "active" || key == "static") {
                if (!value.is_boolean()) return Fail(path, key + ": expected true or false, got " + JsonTypeName(value));
                (key == "active" ? object.active : object.isStatic) = value.get<bool>();
                (key == "active" ? object.activeSet : object.staticSet) = true;
            } else if (key == "prefab") {
                if (!value.is_string() || value.get<std::string>().empty())
                    return Fail(path, "prefab: expected a prefab name, got " + JsonTypeName(value));
                object.prefab = value.get<std::string>();
            } else if (key == "position" || key == "rotation" || key == "scale") {
                Vec3 v;
                if (!ReadVec3(value, v)) return Fail(path, key + ": " + detailError_);
                (key == "position" ? object.position : key == "rotation" ? object.rotation : object.scale) = v;
            } else if (key == "components") {
                if (!value.is_array()) return Fail(path, "components: expected a list, got " + JsonTypeName(value));
                for (std::size_t i = 0; i < value.size(); ++i)
                    if (!ReadComponent(value[i], index, "components[" + std::to_string(i) + "]")) return false;
            } else if (key == "children") {
                children = &value;
            } else {
                return Fail(path, "unknown key " + Quoted(key));
            }
        }
        return !children || ReadObjectList(*children, index, depth + 1, path + ": children");
    }

private:
    bool ReadComponent(const Json& node, int objectIndex, const std::string& where) {
        const std::string path = plan_.objects[objectIndex].path;
        if (!node.is_object()) return Fail(path, where + ": expected an object, got " + JsonTypeName(node));
        auto classIt = node.find("class");
        if (classIt == node.end()) return Fail(path, where + ": missing \"class\"");
        if (!classIt->is_string()) return Fail(path, where + ": class: expected a text, got " + JsonTypeName(*classIt));
        const std::string className = classIt->get<std::string>();
        PlannedComponent component;
        component.cls = Registry::Instance().FindClass(className);
        if (!component.cls) return Fail(path, where + ": unknown class " + Quoted(className));

        for (const auto& [key, value] : node.items()) {
            if (key == "class") continue;
            if (key == "enabled") {
                if (!value.is_boolean())
                    return Fail(path, className + ".enabled: expected true or false, got " + JsonTypeName(value));
                component.enabled = value.get<bool>();
            } else if (key == "fields") {
                if (!value.is_object())
                    return Fail(path, className + ": fields: expected an object, got " + JsonTypeName(value));
                if (!ReadFields(value, component, path)) return false;
            } else {
                return Fail(path, className + ": unknown key " + Quoted(key));
            }
        }
        plan_.objects[objectIndex].components.push_back(std::move(component));
        return true;
    }

    bool ReadFields(const Json& fields, PlannedComponent& component, const std::string& path) {
        const std::string& className = component.cls->name;
        for (const auto& [name, value] : fields.items()) {
            const std::string where = className + "." + name;
            if (name == "onClick" && IsA(*component.cls, "Button")) {
                if (!ReadBindings(value, component, path, where)) return false;
                continue;
            }
            const FieldInfo* field = component.cls->FindField(name);
            if (!field) return Fail(path, where + ": unknown field");
            PlannedField node{field, {}};
            std::string error;
            if (!ToValue(value, node.value, error)) return Fail(path, where + ": " + error);
            component.fields.push_back(std::move(node));
        }
        return true;
    }

    bool ReadBindings(const Json& list, PlannedComponent& component, const std::string& path, const std::string& where) {
        if (!list.is_array())
            return Fail(path, where + ": expected a list of {\"target\", \"call\", \"arg\"}, got " + JsonTypeName(list));
        component.setsClicks = true;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            const Json& entry = list[i];
            if (!entry.is_object()) return Fail(path, at + ": expected an object, got " + JsonTypeName(entry));
            PlannedBinding binding;
            bool hasTarget = false, hasCall = false;
            for (const auto& [key, value] : entry.items()) {
                if (key == "target") {
                    if (!value.is_string()) return Fail(path, at + ": target: expected an object path, got " + JsonTypeName(value));
                    binding.target = value.get<std::string>();
                    hasTarget = true;
                } else if (key == "call") {
                    if (!value.is_string()) return Fail(path, at + ": call: expected \"Class.Operation\", got " + JsonTypeName(value));
                    const std::string call = value.get<std::string>();
                    auto dot = call.find('.');
                    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size())
                        return Fail(path, at + ": call: expected \"Class.Operation\", got " + Quoted(call));
                    binding.className = call.substr(0, dot);
                    binding.operation = call.substr(dot + 1);
                    hasCall = true;
                } else if (key == "arg") {
                    std::string error;
                    if (!ToValue(value, binding.argument, error)) return Fail(path, at + ": arg: " + error);
                    binding.hasArgument = !binding.argument.IsNull();
                } else {
                    return Fail(path, at + ": unknown key " + Quoted(key));
                }
            }
            if (!hasTarget) return Fail(path, at + ": missing \"target\"");
            if (!hasCall) return Fail(path, at + ": missing \"call\"");
            component.onClick.push_back(std::move(binding));
        }
        return true;
    }

    bool ReadVec3(const Json& j, Vec3& out) {
        Value v;
        if (!ToValue(j, v, detailError_)) return false;
        NullResolver none;
        return FieldCodec<Vec3>::Set(out, v, none, detailError_);
    }

    bool Fail(const std::string& where, const std::string& what) {
        error_ = plan_.label + ": " + (where.empty() ? "" : where + ": ") + what;
        return false;
    }

    FilePlan& plan_;
    std::string& error_;
    std::string detailError_;
};

// Parses the text; a syntax error names its line and column.
bool Parse(std::string_view text, const std::string& label, Json& out, std::string& error) {
    if (text.size() > limits::kMaxContentFileBytes) {
        error = label + ": larger than " + DescribeBytes(limits::kMaxContentFileBytes);
        return false;
    }
    if (std::string why; !CheckJsonDepth(text, limits::kMaxJsonDepth, why)) {
        error = label + ": " + why;
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        std::string what = e.what();
        if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
        error = label + ": " + what;
        return false;
    }
    if (!out.is_object()) {
        error = label + ": expected an object at the top, got " + JsonTypeName(out);
        return false;
    }
    return true;
}

// The top level holds exactly one key.
bool ExpectOnlyKey(const Json& doc, const std::string& key, const std::string& label, std::string& error) {
    for (const auto& [k, v] : doc.items())
        if (k != key) {
            error = label + ": unknown key " + Quoted(k);
            return false;
        }
    if (!doc.contains(key)) {
        error = label + ": missing " + Quoted(key);
        return false;
    }
    return true;
}

}  // namespace

bool IsA(const ClassInfo& cls, std::string_view name) {
    if (cls.name == name) return true;
    for (const std::string& base : cls.bases)
        if (base != cls.name)
            if (const ClassInfo* b = Registry::Instance().FindClass(base); b && IsA(*b, name)) return true;
    return false;
}

int FilePlan::Resolve(std::string_view path) const {
    if (path.size() < 2 || path.front() != '/') return -1;
    const std::vector<int>* level = &roots;
    std::size_t pos = 1;
    while (true) {
        std::size_t next = path.find('/', pos);
        std::string_view segment = path.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        if (segment.empty()) return -1;
        int found = -1;
        for (int i : *level)
            if (objects[i].name == segment) {
                found = i;
                break;
            }
        if (found < 0 || next == std::string_view::npos) return found;
        level = &objects[found].children;
        pos = next + 1;
    }
}

std::shared_ptr<FilePlan> ReadScene(std::string_view json, std::string label, std::string& error) {
    auto plan = std::make_shared<FilePlan>();
    plan->label = std::move(label);
    Json doc;
    if (!Parse(json, plan->label, doc, error) || !ExpectOnlyKey(doc, "objects", plan->label, error)) return nullptr;
    PlanReader reader(*plan, error);
    if (!reader.ReadObjectList(doc["objects"], -1, 1, "objects")) return nullptr;
    return plan;
}

std::shared_ptr<FilePlan> ReadPrefab(std::string_view json, std::string label, std::string prefabName,
                                     std::string& error) {
    auto plan = std::make_shared<FilePlan>();
    plan->label = std::move(label);
    plan->prefabName = std::move(prefabName);
    Json doc;
    if (!Parse(json, plan->label, doc, error) || !ExpectOnlyKey(doc, "root", plan->label, error)) return nullptr;
    PlanReader reader(*plan, error);
    if (!reader.ReadObject(doc["root"], -1, 1, "root")) return nullptr;
    return plan;
}

}  // namespace ms::content_detail
