#pragma once
// A scene object: name, tag, own active flag, transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace ms {

class GameObject : public Object {
    std::string name_;
    std::string tag_ = "Untagged";

public:
    // Objects are made by Game::CreateObject, Instantiate or the content loader.
    GameObject(Game& game, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    // Read as fields; written only through SetName and SetTag, so that the
    // game's look-ups by name and tag follow every change.
    const std::string& name = name_;
    const std::string& tag = tag_;
    void SetName(std::string name);
    void SetTag(std::string tag);
    bool isStatic = false;  // level geometry: never moves, no trigger pairs among static objects

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Game& game() const { return *game_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Takes effect at once: OnDisable/OnEnable (and a first Awake) run before it returns.
    void SetActive(bool active);
    bool IsRemoved() const { return removed_; }  // marked for removal this frame
    bool IsAsset() const { return asset_; }      // a prefab template, never in the scene
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    // "/Root/Child/Leaf" from the scene root.
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto* c = new T(std::forward<Args>(args)...);
        AttachComponent(c, ComponentTypeOf<T>());
        return *c;
    }
    void AttachComponent(Component* component, const ComponentType& type);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->removed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->removed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // By registered class name ("GameHandler").
    Component* GetComponentByName(std::string_view className) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Game;
    friend class Transform;
    friend class Behaviour;
    friend class ObjectIndex;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->removed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }
    // Recomputes activeInHierarchy for this subtree and runs the hooks of
    // behaviours whose liveness changed.
    // `force` re-checks every behaviour (used when a built tree goes live).
    void RefreshActivation(bool parentActive, bool force);

    Game* game_;
    std::uint64_t creationOrder_ = 0;  // the scene's objects in creation order: the look-ups' order
    std::uint64_t rootOrder_ = 0;      // the same for the scene's root list
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool removed_ = false;
    bool doomed_ = false;  // being deleted at this end of frame
    bool asset_ = false;
    bool building_ = false;  // under construction: no hooks yet
    bool survivesSceneLoad_ = false;
    bool indexed_ = false;  // listed in the game's look-ups by name and tag
    // Its lists in those look-ups, once found; forgotten when the name or tag changes.
    mutable std::vector<GameObject*>* nameList_ = nullptr;
    mutable std::vector<GameObject*>* tagList_ = nullptr;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace ms
