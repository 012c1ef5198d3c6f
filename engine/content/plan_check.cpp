// Checks a read plan as a whole: every field value against its field's type,
// every reference against the objects the load will create (and the classes
// they will carry), every click binding against the registered operations.
#include <cstdint>
#include <set>

#include "engine/content/content_plan.hpp"

namespace ms::content_detail {

namespace {

// A reference text that starts with this leads to a prefab's root object; one that starts with '/'
// leads to an object in this plan.
constexpr std::string_view kPrefabPrefix = "prefab:";

// Peels one list layer off in place. "list<int>" has 9 characters, so substr(5, 3) leaves "int";
// "list<>" has only 6 and stays as it is, so the inner type is never empty.
bool StripList(std::string_view& type) {
    if (type.size() > 6 && type.substr(0, 5) == "list<" && type.back() == '>') {
        type = type.substr(5, type.size() - 6);
        return true;
    }
    return false;
}

// An operation's argument type names a reference when it is "object" or a registered class.
bool IsReferenceType(std::string_view type) {
    // Each pass removes one layer, so "list<list<object>>" is judged by "object".
    while (StripList(type)) {
    }
    return type == "object" || Registry::Instance().FindClass(type) != nullptr;
}

// Walks objects, components, fields and click bindings in plan order and stops at the first
// problem. Prefab names found on the way gather in prefabRefs_ and reach the plan only when
// everything passed. It holds references to the plan and the lookup, so both must outlive it.
class PlanChecker {
public:
    PlanChecker(FilePlan& plan, const PrefabLookup& prefabs) : plan_(plan), prefabs_(prefabs) {}

    bool Check(std::string& error) {
        for (const PlannedObject& object : plan_.objects)
            for (const PlannedComponent& component : object.components) {
                const std::string& className = component.cls->name;
                for (const PlannedField& f : component.fields) {
                    std::string why;
                    if (!CheckValue(f.field->typeName, f.field->isReference, f.value, why))
                        return Fail(error, object.path, className + "." + f.field->name + ": " + why);
                }
                for (std::size_t i = 0; i < component.onClick.size(); ++i) {
                    std::string why;
                    if (!CheckBinding(component.onClick[i], why))
                        return Fail(error, object.path, className + ".onClick[" + std::to_string(i) + "]: " + why);
                }
            }
        // The set makes the list sorted and free of duplicates. A failed check returns earlier and
        // leaves the plan's list as it was.
        plan_.prefabRefs.assign(prefabRefs_.begin(), prefabRefs_.end());
        return true;
    }

private:
    // `type` is a copy of the view, so stripping a layer here affects only this call and the
    // entries below it. Plain values are set into throwaway locals through the field codecs, which
    // keeps the accepted values and the messages the same as when the field is really set.
    bool CheckValue(std::string_view type, bool isReference, const Value& v, std::string& error) {
        if (StripList(type)) {
            if (!v.IsList()) return detail::WrongType(error, "a list", v);
            for (std::size_t i = 0; i < v.AsList().size(); ++i)
                if (!CheckValue(type, isReference, v.AsList()[i], error)) {
                    // Each list level puts its index in front: a bad value at [2][0] of a
                    // "list<list<int>>" reads "entry 2: entry 0: ...".
                    error = "entry " + std::to_string(i) + ": " + error;
                    return false;
                }
            return true;
        }
        NullResolver none;
        if (type == "int") {
            std::int64_t i = 0;
            return FieldCodec<std::int64_t>::Set(i, v, none, error);
        }
        if (type == "float") {
            float f = 0;
            return FieldCodec<float>::Set(f, v, none, error);
        }
        if (type == "bool") {
            bool b = false;
            return FieldCodec<bool>::Set(b, v, none, error);
        }
        if (type == "text") {
            if (v.IsString()) return true;  // as the codec has it, without copying the text
            std::string s;
            return FieldCodec<std::string>::Set(s, v, none, error);
        }
        if (type == "vec3") {
            Vec3 x;
            return FieldCodec<Vec3>::Set(x, v, none, error);
        }
        // Comes before the isReference test because "object" is not a component class: the empty
        // class name asks only that the object exists.
        if (type == "object") return CheckReference(v, "", error);
        if (isReference) return CheckReference(v, type, error);
        // A field kind this checker does not know: its codec checks it when the field is set.
        return true;
    }

    // `componentClass` is empty for a plain object reference.
    bool CheckReference(const Value& v, std::string_view componentClass, std::string& error) {
        // Null and, below, empty text pass without a lookup: a reference may be left unset.
        if (v.IsNull()) return true;
        if (!v.IsString()) return detail::WrongType(error, "an object path", v);
        const std::string& text = v.AsString();
        if (text.empty()) return true;
        // Will point at the components of the referenced object, in this plan or in the prefab's,
        // so one class check at the end serves both.
        const std::vector<PlannedComponent>* carried = nullptr;
        if (text.rfind(kPrefabPrefix, 0) == 0) {
            const std::string name = text.substr(kPrefabPrefix.size());
            if (name.empty()) {
                error = "expected a prefab name after \"prefab:\"";
                return false;
            }
            // The lookup gets `error` itself, so a null result goes up without more text.
            const FilePlan* prefab = prefabs_(name, error);
            if (!prefab) return false;
            prefabRefs_.insert(name);
            // A prefab reference means the prefab's root, so only the root's components count, not
            // those of its children.
            carried = &prefab->objects[prefab->roots.front()].components;
        } else if (text.front() == '/') {
            int index = plan_.Resolve(text);
            if (index < 0) {
                error = "no object at " + text + " in this file";
                if (plan_.IsPrefab())
                    error += " (paths start at the prefab root, /" + plan_.objects[plan_.roots.front()].name + ")";
                return false;
            }
            carried = &plan_.objects[index].components;
        } else {
            error = "expected an object path (\"/Root/Child\") or \"prefab:Name\", got \"" + text + "\"";
            return false;
        }
        // A reference to a class the registry does not know is checked when the field is set.
        if (componentClass.empty() || !Registry::Instance().FindClass(componentClass)) return true;
        // IsA also accepts derived classes, so a reference to a base class is met by any component
        // built on it.
        for (const PlannedComponent& c : *carried)
            if (IsA(*c.cls, componentClass)) return true;
        error = "object " + text + " has no " + std::string(componentClass);
        return false;
    }

    // Checks in the order target, class, component on the target, operation, argument, since each
    // step needs the one before it. The target must be a path in this plan; "prefab:Name" is
    // turned away here, though it may still be given as an argument.
    bool CheckBinding(const PlannedBinding& binding, std::string& error) {
        const std::string call = binding.className + "." + binding.operation;
        if (binding.target.empty() || binding.target.front() != '/') {
            error = "target: expected an object path (\"/Root/Child\"), got \"" + binding.target + "\"";
            return false;
        }
        int index = plan_.Resolve(binding.target);
        if (index < 0) {
            error = "target: no object at " + binding.target + " in this file";
            return false;
        }
        const ClassInfo* cls = Registry::Instance().FindClass(binding.className);
        if (!cls) {
            error = "call: unknown class \"" + binding.className + "\"";
            return false;
        }
        bool carried = false;
        for (const PlannedComponent& c : plan_.objects[index].components) carried = carried || IsA(*c.cls, cls->name);
        if (!carried) {
            error = "target: object " + binding.target + " has no " + binding.className;
            return false;
        }
        const OperationInfo* op = cls->FindOperation(binding.operation);
        if (!op) {
            error = "call: no operation " + call;
            return false;
        }
        // The reader sets hasArgument to false for a null "arg", so null passes here as no
        // argument and fails below when the operation needs one.
        if (op->argType.empty()) {
            if (!binding.hasArgument) return true;
            error = "arg: " + call + " takes no argument, got " + binding.argument.ToJson();
            return false;
        }
        if (!binding.hasArgument) {
            error = "arg: " + call + " needs an argument (" + op->argType + ")";
            return false;
        }
        // A field brings its own isReference flag; an operation gives only a type name, so the
        // flag is worked out from that.
        if (!CheckValue(op->argType, IsReferenceType(op->argType), binding.argument, error)) {
            error = "arg: " + error;
            return false;
        }
        return true;
    }

    // Returns false so that callers can report and leave in one statement.
    bool Fail(std::string& error, const std::string& path, const std::string& what) const {
        error = plan_.label + ": " + path + ": " + what;
        return false;
    }

    FilePlan& plan_;
    const PrefabLookup& prefabs_;
    std::set<std::string> prefabRefs_;
};

}  // namespace

// A fresh checker for each call starts with no prefab names, so nothing carries over from another
// plan.
bool CheckPlan(FilePlan& plan, const PrefabLookup& prefabs, std::string& error) {
    return PlanChecker(plan, prefabs).Check(error);
}

}  // namespace ms::content_detail
