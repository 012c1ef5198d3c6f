/*
 * Moves the player's body to a tagged exit in timed steps. Enabling looks up the exit and picks
 * the objects that belong to the stored robot index; a player contact then starts the routine that
 * uses them. The derived portal reuses that whole routine and changes only the exit and the
 * arriving body, through virtual methods.
 */
#include "game/missions/mission_portal.hpp"

#include "engine/anim/animator.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"
#include "game/missions/objective_events.hpp"
#include "game/player/Transformation.hpp"

namespace ms {

void mission_portal::OnEnable() {
    // `Exit()` is virtual and returns a reference, so in the derived portal this fills
    // `portal_position2` and leaves `portal_position` alone.
    Exit() = game().FindWithTag(ExitTag());
    robot_ = store().GetInt("CurrentItemInPlay", 0);
    Robot = Pick(Robots, robot_);
    const Ref<GameObject> animated = Pick(Animators, robot_);
    portal_anim = animated ? animated->GetComponentInChildren<Animator>(true) : nullptr;
}

void mission_portalNew::OnEnable() {
    // The base has to run first, because it reads the `robot_` index that picks the spider.
    mission_portal::OnEnable();
    Spider = Pick(Spiders, robot_);
}

void mission_portal::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    if (portal_anim) portal_anim->Play("JumpForAttack");
    StartRoutine(Yes());
}

Routine mission_portal::Yes() {
    // The form is checked once, on entry; changing form during the waits below does not stop the
    // sequence.
    if (game().Shared<TransformationShared>().player_number != kFormRobot) co_return;
    co_await Wait(0.5);
    SetActive(Robot, false);
    SetActive(Enemies, true);
    co_await Wait(1);
    const Ref<GameObject> body = Arriving();
    const Ref<GameObject>& exit = Exit();
    // Placed while still hidden, so the body does not flash up at its old position. Without an
    // exit it reappears where it was.
    if (body && exit) body->transform().SetPositionAndRotation(exit->transform().position(), exit->transform().rotation());
    SetActive(body, true);
    co_await Wait(2.5);
    SetEnabled(false);
    // Reached 4 s after entry (0.5 + 1 + 2.5); an unset `portal` is skipped.
    if (portal) game().Destroy(*portal);
}

void RegisterMission_portal(Registry& registry) {
    registry.Class<mission_portal>("mission_portal")
        .Field("Robots", &mission_portal::Robots)
        .Field("Animators", &mission_portal::Animators)
        .Field("Enemies", &mission_portal::Enemies)
        .Field("portal", &mission_portal::portal)
        .Field("portal_position", &mission_portal::portal_position)
        .Field("Robot", &mission_portal::Robot)
        .Field("portal_anim", &mission_portal::portal_anim)
        .Op("Yes", &mission_portal::Yes);
    registry.Class<mission_portalNew>("mission_portalNew")
        .Base<mission_portal>("mission_portal")
        .Field("Spiders", &mission_portalNew::Spiders)
        .Field("portal_position2", &mission_portalNew::portal_position2)
        .Field("Spider", &mission_portalNew::Spider);
}

}  // namespace ms
