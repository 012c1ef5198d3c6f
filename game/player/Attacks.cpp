// The attack controller at mission start and its per-frame HUD work.
#include "game/player/Attacks.hpp"

#include <string>

#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"

namespace ms {
namespace {

void ShowWhile(const Ref<GameObject>& button, int charge) {
    if (button) button->SetActive(charge != 0);
}

}  // namespace

AttacksShared& Attacks::shared() const { return game().Shared<AttacksShared>(); }

void Attacks::Start() {
    shared().Refill();
    const int robot = store().GetInt("CurrentItemInPlay", 0);
    Player = Pick(Players, robot);
    Player_Anim = Player ? Player->GetComponentInChildren<Animator>(true) : nullptr;
    Particle = Pick(Particles, robot);
    E_plane = Pick(E_planes, robot);
    if (special_attack_robot) special_attack_robot->Stop();
    if (special_attack_robot2) special_attack_robot2->Stop();
}

void Attacks::Update() {
    ShowCharges();
    FindPoints();
    ShowChargeButtons();
}

void Attacks::ShowCharges() {
    const AttacksShared& s = shared();
    ShowNumber(counts, s.count);
    ShowNumber(Power_Counts, s.Power_Count);
    ShowNumber(count_TAnks, s.count_TAnk);
    ShowNumber(UFO_Power_Counts, s.UFO_Power_Count);
    ShowNumber(JET_Power_Counts, s.JET_Power_Count);
    ShowNumber(Bike_Power_Counts, s.Bike_Power_Count);
}

void Attacks::FindPoints() {
    // A point found once stays in use, even while its form is hidden, until its object is removed.
    for (const TaggedPoint& point : TaggedPoints()) {
        Ref<GameObject>& field = this->*point.field;
        if (!field) field = game().FindWithTag(point.tag);
    }
}

void Attacks::ShowChargeButtons() {
    const AttacksShared& s = shared();
    ShowWhile(Button, s.Power_Count);
    ShowWhile(Button2, s.count);
    ShowWhile(Car_Rocket_Button, s.count_TAnk);
    ShowWhile(UFO_Rocket_Button, s.UFO_Power_Count);
    ShowWhile(JEt_Rocket_Button, s.JET_Power_Count);
    ShowWhile(Bike_Rocket_Button, s.Bike_Power_Count);
}

GameObject* Attacks::SpawnAt(const Ref<GameObject>& templ, const Ref<GameObject>& point, bool rotated,
                             double seconds) {
    if (!point) return nullptr;
    return SpawnAt(templ, point, rotated ? point->transform().rotation() : Quat::Identity(), seconds);
}

GameObject* Attacks::SpawnAt(const Ref<GameObject>& templ, const Ref<GameObject>& point, Quat rotation,
                             double seconds) {
    if (!templ || !point) return nullptr;
    GameObject& copy = game().Instantiate(*templ, point->transform().position(), rotation);
    game().Destroy(copy, seconds);
    return &copy;
}

}  // namespace ms
