/*
 * Answers lookups on registered component classes: by name, by live component, and by field or
 * operation through the bases. Registration functions fill the maps, each run once through
 * RegisterOnce, and lookups hand out pointers into them. A class stores its bases as names and
 * resolves them at lookup time, so a base may be registered after a class that lists it.
 */
#include "engine/content/registry.hpp"

#include <algorithm>

#include "engine/content/prefab_cache.hpp"

namespace ms {

namespace {

// Base chains are short; the limit only guards against a class listed as its own base.
constexpr int kMaxBaseDepth = 32;

// Length of the longest chain of registered bases: 0 with no bases, 2 for a class whose base has
// one base itself. A base name that is not registered adds nothing.
int BaseDepth(const ClassInfo& info, int guard = 0) {
    if (guard > kMaxBaseDepth || !info.registry) return 0;
    int depth = 0;
    for (const std::string& base : info.bases)
        if (const ClassInfo* b = info.registry->FindClass(base)) depth = std::max(depth, 1 + BaseDepth(*b, guard + 1));
    return depth;
}

// Goes depth first, own entries before each base in listed order, so a derived class's entry hides
// a base's of the same name. `own` must return the list by reference, since the result points into
// it.
template <class T, class Own>
const T* FindInChain(const ClassInfo& info, std::string_view name, Own own, int guard = 0) {
    if (guard > kMaxBaseDepth) return nullptr;
    for (const T& entry : own(info))
        if (entry.name == name) return &entry;
    if (!info.registry) return nullptr;
    for (const std::string& base : info.bases)
        if (const ClassInfo* b = info.registry->FindClass(base))
            if (const T* found = FindInChain<T>(*b, name, own, guard + 1)) return found;
    return nullptr;
}

}  // namespace

Registry& Registry::Instance() {
    static Registry registry;
    return registry;
}

void Registry::RegisterOnce(void (*registerTypes)(Registry&)) {
    if (std::find(registered_.begin(), registered_.end(), registerTypes) != registered_.end()) return;
    // Noted before the call, so a function that asks for itself again while running is not entered
    // twice.
    registered_.push_back(registerTypes);
    registerTypes(*this);
}

void Registry::SetUpRun(Game& game) const {
    for (const auto& setup : runSetups_) setup(game);
}

const ClassInfo* Registry::FindClass(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

const SharedClassInfo* Registry::FindShared(std::string_view className) const {
    auto it = shared_.find(className);
    return it == shared_.end() ? nullptr : &it->second;
}

const ClassInfo* Registry::ClassOf(const Component& component) const {
    // Registration names the component's own type, so its name is the exact answer.
    if (const ClassInfo* own = FindClass(component.type().name); own && own->is(component)) return own;
    // An unregistered subclass: the deepest registered class it derives from.
    const ClassInfo* best = nullptr;
    // Below the depth of a class without bases (0), so such a match still counts. On equal depth
    // the first in name order stays.
    int bestDepth = -1;
    for (const auto& [name, info] : classes_) {
        if (!info.is || !info.is(component)) continue;
        int depth = BaseDepth(info);
        if (depth > bestDepth) {
            best = &info;
            bestDepth = depth;
        }
    }
    return best;
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    return FindInChain<FieldInfo>(*this, field, [](const ClassInfo& c) -> const auto& { return c.fields; });
}

const OperationInfo* ClassInfo::FindOperation(std::string_view op) const {
    return FindInChain<OperationInfo>(*this, op, [](const ClassInfo& c) -> const auto& { return c.operations; });
}

Component* ClassInfo::FindOn(const GameObject& object) const {
    for (const auto& c : object.components()) {
        // A component removed on its own is gone; one whose object is being removed still works this frame.
        if (!c || (c->IsRemoved() && !object.IsRemoved())) continue;
        if (is(*c)) return c.get();
    }
    return nullptr;
}

const SharedFieldInfo* SharedClassInfo::FindField(std::string_view field) const {
    for (const SharedFieldInfo& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

Value DescribeObject(const GameObject* object) {
    if (!object) return Value();
    if (!object->IsAsset()) return Value(object->Path());
    // A child inside a template is described by the template's root, so both give the same text.
    const Transform* top = &object->transform();
    while (top->parent()) top = top->parent();
    return Value("prefab:" + content_detail::PrefabNameOf(top->gameObject()));
}

}  // namespace ms
