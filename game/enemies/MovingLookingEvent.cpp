/*
 * Each physics step turns the object towards lookAtObject and moves it towards its destination,
 * with onLooking and onMoving switching the two halves separately. Within reach, Arrive can stop
 * both, send a message to the object's own behaviours and let the dialogue source advance once.
 * The message is a name looked up in the Registry, so it reaches only operations registered there.
 */
#include "game/enemies/MovingLookingEvent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/field_codec.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "kit/character/dialogue_event.hpp"

namespace ms {

namespace {
// Spherical interpolation from a to b by t (clamped to [0, 1]), the short way round.
Quat Slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // For unit quaternions this dot product is the cosine of half the angle between the two
    // rotations.
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation stand for the same rotation, so flipping b when the cosine is
    // negative selects the shorter arc.
    if (cosine < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1 - t, wb = t;
    // Close to 1 the sine nears zero and the divisions below lose their meaning, so the linear
    // weights stay and the final normalising makes up the difference. Otherwise, for an angle of
    // 60 degrees and t = 0.5, both weights are sin 30 / sin 60, about 0.577.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        wa = std::sin((1 - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    return Quat{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}.Normalized();
}

// Runs the operation of that name, without argument, on every behaviour of the object that has one.
void SendMessage(GameObject& object, const std::string& message) {
    const Registry& registry = Registry::Instance();
    for (const auto& component : object.components()) {
        const ClassInfo* info = registry.ClassOf(*component);
        const OperationInfo* op = info ? info->FindOperation(message) : nullptr;
        // An operation that expects an argument is skipped, because the message carries none.
        if (!op || !op->argType.empty()) continue;
        NullResolver resolver;
        std::string error;
        op->call(*component, Value{}, resolver, error);
    }
}
}  // namespace

void MovingLookingEvent::FixedUpdate() {
    const float dt = time().fixedDeltaTime;
    Transform& self = transform();
    if (onLooking && lookAtObject) {
        Vec3 direction = lookAtObject->transform().position() - self.position();
        // Dropping the height difference keeps the object level, turning it only about the
        // vertical axis.
        if (lockYAngle) direction.y = 0;
        // A zero vector gives no heading, as when both objects share a position or, with
        // lockYAngle, stand one above the other.
        if (direction.SqrLength() > 0)
            self.SetRotation(Slerp(self.rotation(), Quat::LookRotation(direction), dt * lookSpeed));
    }
    if (!onMoving) return;
    // A moving destination is followed step by step; if the object goes away, its last known
    // position remains the goal.
    if (destinationObject) destinationPosition = destinationObject->transform().position();
    const Vec3 to = destinationPosition - self.position();
    const float d = to.Length();
    if (!useCharacterController) {
        // The step is capped at the remaining distance to prevent overshoot: at speed 5 and dt
        // 0.02 it is 0.1, but with 0.06 left the factor becomes 1 and the object lands on the
        // goal. The d > 0 test avoids dividing by zero when reachDistance is 0.
        if (d >= reachDistance && d > 0) self.SetPosition(self.position() + to * (std::min(moveSpeed * dt, d) / d));
        // d was measured before the move, so a step that brings the object within reach is noticed
        // on the next FixedUpdate.
        if (d <= reachDistance) Arrive();
    } else if (d > reachDistance) {
        self.SetPosition(self.position() + to * (moveSpeed * dt / d));
    } else {
        Arrive();
    }
}

void MovingLookingEvent::Arrive() {
    if (stopWhenReach) {
        // The flags drop before the message goes out, so an operation it runs can raise them again
        // for a new movement.
        onMoving = false;
        onLooking = false;
    }
    // Without stopWhenReach, Arrive runs on every step spent within reach and the message repeats,
    // while stopSending still limits the dialogue to one advance.
    if (!sendMsgWhenReact.empty()) SendMessage(gameObject(), sendMsgWhenReact);
    if (source && !stopSending) {
        // Set before Next is called, so the dialogue cannot advance a second time if that call
        // leads back here.
        stopSending = true;
        source->Next();
    }
}

void RegisterMovingLookingEvent(Registry& registry) {
    registry.Class<MovingLookingEvent>("MovingLookingEvent")
        .Field("destinationPosition", &MovingLookingEvent::destinationPosition)
        .Field("destinationObject", &MovingLookingEvent::destinationObject)
        .Field("moveSpeed", &MovingLookingEvent::moveSpeed)
        .Field("lookToRotation", &MovingLookingEvent::lookToRotation)
        .Field("lookAtObject", &MovingLookingEvent::lookAtObject)
        .Field("lookSpeed", &MovingLookingEvent::lookSpeed)
        .Field("onMoving", &MovingLookingEvent::onMoving)
        .Field("onLooking", &MovingLookingEvent::onLooking)
        .Field("useCharacterController", &MovingLookingEvent::useCharacterController)
        .Field("lockYAngle", &MovingLookingEvent::lockYAngle)
        .Field("stopWhenReach", &MovingLookingEvent::stopWhenReach)
        .Field("stopSending", &MovingLookingEvent::stopSending)
        .Field("reachDistance", &MovingLookingEvent::reachDistance)
        .Field("sendMsgWhenReact", &MovingLookingEvent::sendMsgWhenReact)
        .Field("source", &MovingLookingEvent::source);
}

}  // namespace ms
