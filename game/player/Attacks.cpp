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

// Each charge counter with its HUD text and the button shown while it is non-zero.
struct Charge {
    int AttacksShared::*counter;
    Ref<Text> Attacks::*text;
    Ref<GameObject> Attacks::*button;
};
constexpr Charge kCharges[] = {
    {&AttacksShared::count, &Attacks::counts, &Attacks::Button2},
    {&AttacksShared::Power_Count, &Attacks::Power_Counts, &Attacks::Button},
    {&AttacksShared::count_TAnk, &Attacks::count_TAnks, &Attacks::Car_Rocket_Button},
    {&AttacksShared::UFO_Power_Count, &Attacks::UFO_Power_Counts, &Attacks::UFO_Rocket_Button},
    {&AttacksShared::JET_Power_Count, &Attacks::JET_Power_Counts, &Attacks::JEt_Rocket_Button},
    {&AttacksShared::Bike_Power_Count, &Attacks::Bike_Power_Counts, &Attacks::Bike_Rocket_Button},
};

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
    for (const Charge& c : kCharges) ShowNumber(this->*c.text, s.*c.counter);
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
    for (const Charge& c : kCharges) ShowWhile(this->*c.button, s.*c.counter);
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
