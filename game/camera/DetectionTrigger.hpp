#pragma once
// The trigger volume of the follow camera's bumper: it keeps the set of
// colliders inside it, and answers which of them count as obstacles (those not
// on an ignored object or its children, nor of an ignored kind).
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider.hpp"

namespace ms {

class DetectionTrigger : public Behaviour {
public:
    enum class ColliderEnumType { Box = 0, Capsule = 1, Sphere = 2, Wheel = 3, Mesh = 4 };

    Ref<GameObject> ourObject;
    Ref<Collider> ourCollider;
    ColliderEnumType colliderType = ColliderEnumType::Box;
    std::vector<Ref<Collider>> ourColliders;
    std::vector<Ref<GameObject>> ourIgnores;
    // A kind is a tag or a registered class name of a component on the object.
    std::vector<std::string> ourIgnoreTypes;

    // Makes the trigger collider of colliderType when the object has none (wheels and meshes get a box).
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The first collider inside that counts as an obstacle, or null.
    Collider* FirstObstacle() const;
    bool Ignored(const Collider& collider) const;

private:
    void Keep(Collider& other);
};

}  // namespace ms
