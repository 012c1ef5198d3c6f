/*
 * Swaps the robot for a creature form and back, one second after the press. Creature_come and
 * Creature_robot do the immediate part, then start Come or Back, which wait and make the exchange
 * in one step. The field current blocks a second entry while a form is coming or out. LateUpdate
 * covers a robot brought back from elsewhere by putting away creatures still active.
 */
#include "game/player/CreatureForms.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/store/store.hpp"
#include "kit/character/follow_camera.hpp"
#include "kit/character/health_status.hpp"

namespace ms {
namespace {

// `to` takes the place, the heading and the health of `from`.
void TakeOver(const Ref<GameObject>& to, const Ref<GameObject>& from) {
    // Only the yaw is kept, so a form that was tilted does not hand its tilt on. The velocity is
    // cleared so that the body does not resume an old motion. Health of 0 or less is not copied:
    // the target then keeps its own value.
    if (!to || !from) return;
    const Transform& f = from->transform();
    to->transform().SetPositionAndRotation(f.position(), Quat::Euler(0, f.eulerAngles().y, 0));
    if (Rigidbody* body = to->GetComponent<Rigidbody>()) body->SetVelocity({});
    HealthStatus* a = HealthStatus::Of(*to);
    HealthStatus* b = HealthStatus::Of(*from);
    if (a && b && b->health > 0) a->SetHealth(b->health);
}

// Added in world axes, not turned with the form: a target at (3, 0, 20) puts the camera at (3, 6,
// 10), pitched 25 degrees.
const Vec3 kOwnCameraOffset{0, 6, -10};
constexpr float kOwnCameraPitch = 25;

}  // namespace

void CreatureForms::Start() {
    Robot = Pick(Robots, store().GetInt("CurrentItemInPlay", 0));
    current = -1;
    for (const Ref<GameObject>& canvas : Canvases) SetActive(canvas, false);
}

// Robot and creature change places within one step of Come or Back, so finding both active here
// means that something else showed the robot. During the wait in Come the creature is still
// inactive and is left alone.
void CreatureForms::LateUpdate() {
    if (!Robot || !Robot->activeInHierarchy()) return;
    for (int i = 0; i < static_cast<int>(Creatures.size()); ++i)
        if (Creatures[i] && Creatures[i]->activeSelf()) PutAway(i);
}

void CreatureForms::PutAway(int creature) {
    SetActive(Pick(Creatures, creature), false);
    SetActive(Pick(Canvases, creature), false);
    SetActive(Pick(Cameras, creature), false);
    SetActive(touch_canvas, true);
    SetActive(Pick(Buttons, creature), true);
    // A different creature may already be on its way in; its number must survive this clean-up.
    if (current == creature) current = -1;
}

void CreatureForms::Burst(const Ref<GameObject>& at) {
    if (!Transformation_Particle || !at) return;
    GameObject& burst = game().Instantiate(*Transformation_Particle, at->transform().position(), Quat::Identity());
    game().Destroy(burst, kBurstSeconds);
}

// With an own camera the pose is set once, at the switch. Without one, the kit camera is shown and
// given the target to follow.
void CreatureForms::ViewFrom(const Ref<GameObject>& target, const Ref<GameObject>& ownCamera) {
    if (ownCamera) {
        // A form's own camera looks on from behind and above, along the world's z axis.
        ownCamera->transform().SetPositionAndRotation(target->transform().position() + kOwnCameraOffset,
                                                      Quat::Euler(kOwnCameraPitch, 0, 0));
        SetActive(ownCamera, true);
        SetActive(Robot_Camera, false);
    } else {
        SetActive(Robot_Camera, true);
        if (FollowCamera* follow = Robot_Camera ? Robot_Camera->GetComponent<FollowCamera>() : nullptr)
            follow->target = target;
    }
    if (MiniMap) MiniMap->SetTarget(target);
}

void CreatureForms::Creature_come(int creature) {
    // Ignored while a creature is coming or out, or when the index gives no creature. Setting
    // current before the wait makes a second press within that second do nothing.
    if (current >= 0 || !Pick(Creatures, creature) || !Robot) return;
    current = creature;
    if (Transformation_Sound) Transformation_Sound->Play();
    SetActive(touch_canvas, false);
    StartRoutine(Come(creature));
}

Routine CreatureForms::Come(int creature) {
    const Ref<GameObject> form = Pick(Creatures, creature);
    co_await Wait(kChange);
    // The pose is copied before the form is shown, so it appears where the robot stood. Hiding and
    // showing follow without a wait between them, so LateUpdate does not see both active.
    TakeOver(form, Robot);
    Burst(Robot);
    SetActive(Robot, false);
    SetActive(form, true);
    ViewFrom(form, Pick(Cameras, creature));
    SetActive(Pick(Canvases, creature), true);
}

void CreatureForms::Creature_robot() {
    if (current < 0) return;
    // The number is saved in a local because current is cleared at once, which makes a repeated
    // press return early; Back still needs it to find the form.
    const int creature = current;
    current = -1;
    if (Transformation_Sound) Transformation_Sound->Play();
    SetActive(Pick(Canvases, creature), false);
    StartRoutine(Back(creature));
}

Routine CreatureForms::Back(int creature) {
    const Ref<GameObject> form = Pick(Creatures, creature);
    co_await Wait(kChange);
    TakeOver(Robot, form);
    Burst(form);
    SetActive(form, false);
    SetActive(Pick(Cameras, creature), false);
    SetActive(Robot, true);
    // Passing no own camera selects the kit camera branch, which also turns the follow target and
    // the minimap back to the robot.
    ViewFrom(Robot, nullptr);
    SetActive(touch_canvas, true);
}

void RegisterCreatureForms(Registry& registry) {
    registry.Class<CreatureForms>("CreatureForms")
        .Field("Robots", &CreatureForms::Robots)
        .Field("Creatures", &CreatureForms::Creatures)
        .Field("Canvases", &CreatureForms::Canvases)
        .Field("Cameras", &CreatureForms::Cameras)
        .Field("Buttons", &CreatureForms::Buttons)
        .Field("Robot", &CreatureForms::Robot)
        .Field("touch_canvas", &CreatureForms::touch_canvas)
        .Field("Robot_Camera", &CreatureForms::Robot_Camera)
        .Field("MiniMap", &CreatureForms::MiniMap)
        .Field("Transformation_Particle", &CreatureForms::Transformation_Particle)
        .Field("Transformation_Sound", &CreatureForms::Transformation_Sound)
        .Field("current", &CreatureForms::current)
        .Op("Creature_come", &CreatureForms::Creature_come)
        .Op("Creature_robot", &CreatureForms::Creature_robot);
}

}  // namespace ms
