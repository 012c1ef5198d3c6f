#pragma once
// Small steps the form switches are made of. Every step skips what is not
// configured (or has been removed), so a scene without some form still plays.
#include "engine/core/activation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "kit/character/health_status.hpp"

namespace ms::form_steps {

using ms::SetActive;

// X takes the world position and rotation of Y.
inline void Place(const Ref<GameObject>& x, const Ref<GameObject>& y) {
    if (x && y) x->transform().SetPositionAndRotation(y->transform().position(), y->transform().rotation());
}

// Keeps the horizontal position.
inline void SetHeight(const Ref<GameObject>& object, float height) {
    if (!object) return;
    Vec3 p = object->transform().position();
    p.y = height;
    object->transform().SetPosition(p);
}

// The form entered takes the health of the form it replaces. A positive value
// also brings back a form that died earlier, so it can be hurt again.
inline void HealthFrom(const Ref<GameObject>& entered, const Ref<GameObject>& source) {
    HealthStatus* to = entered ? HealthStatus::Of(*entered) : nullptr;
    HealthStatus* from = source ? HealthStatus::Of(*source) : nullptr;
    if (!to || !from) return;
    if (from->health > 0)
        to->SetHealth(from->health);
    else
        to->health = from->health;
}

}  // namespace ms::form_steps
