// Prefab instances inside scenes and prefabs: an object that names a prefab
// gets a copy of the prefab's tree. References inside the copy that led into
// the prefab lead into the copy; the instance's own values come on top.
#include <algorithm>

#include "engine/content/content_plan.hpp"
#include "engine/core/input_limits.hpp"

namespace ms::content_detail {

namespace {

// "/Root" or "/Root/..." of the prefab becomes the same place below the instance.
bool RebasePath(std::string& text, const std::string& from, const std::string& to) {
    if (text.compare(0, from.size(), from) != 0) return false;
    if (text.size() > from.size() && text[from.size()] != '/') return false;
    text = to + text.substr(from.size());
    return true;
}

void RebaseValue(Value& v, const std::string& from, const std::string& to) {
    if (v.IsString()) {
        std::string text = v.AsString();
        if (RebasePath(text, from, to)) v = Value(std::move(text));
    } else if (v.IsList()) {
        Value::List list = v.AsList();
        for (Value& entry : list) RebaseValue(entry, from, to);
        v = Value(std::move(list));
    }
}

PlannedComponent Rebased(PlannedComponent c, const std::string& from, const std::string& to) {
    for (PlannedField& f : c.fields)
        if (f.field->isReference) RebaseValue(f.value, from, to);
    for (PlannedBinding& b : c.onClick) {
        RebasePath(b.target, from, to);
        RebaseValue(b.argument, from, to);
    }
    return c;
}

// Instance values on top of the prefab root's: fields of a component of the same
// class are overridden by name, other components are added.
void MergeComponents(std::vector<PlannedComponent>& prefabOnes, std::vector<PlannedComponent> own) {
    std::vector<bool> merged(prefabOnes.size(), false);
    for (PlannedComponent& c : own) {
        std::size_t match = prefabOnes.size();
        for (std::size_t i = 0; i < prefabOnes.size(); ++i)
            if (!merged[i] && prefabOnes[i].cls == c.cls) {
                match = i;
                break;
            }
        if (match == prefabOnes.size()) {
            prefabOnes.push_back(std::move(c));
            merged.push_back(true);
            continue;
        }
        merged[match] = true;
        PlannedComponent& target = prefabOnes[match];
        target.enabled = c.enabled;
        for (PlannedField& f : c.fields) {
            bool replaced = false;
            for (PlannedField& existing : target.fields)
                if (existing.field == f.field) {
                    existing.value = f.value;
                    replaced = true;
                }
            if (!replaced) target.fields.push_back(std::move(f));
        }
        if (c.setsClicks) {
            target.setsClicks = true;
            target.onClick = std::move(c.onClick);
        }
    }
}

// Appends copies of the prefab's object `source` (and its subtree) below `parent`.
void CopySubtree(FilePlan& plan, const FilePlan& prefab, int source, int parent, const std::string& from,
                 const std::string& to, std::vector<int>& newChildren) {
    const PlannedObject& original = prefab.objects[source];
    PlannedObject copy = original;
    copy.parent = parent;
    copy.path = plan.objects[parent].path + "/" + original.name;
    copy.children.clear();
    for (PlannedComponent& c : copy.components) c = Rebased(std::move(c), from, to);
    const int index = static_cast<int>(plan.objects.size());
    plan.objects.push_back(std::move(copy));
    newChildren.push_back(index);
    std::vector<int> grandChildren;
    for (int child : original.children) CopySubtree(plan, prefab, child, index, from, to, grandChildren);
    plan.objects[index].children = std::move(grandChildren);
}

// Puts the objects back in tree order (parents first, children in their order),
// as the builder creates them.
void Reorder(FilePlan& plan) {
    std::vector<int> order;
    std::vector<int> stack(plan.roots.rbegin(), plan.roots.rend());
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        order.push_back(i);
        const auto& children = plan.objects[i].children;
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    std::vector<int> newIndex(plan.objects.size(), -1);
    for (std::size_t k = 0; k < order.size(); ++k) newIndex[order[k]] = static_cast<int>(k);
    std::vector<PlannedObject> objects;
    objects.reserve(order.size());
    for (int i : order) {
        PlannedObject o = std::move(plan.objects[i]);
        if (o.parent >= 0) o.parent = newIndex[o.parent];
        for (int& c : o.children) c = newIndex[c];
        objects.push_back(std::move(o));
    }
    for (int& r : plan.roots) r = newIndex[r];
    plan.objects = std::move(objects);
}

// Levels of the object at `index` (1 for a root).
int DepthOf(const FilePlan& plan, int index) {
    int depth = 1;
    for (int at = plan.objects[index].parent; at >= 0; at = plan.objects[at].parent) ++depth;
    return depth;
}

// Levels of the plan's tree; every parent comes before its children.
int HeightOf(const FilePlan& plan) {
    std::vector<int> depth(plan.objects.size(), 1);
    int height = 0;
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        if (const int parent = plan.objects[i].parent; parent >= 0) depth[i] = depth[parent] + 1;
        height = std::max(height, depth[i]);
    }
    return height;
}

// The copy of the prefab at `instance` must keep the plan within the object limits.
bool FitsLimits(const FilePlan& plan, int instance, const std::string& name, const FilePlan& prefab,
                std::string& why) {
    if (DepthOf(plan, instance) - 1 + HeightOf(prefab) > limits::kMaxObjectDepth) {
        why = "a copy of " + name + " nests objects deeper than " + std::to_string(limits::kMaxObjectDepth) +
              " levels";
        return false;
    }
    if (plan.objects.size() + prefab.objects.size() - 1 > limits::kMaxFileObjects) {
        why = "a copy of " + name + " makes more than " + std::to_string(limits::kMaxFileObjects) + " objects";
        return false;
    }
    return true;
}

}  // namespace

bool ExpandInstances(FilePlan& plan, const PrefabLookup& prefabs, std::string& error) {
    // Copies are appended, so indices stay valid and appended objects (already expanded) are skipped.
    const std::size_t count = plan.objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (plan.objects[i].prefab.empty()) continue;
        const std::string name = plan.objects[i].prefab;
        std::string why;
        const FilePlan* prefab = prefabs(name, why);
        if (!prefab || !FitsLimits(plan, static_cast<int>(i), name, *prefab, why)) {
            error = plan.label + ": " + plan.objects[i].path + ": prefab: " + why;
            return false;
        }
        const PlannedObject& root = prefab->objects[prefab->roots.front()];
        PlannedObject& object = plan.objects[i];
        if (!object.tagSet) object.tag = root.tag;
        if (!object.activeSet) object.active = root.active;
        if (!object.staticSet) object.isStatic = root.isStatic;
        if (!object.position) object.position = root.position;
        if (!object.rotation) object.rotation = root.rotation;
        if (!object.scale) object.scale = root.scale;
        const std::string from = root.path, to = object.path;
        std::vector<PlannedComponent> components;
        for (const PlannedComponent& c : root.components) components.push_back(Rebased(c, from, to));
        MergeComponents(components, std::move(object.components));
        plan.objects[i].components = std::move(components);
        plan.objects[i].prefab.clear();

        std::vector<int> copied;
        for (int child : root.children) CopySubtree(plan, *prefab, child, static_cast<int>(i), from, to, copied);
        std::vector<int>& children = plan.objects[i].children;
        children.insert(children.begin(), copied.begin(), copied.end());
    }
    if (plan.objects.size() != count) Reorder(plan);
    return true;
}

}  // namespace ms::content_detail
