#pragma once
// Moves its object to a point or object and turns it to face another, each
// physics step, as set up by a scripted event; on arrival it can stop, send
// a message to the object's behaviours and ask the event that started it for
// its next step (once per move).
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class DialogueEvent;

class MovingLookingEvent : public Behaviour {
public:
    Vec3 destinationPosition;
    Ref<GameObject> destinationObject;
    float moveSpeed = 5;
    Vec3 lookToRotation;
    Ref<GameObject> lookAtObject;
    float lookSpeed = 5;
    bool onMoving = false;
    bool onLooking = false;
    bool useCharacterController = false;
    bool lockYAngle = false;
    bool stopWhenReach = false;
    bool stopSending = false;
    float reachDistance = 0.1f;
    std::string sendMsgWhenReact;
    Ref<DialogueEvent> source;

    void FixedUpdate() override;

private:
    void Arrive();
};

}  // namespace ms
