#pragma once
// Portals. The player's robot that enters one jumps, vanishes, lets the
// portal's enemies out and comes back at the portal's far end (the object
// tagged "new_position3"); then the portal goes. In any other form only the
// jump is asked for. `mission_portalNew` brings the player back as the
// robot's spider at "new_position4".
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class Animator;

class mission_portal : public Behaviour {
public:
    std::vector<Ref<GameObject>> Robots, Animators;  // per robot ("CurrentItemInPlay")
    Ref<GameObject> Enemies;                          // released through the portal
    Ref<GameObject> portal;
    // Found at start.
    Ref<GameObject> portal_position, Robot;
    Ref<Animator> portal_anim;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Yes();

protected:
    virtual const char* ExitTag() const { return "new_position3"; }
    // The body that comes out at the far end.
    virtual Ref<GameObject> Arriving() const { return Robot; }
    virtual Ref<GameObject>& Exit() { return portal_position; }
    int robot_ = 0;
};

class mission_portalNew : public mission_portal {
public:
    std::vector<Ref<GameObject>> Spiders;  // per robot
    Ref<GameObject> portal_position2, Spider;

    void OnEnable() override;

protected:
    const char* ExitTag() const override { return "new_position4"; }
    Ref<GameObject> Arriving() const override { return Spider; }
    Ref<GameObject>& Exit() override { return portal_position2; }
};

}  // namespace ms
