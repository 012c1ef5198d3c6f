// The form controller at mission start and every frame: the health bar, the
// flight ceiling and the muzzle points; the fire buttons; the common steps of
// the switches.
#include "game/player/Transformation.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/store/store.hpp"
#include "game/missions/DinoLevel.hpp"
#include "game/player/form_steps.hpp"
#include "kit/character/follow_camera.hpp"
#include "kit/vehicles/car_camera.hpp"

namespace ms {
namespace {

using form_steps::SetActive;

bool Above(const Ref<GameObject>& object, float height) {
    return object && object->transform().position().y > height;
}

bool Below(const Ref<GameObject>& object, float height) {
    return object && object->transform().position().y < height;
}

}  // namespace

TransformationShared& Transformation::shared() const { return game().Shared<TransformationShared>(); }

void Transformation::Start() {
    const int robot = store().GetInt("CurrentItemInPlay", 0);
    level_ = store().GetInt("CurrentLevel", 0);
    Robot = Pick(Robots, robot);
    anim = Robot ? Robot->GetComponentInChildren<Animator>(true) : nullptr;
    car = Pick(cars, robot);
    tank = Pick(tanks, robot);
    Bike = Pick(Bikes, robot);
    bikeAnimated = Pick(RobotToBike, robot);
    bikeAnimatedReverse = Pick(RobotToBikeReverse, robot);
    TankAnimated1 = Pick(MechToTank, robot);
    TankAnimatedReverse1 = Pick(MechToTankReverse, robot);
    JetAnimated = Pick(MechToJet, robot);
    JetAnimatedReverse = Pick(MechToJetReverse, robot);
    UFOAnimated = Pick(MechToUFO, robot);
    UFOAnimatedReverse = Pick(MechToUFOReverse, robot);
    RobotIcon = Pick(Robot_Icons, robot);
    robot_btn = Pick(Robot_btns, robot);
    robot_btn_2 = Pick(Robot_btns2, robot);

    SetActive(ShootButton, false);
    StopSound(Fireee);
    SetActive(car_canvas, false);

    SetForm(kFormRobot);

    SetActive(balltorobotbtn, false);
    StopSound(Transformation_Sound);
    SetActive(Hight_Limits, false);
}

void Transformation::LateUpdate() {
    FindMuzzlePoints();
    UpdateHealthBar();
    KeepUnderCeiling();
    if (level_ == 3 || level_ == 21) game().Shared<DinoLevelShared>().dinoLevelchecker = true;
}

void Transformation::FindMuzzlePoints() {
    // The vehicles' muzzle points live on their fresh copies, so they are found again after each switch.
    const std::pair<Ref<GameObject>*, const char*> points[] = {
        {&Shoot1, "Shoot1"},       {&Shoot2, "Shoot2"},       {&Shoot3, "Shoot3"},
        {&Shoot4, "Shoot4"},       {&shooot1, "Shooot1"},     {&shooot2, "Shooot2"},
        {&bike_missile1, "bike_missile1"}, {&bike_missile2, "bike_missile2"},
        {&tankShoot, "tankShoot"}, {&tankShoot1, "tankShoot1"}};
    for (const auto& [point, tag] : points)
        if (!*point) *point = game().FindWithTag(tag);
}

void Transformation::UpdateHealthBar() {
    GameObject* player = game().FindWithTag("Player");
    HealthStatus* status = player ? HealthStatus::Of(*player) : nullptr;
    if (!status || !HealthImage) return;
    // A bar holds at most full health; more than 120 shows it full.
    HealthImage->fillAmount = std::clamp(static_cast<float>(status->health) / kFullHealth, 0.0f, 1.0f);
}

void Transformation::KeepUnderCeiling() {
    // Both flying forms are held down, shown or not, so a hidden one never starts above the ceiling.
    if (Above(UFO, kFlightCeiling) || Above(Drone, kFlightCeiling)) {
        SetActive(Hight_Limits, true);
        form_steps::SetHeight(UFO, kFlightCeiling);
        form_steps::SetHeight(Drone, kFlightCeiling);
    }
    if (Below(UFO, kCeilingClear) || Below(Drone, kCeilingClear)) SetActive(Hight_Limits, false);
}

void Transformation::SetForm(int form) {
    TransformationShared& s = shared();
    s.vehicleNumber = form;
    s.player_number = form;
}

void Transformation::PlaySound(const Ref<AudioSource>& sound) {
    if (sound) sound->Play();
}

void Transformation::StopSound(const Ref<AudioSource>& sound) {
    if (sound) sound->Stop();
}

void Transformation::ShowInBetween(const Ref<GameObject>& model, const Ref<GameObject>& at) {
    if (!model) return;
    form_steps::Place(model, at);
    model->SetActive(true);
    // The in-between model plays its transformation from the start each time it is shown.
    if (Animator* animator = model->GetComponentInChildren<Animator>()) animator->stateTime = 0;
}

void Transformation::Burst(const Ref<GameObject>& at, double seconds) {
    if (!Transformation_Particle || !at) return;
    GameObject& burst = game().Instantiate(*Transformation_Particle, at->transform().position(), Quat::Identity());
    game().Destroy(burst, seconds);
}

void Transformation::KitCameraCloseUp() {
    GameObject* camera = game().FindWithTag("MainCamera");
    if (FollowCamera* follow = camera ? camera->GetComponent<FollowCamera>() : nullptr) {
        follow->height = 2.5f;
        follow->distance = 5;
    }
}

void Transformation::MiniMapTo(const Ref<GameObject>& target) {
    if (MiniMap) MiniMap->SetTarget(target);
}

void Transformation::RobotCameraFollowsRobot() {
    FollowCamera* follow = Robot_Camera ? Robot_Camera->GetComponent<FollowCamera>() : nullptr;
    // The target is set without re-placing the camera: it has just been put where the
    // form's camera was, and eases in from there so the view does not jump.
    if (follow) follow->target = Robot;
}

void Transformation::CarCameraFollows(const Ref<GameObject>& target) {
    if (CarCamera* camera = CAr_cam ? CAr_cam->GetComponent<CarCamera>() : nullptr) camera->SetTarget(target);
}

void Transformation::shooting() { Shoot(Particle, Shoot1, Shoot2); }
void Transformation::Car_shooting() { Shoot(car_particle, Shoot3, Shoot4); }
void Transformation::tank_shooting() { Shoot(car_particle, tankShoot, tankShoot1); }
void Transformation::bike_shooting() { Shoot(car_particle, shooot1, shooot2); }

void Transformation::Shoot(const Ref<GameObject>& shot, const Ref<GameObject>& first, const Ref<GameObject>& second) {
    if (!shot) return;
    for (const Ref<GameObject>* muzzle : {&first, &second}) {
        if (!*muzzle) continue;
        GameObject& copy = game().Instantiate(*shot, (*muzzle)->transform().position(), Quat::Identity());
        PlaySound(Fireee);
        game().Destroy(copy, kShotSeconds);
    }
}

}  // namespace ms
