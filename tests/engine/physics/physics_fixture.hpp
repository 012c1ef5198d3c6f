#pragma once
// Small pieces shared by the physics tests: a behaviour that writes down the
// trigger hooks it gets, and a way to run exact physics steps.
#include <string>
#include <vector>

#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms::physics_test {

using Journal = std::vector<std::string>;

// Notes "Receiver.Enter(Other)" and so on.
class TriggerLog : public Behaviour {
public:
    explicit TriggerLog(Journal* j) : journal(j) {}
    Journal* journal;
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void Note(const char* what, Collider& other) {
        journal->push_back(gameObject().name + "." + what + "(" + other.gameObject().name + ")");
    }
};

// One frame of exactly one physics step each.
inline void Steps(Game& game, int count = 1) {
    for (int i = 0; i < count; ++i) game.Frame(Time::kFixedDeltaTime);
}

inline GameObject& Place(Game& game, const std::string& name, Vec3 position) {
    GameObject& o = game.CreateObject(name);
    o.transform().localPosition = position;
    return o;
}

inline BoxCollider& AddBox(GameObject& o, Vec3 size = Vec3::One(), bool trigger = false) {
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

}  // namespace ms::physics_test
