/*
 * The direction is turned into world space and scaled by force before it is applied. A target set
 * beforehand wins over the object's own Rigidbody, and with neither nothing happens.
 */
#include "game/enemies/AutoAddForce.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ms {

void AutoAddForce::OnEnable() {
    if (!target) target = GetComponent<Rigidbody>();
    // direction is not normalised here, so doubling its length doubles the push.
    if (target) target->AddForce(transform().TransformDirection(direction) * force);
}

void RegisterAutoAddForce(Registry& registry) {
    registry.Class<AutoAddForce>("AutoAddForce")
        .Field("force", &AutoAddForce::force)
        .Field("target", &AutoAddForce::target)
        .Field("direction", &AutoAddForce::direction);
}

}  // namespace ms
