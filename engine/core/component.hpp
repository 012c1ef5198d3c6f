#pragma once
// Components and behaviours: the pieces of game code placed on scene objects.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class Behaviour;
class Collider;
class Component;
class Game;
class GameObject;
class Log;
class Routine;
class Store;
class Transform;
struct Time;

// Which hooks a behaviour class overrides; only those are called each frame.
enum Hook : std::uint32_t {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
    kHookOnGUI = 1u << 3,
};

// Maps originals to their copies while an object tree is instantiated.
using RefRemap = std::unordered_map<const Object*, Object*>;

// What the engine knows of a component class. Filled for every class that is
// added to an object; the content registry adds its name and reference fields.
struct ComponentType {
    std::string name;
    std::uint32_t hooks = 0;
    Component* (*clone)(const Component&) = nullptr;
    // Re-point the references of a copy that lead into the copied tree.
    std::vector<std::function<void(Component&, const RefRemap&)>> remappers;
    std::vector<const ComponentType*> bases;  // their remappers apply too
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Game& game() const;
    const ComponentType& type() const { return *type_; }
    bool IsRemoved() const;  // marked for removal (itself or its object)

    // Conveniences that forward to the object and the game.
    template <class T>
    T* GetComponent() const;
    Store& store() const;
    Log& log() const;
    const Time& time() const;

private:
    friend class GameObject;
    friend class Game;
    GameObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool removed_ = false;
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy of the scene.
    bool isActiveAndEnabled() const { return live_; }

    // Hooks. They are called only while the behaviour is active and enabled;
    // overriding ones must be public so the engine can see which are used.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnPointerDown() {}
    virtual void OnGUI() {}
    virtual void OnDestroy() {}

    // A timed sequence owned by this behaviour; it ends when the object is
    // deactivated or removed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    // A delayed call in game time; it runs while disabled or inactive, but
    // not once the behaviour has been removed.
    void Invoke(std::function<void()> call, double delaySeconds);
    template <class T>
    void Invoke(void (T::*member)(), double delaySeconds) {
        T* self = static_cast<T*>(this);
        Invoke([self, member] { (self->*member)(); }, delaySeconds);
    }
    void CancelInvoke();

private:
    friend class Game;
    friend class GameObject;
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    std::uint8_t listed_ = 0;  // the game's hook lists it is in, one bit each
    // Counts deactivations of the object; a routine started before the last one has ended.
    std::uint32_t epoch_ = 0;
    std::uint64_t order_ = 0;  // registration order: the order its hooks run in
};

template <class T>
constexpr std::uint32_t HookMaskOf() {
    std::uint32_t mask = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>) mask |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>)
            mask |= kHookLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
            mask |= kHookFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnGUI), decltype(&Behaviour::OnGUI)>) mask |= kHookOnGUI;
    }
    return mask;
}

std::string DemangledName(const char* mangled);

template <class T>
ComponentType& ComponentTypeOf() {
    static ComponentType type = [] {
        ComponentType t;
        t.name = DemangledName(typeid(T).name());
        if (auto colon = t.name.rfind("::"); colon != std::string::npos) t.name = t.name.substr(colon + 2);
        t.hooks = HookMaskOf<T>();
        if constexpr (std::is_copy_constructible_v<T>)
            t.clone = [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
        return t;
    }();
    return type;
}

}  // namespace ms
