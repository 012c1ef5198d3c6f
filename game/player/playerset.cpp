/*
 * Swaps a robot between its humanoid form (`transformer`) and its beast form (`tiger`), and draws
 * the player's health bar. Start picks the pair for the stored robot. Each transform method
 * changes buttons and icons and starts a routine, which lets an animation run, then exchanges the
 * models, hands over place and health and turns the camera to the new form. Update works apart
 * from the swaps and reads health from the object tagged "Player".
 */
#include "game/player/playerset.hpp"

#include <algorithm>

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"
#include "kit/character/follow_camera.hpp"
#include "kit/character/health_status.hpp"

namespace ms {
namespace {

// Without an animator the swap goes on, just with no animation.
void PlayOn(const Ref<Animator>& anim, const char* state) {
    if (anim) anim->Play(state);
}

// `to` takes the place, rotation and health of `from`.
void TakeOver(const Ref<GameObject>& to, const Ref<GameObject>& from) {
    if (!to || !from) return;
    to->transform().SetPositionAndRotation(from->transform().position(), from->transform().rotation());
    HealthStatus* a = HealthStatus::Of(*to);
    HealthStatus* b = HealthStatus::Of(*from);
    // Place and rotation have moved over by now even if one of the two has no HealthStatus.
    if (a && b) a->SetHealth(b->health);
}

}  // namespace

// Overwrites forms and animators set beforehand, so the pair has to come from the two lists.
void playerset::Start() {
    const int robot = store().GetInt("CurrentItemInPlay", 0);
    transformer = Pick(transformers, robot);
    tiger = Pick(tigers, robot);
    anim = transformer ? transformer->GetComponentInChildren<Animator>(true) : nullptr;
    anim1 = tiger ? tiger->GetComponentInChildren<Animator>(true) : nullptr;
}

void playerset::Update() {
    // Looked up anew each frame, so the bar needs no notice when another object becomes the
    // player.
    GameObject* player = game().FindWithTag("Player");
    HealthStatus* status = player ? HealthStatus::Of(*player) : nullptr;
    // Health 150 fills 150 / 200 = 0.75 of the bar; the clamp holds anything above 200 at full and
    // below zero at empty.
    if (status && HealthImage)
        HealthImage->fillAmount = std::clamp(static_cast<float>(status->health) / kBarHealth, 0.0f, 1.0f);
}

void playerset::PointCameraAt(const Ref<GameObject>& target) {
    if (FollowCamera* camera = Camerashemra ? Camerashemra->GetComponent<FollowCamera>() : nullptr)
        camera->SetTarget(target);
}

void playerset::transform_tiger_bane() {
    PlayOn(anim1, "4LegsDeath");
    SetActive(tiger_btns, false);
    SetActive(tiger_btn, false);
    // The humanoid's buttons are not shown here: bane_come brings them after the model swap.
    StartRoutine(bane_come());
    SetActive(TransformerIcon, true);
    SetActive(GorrilaIcon, false);
}

// Started by name, this runs without the death animation and the button and icon changes of
// transform_tiger_bane.
Routine playerset::bane_come() {
    // Leaves the beast on screen for 1.3 s while its "4LegsDeath" state plays.
    co_await Wait(1.3);
    SetActive(transformer, true);
    PlayOn(anim, "Giant2HandGrab");
    TakeOver(transformer, tiger);
    SetActive(tiger, false);
    PointCameraAt(transformer);
    SetActive(bane_btns, true);
    SetActive(bane_btn, true);
    co_await Wait(0.8);
}

// Unlike the way back, the beast's buttons appear right away, before the beast itself does.
void playerset::transform_bane_tiger() {
    SetActive(bane_btn, false);
    SetActive(bane_btns, false);
    StartRoutine(tiger_comes());
    SetActive(tiger_btns, true);
    SetActive(tiger_btn, true);
    SetActive(TransformerIcon, false);
    SetActive(GorrilaIcon, true);
}

Routine playerset::tiger_comes() {
    PlayOn(anim, "Giant2HandSlamSwing");
    SetActive(TransformerIcon, true);
    // The humanoid stays visible for 0.75 s so that its slam animation can be seen before the
    // swap.
    co_await Wait(0.75);
    SetActive(transformer, false);
    SetActive(tiger, true);
    PointCameraAt(tiger);
    PlayOn(anim1, "2LegsTo4Legs");
    TakeOver(tiger, transformer);
    co_await Wait(1.5);
}

void Registerplayerset(Registry& registry) {
    registry.Class<playerset>("playerset")
        .Field("transformers", &playerset::transformers)
        .Field("tigers", &playerset::tigers)
        .Field("transformer", &playerset::transformer)
        .Field("tiger", &playerset::tiger)
        .Field("anim", &playerset::anim)
        .Field("anim1", &playerset::anim1)
        .Field("Camerashemra", &playerset::Camerashemra)
        .Field("tiger_btn", &playerset::tiger_btn)
        .Field("tiger_btns", &playerset::tiger_btns)
        .Field("bane_btn", &playerset::bane_btn)
        .Field("bane_btns", &playerset::bane_btns)
        .Field("TransformerIcon", &playerset::TransformerIcon)
        .Field("GorrilaIcon", &playerset::GorrilaIcon)
        .Field("HealthImage", &playerset::HealthImage)
        .Op("transform_tiger_bane", &playerset::transform_tiger_bane)
        .Op("transform_bane_tiger", &playerset::transform_bane_tiger)
        .Op("bane_come", &playerset::bane_come)
        .Op("tiger_comes", &playerset::tiger_comes);
}

}  // namespace ms
