#include "game/camera/DetectionTrigger.hpp"

#include <algorithm>

#include "engine/content/registry.hpp"
#include "engine/core/transform.hpp"

namespace ms {

void DetectionTrigger::Awake() {
    ourObject = &gameObject();
    if (!ourCollider) ourCollider = GetComponent<Collider>();
    if (!ourCollider) {
        Collider* made = nullptr;
        switch (colliderType) {
            case ColliderEnumType::Capsule: made = &gameObject().AddComponent<CapsuleCollider>(); break;
            case ColliderEnumType::Sphere: made = &gameObject().AddComponent<SphereCollider>(); break;
            default: made = &gameObject().AddComponent<BoxCollider>(); break;
        }
        ourCollider = made;
    }
    ourCollider->isTrigger = true;
}

void DetectionTrigger::Keep(Collider& other) {
    if (std::none_of(ourColliders.begin(), ourColliders.end(), [&](const Ref<Collider>& c) { return c == &other; }))
        ourColliders.emplace_back(&other);
}

void DetectionTrigger::OnTriggerEnter(Collider& other) { Keep(other); }
// A collider switched off inside leaves without an exit; staying brings it back.
void DetectionTrigger::OnTriggerStay(Collider& other) { Keep(other); }

void DetectionTrigger::OnTriggerExit(Collider& other) {
    std::erase_if(ourColliders, [&](const Ref<Collider>& c) { return !c || c == &other; });
}

bool DetectionTrigger::Ignored(const Collider& collider) const {
    const GameObject& object = collider.gameObject();
    for (const Ref<GameObject>& ignored : ourIgnores)
        if (ignored && object.transform().IsChildOf(ignored->transform())) return true;
    for (const std::string& kind : ourIgnoreTypes)
        if (object.CompareTag(kind) || object.GetComponentByName(kind)) return true;
    return false;
}

Collider* DetectionTrigger::FirstObstacle() const {
    for (const Ref<Collider>& c : ourColliders)
        if (c && c->isActiveAndEnabled() && !c->IsRemoved() && !Ignored(*c)) return c.get();
    return nullptr;
}

void RegisterDetectionTrigger(Registry& registry) {
    registry.Class<DetectionTrigger>("DetectionTrigger")
        .Field("ourObject", &DetectionTrigger::ourObject)
        .Field("ourCollider", &DetectionTrigger::ourCollider)
        .Field("colliderType", &DetectionTrigger::colliderType)
        .Field("ourColliders", &DetectionTrigger::ourColliders)
        .Field("ourIgnores", &DetectionTrigger::ourIgnores)
        .Field("ourIgnoreTypes", &DetectionTrigger::ourIgnoreTypes);
}

}  // namespace ms
