/*
 * Offers the chosen robot a power and plays it out as a short timed sequence. Start picks the
 * robot and shows a button by the parity of the level; Power1 or Power2 then hides its button and
 * starts Cracks or Projectile, which waits out the wind-up and drops timed copies through Spawn.
 * Update finds the tagged anchors those sequences spawn at, so an anchor has to be found before
 * its effect can appear.
 */
#include "game/pickups/Power_Handler.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"

namespace ms {

// Level 3 gives 3 % 2 = 1 and shows Power_btn_2, level 4 gives 0 and shows Power_btn_1; with no
// stored level the default 1 counts as odd.
void Power_Handler::Start() {
    player = Pick(Transformers, store().GetInt("CurrentItemInPlay", 0));
    anim = player ? player->GetComponentInChildren<Animator>(true) : nullptr;
    // The other button keeps whatever the scene gave it.
    if (store().GetInt("CurrentLevel", 1) % 2 != 0)
        SetActive(Power_btn_2, true);
    else
        SetActive(Power_btn_1, true);
}

void Power_Handler::Update() {
    // The lookup repeats each frame while the reference is empty, so an object that enters the
    // scene late is still found.
    if (!particle_Obj_1) particle_Obj_1 = game().FindWithTag("particle_Obj_1");
    if (!particle_Obj_2) particle_Obj_2 = game().FindWithTag("particle_Obj_2");
    if (!map_obj) map_obj = game().FindWithTag("follow_me");
    if (player) {
        // p is a copy, so the capped height has to be written back: y = 130 becomes 100 while x
        // and z stay as they were.
        Vec3 p = player->transform().position();
        if (p.y > kHighest) {
            p.y = kHighest;
            player->transform().SetPosition(p);
        }
    }
    if (map_obj) map_obj->transform().localRotation = Quat::Identity();
}

void Power_Handler::Spawn(const Ref<GameObject>& templ, Vec3 position, Quat rotation, double seconds) {
    if (!templ) return;
    GameObject& copy = game().Instantiate(*templ, position, rotation);
    game().Destroy(copy, seconds);
}

void Power_Handler::Power1() {
    if (anim) anim->Play("SpecialAttackPower");
    // Hidden at the press, not after the wind-up, so the button is gone while Cracks is still
    // waiting.
    SetActive(Power_btn_1, false);
    StartRoutine(Cracks());
}

Routine Power_Handler::Cracks() {
    co_await Wait(kWindUp);
    if (sound_power_1) sound_power_1->Play();
    const Quat flat = Quat::Euler(90, 0, 0);
    // The anchor and the robot are tested after the wait, since either may be gone by then; each
    // test guards its own spawn. The effect lasts from 0.5 s to 3.5 s after the press, the cracks
    // from 0.5 s to 1.5 s.
    if (particle_Obj_1) Spawn(particle_Prefab_1, particle_Obj_1->transform().position(), flat, kEffectSeconds);
    if (player)
        Spawn(cracks_collider, player->transform().position() + Vec3{0, kCracksLift, 0}, flat, kCracksSeconds);
}

void Power_Handler::Power2() {
    if (anim) anim->Play("KB_Projectile_3");
    StartRoutine(Projectile());
    SetActive(Power_btn_2, false);
}

Routine Power_Handler::Projectile() {
    co_await Wait(kWindUp);
    if (sound_power_2) sound_power_2->Play();
    if (!particle_Obj_2) co_return;
    // The anchor is put in place before its world position is read below; the other way round the
    // effect would appear at the old spot.
    particle_Obj_2->transform().localPosition = Projectile_position;
    particle_Obj_2->transform().localRotation = Quat::Identity();
    Spawn(particle_Prefab_2, particle_Obj_2->transform().position(), Quat::Identity(), kEffectSeconds);
}

void RegisterPower_Handler(Registry& registry) {
    registry.Class<Power_Handler>("Power_Handler")
        .Field("Transformers", &Power_Handler::Transformers)
        .Field("player", &Power_Handler::player)
        .Field("anim", &Power_Handler::anim)
        .Field("particle_Obj_1", &Power_Handler::particle_Obj_1)
        .Field("particle_Obj_2", &Power_Handler::particle_Obj_2)
        .Field("map_obj", &Power_Handler::map_obj)
        .Field("Power_btn_1", &Power_Handler::Power_btn_1)
        .Field("Power_btn_2", &Power_Handler::Power_btn_2)
        .Field("particle_Prefab_1", &Power_Handler::particle_Prefab_1)
        .Field("particle_Prefab_2", &Power_Handler::particle_Prefab_2)
        .Field("cracks_collider", &Power_Handler::cracks_collider)
        .Field("sound_power_1", &Power_Handler::sound_power_1)
        .Field("sound_power_2", &Power_Handler::sound_power_2)
        .Field("Projectile_position", &Power_Handler::Projectile_position)
        .Op("Power1", &Power_Handler::Power1)
        .Op("Power2", &Power_Handler::Power2);
}

}  // namespace ms
