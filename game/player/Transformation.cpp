// The form controller: at mission start and every frame (the health bar, the
// flight ceiling and the muzzle points), the fire buttons, the switch
// operations of the form buttons and their timed sequences.
#include "game/player/Transformation.hpp"

#include <algorithm>
#include <utility>

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"
#include "game/missions/DinoLevel.hpp"
#include "kit/character/follow_camera.hpp"
#include "kit/character/health_status.hpp"
#include "kit/vehicles/car_camera.hpp"

namespace ms {
namespace {

// Small steps the form switches are made of. Every step skips what is not
// configured (or has been removed), so a scene without some form still plays.

// X takes the world position and rotation of Y.
void Place(const Ref<GameObject>& x, const Ref<GameObject>& y) {
    if (x && y) x->transform().SetPositionAndRotation(y->transform().position(), y->transform().rotation());
}

// Keeps the horizontal position.
void SetHeight(const Ref<GameObject>& object, float height) {
    // An object at (4, 9, 7) given height 5 ends at (4, 5, 7).
    if (!object) return;
    Vec3 p = object->transform().position();
    p.y = height;
    object->transform().SetPosition(p);
}

// The form entered takes the health of the form it replaces. A positive value
// also brings back a form that died earlier, so it can be hurt again.
void HealthFrom(const Ref<GameObject>& entered, const Ref<GameObject>& source) {
    HealthStatus* to = entered ? HealthStatus::Of(*entered) : nullptr;
    HealthStatus* from = source ? HealthStatus::Of(*source) : nullptr;
    if (!to || !from) return;
    // A source at 0 or below is copied into the plain field instead of going through SetHealth, so
    // the entered form is not brought back by it: 45 passes through SetHealth, 0 is just written.
    if (from->health > 0)
        to->SetHealth(from->health);
    else
        to->health = from->health;
}

// An unset object counts as neither above nor below, so a scene without a flying form passes both
// tests. The comparison is strict: a form held exactly at the ceiling does not trigger the hold
// again.
bool Above(const Ref<GameObject>& object, float height) {
    return object && object->transform().position().y > height;
}

bool Below(const Ref<GameObject>& object, float height) {
    return object && object->transform().position().y < height;
}

}  // namespace

TransformationShared& Transformation::shared() const { return game().Shared<TransformationShared>(); }

// One stored robot number indexes all the per-robot lists, so they must share the same order. The
// picks replace whatever Robot, car, tank and the others held before. After that, the fire button,
// car canvas, sounds and height warning are put into their state for the robot form.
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
    // The level is read once in Start, but the shared flag is raised again every frame, so
    // clearing it elsewhere during levels 3 or 21 lasts only until the next LateUpdate.
    if (level_ == 3 || level_ == 21) game().Shared<DinoLevelShared>().dinoLevelchecker = true;
}

// Each row pairs the address of a member with the tag to search for, so the loop can fill the
// member in place. A tag search is made only for points that are unset or whose object is gone; a
// point already found costs just the test. The tags for shooot1 and shooot2 begin with a capital
// S, unlike the member names.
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

// The player is looked up by tag every frame instead of being kept, so the bar reads the health of
// whichever object the lookup returns. Without a player, a status or a bar, the last fill stays.
// The cast gives a fractional result: half of kFullHealth fills 0.5, and negative health is
// clamped to 0.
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
        // Both forms are set to the ceiling even if just one crossed it. If the other stayed lower
        // than kCeilingClear, the test below would hide the warning in the same frame.
        SetActive(Hight_Limits, true);
        SetHeight(UFO, kFlightCeiling);
        SetHeight(Drone, kFlightCeiling);
    }
    // One form lower than kCeilingClear is enough to hide the warning. Having a separate limit for
    // hiding keeps it from being decided by the same height that shows it.
    if (Below(UFO, kCeilingClear) || Below(Drone, kCeilingClear)) SetActive(Hight_Limits, false);
}

// Writes the two shared numbers together so they agree. The button operations call this when a
// switch starts, so readers see the new form number while the in-between model is still playing.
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

// The pose is copied before activation, so the model does not show up at its old place. The object
// given as the place may already be hidden, since just its transform is read.
void Transformation::ShowInBetween(const Ref<GameObject>& model, const Ref<GameObject>& at) {
    if (!model) return;
    Place(model, at);
    model->SetActive(true);
    // The in-between model plays its transformation from the start each time it is shown.
    if (Animator* animator = model->GetComponentInChildren<Animator>()) animator->stateTime = 0;
}

// Each burst is a fresh copy of the template, removed after the given number of seconds, so bursts
// can overlap without sharing state.
void Transformation::Burst(const Ref<GameObject>& at, double seconds) {
    if (!Transformation_Particle || !at) return;
    GameObject& burst = game().Instantiate(*Transformation_Particle, at->transform().position(), Quat::Identity());
    game().Destroy(burst, seconds);
}

// Acts on whichever object carries the MainCamera tag at the moment of the call. If that has no
// FollowCamera, nothing changes; otherwise the two values stay until something else writes them.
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

// Serves the car and the tank alike: both switches pass their fresh copy here and share CAr_cam.
void Transformation::CarCameraFollows(const Ref<GameObject>& target) {
    if (CarCamera* camera = CAr_cam ? CAr_cam->GetComponent<CarCamera>() : nullptr) camera->SetTarget(target);
}

// The four fire operations differ just in the shot template and the pair of muzzles. Car, tank and
// bike share car_particle, so a change to that template affects all three.
void Transformation::shooting() { Shoot(Particle, Shoot1, Shoot2); }
void Transformation::Car_shooting() { Shoot(car_particle, Shoot3, Shoot4); }
void Transformation::tank_shooting() { Shoot(car_particle, tankShoot, tankShoot1); }
void Transformation::bike_shooting() { Shoot(car_particle, shooot1, shooot2); }

// Makes one shot per muzzle found, with its own sound and its own removal after kShotSeconds. With
// one of the two muzzles unset a single shot leaves; with both unset, nothing happens. The copies
// start unrotated, and turning them along the aim is left to the movers on the shot.
void Transformation::Shoot(const Ref<GameObject>& shot, const Ref<GameObject>& first, const Ref<GameObject>& second) {
    if (!shot) return;
    for (const Ref<GameObject>* muzzle : {&first, &second}) {
        if (!*muzzle) continue;
        GameObject& copy = game().Instantiate(*shot, (*muzzle)->transform().position(), Quat::Identity());
        PlaySound(Fireee);
        game().Destroy(copy, kShotSeconds);
    }
}

// --- the switch operations of the form buttons: what happens at once when a
// switch starts, before its timed sequence takes over.

void Transformation::Robotcar_come() {
    PlaySound(Transformation_Sound);
    // The form number changes now, although the car copy appears only after the whole chain, 4.3 s
    // later. The robot's controls are hidden for that time, and the first visible change of the
    // robot itself comes in CAR_come.
    SetForm(kFormCar);
    SetActive(touch_canvas, false);
    SetActive(coinImage, false);
    StartRoutine(CAR_come());
}

void Transformation::car_robot() {
    // Health is handed over first, while the car copy still answers for its components. This
    // return cannot leave it to the end of the sequence, as the UFO, drone and bike do, because
    // the copy is destroyed here.
    HealthFrom(Robot, obj);
    // The car stays in the scene until the end of the frame, so its pose can still be read below.
    if (obj) game().Destroy(*obj);
    SetActive(car_canvas, false);
    SetActive(car_btns, false);
    PlaySound(Transformation_Sound);
    SetForm(kFormRobot);
    SetActive(coinImage, false);
    ShowInBetween(RobotAnimatedReverse1, obj);
    StartRoutine(CarToAnimatedRobotTo_come());
}

// Same opening steps as Robotcar_come, with the tank's form number and sequence. The tank copy is
// kept in obj1, apart from the car's obj.
void Transformation::Robot_Tank() {
    PlaySound(Transformation_Sound);
    SetForm(kFormTank);
    SetActive(touch_canvas, false);
    SetActive(coinImage, false);
    StartRoutine(Tank_come());
}

void Transformation::tank_robot() {
    SetActive(car_canvas, false);
    SetActive(tank_Btns, false);
    // Read before the removal: a removed object's components no longer answer.
    HealthFrom(Robot, obj1);
    if (obj1) game().Destroy(*obj1);
    PlaySound(Transformation_Sound);
    SetForm(kFormRobot);
    SetActive(coinImage, false);
    ShowInBetween(TankAnimatedReverse1, obj1);
    StartRoutine(tankToAnimatedRobotTo_come());
}

// The robot stays visible until the sequence has passed to the next frame; only its controls go at
// once.
void Transformation::Player_UFO() {
    PlaySound(Transformation_Sound);
    SetForm(kFormUfo);
    SetActive(touch_canvas, false);
    StartRoutine(UFOAnimated1());
}

// The UFO is hidden, not destroyed, so its pose and health are still there when UFOAppear1 reads
// them 4.5 s later. UFO_cam is left on meanwhile and gives the view until the robot is back.
void Transformation::UFO_Robot() {
    PlaySound(Transformation_Sound);
    SetForm(kFormRobot);
    SetActive(UFO, false);
    SetActive(UFO_canvas, false);
    ShowInBetween(UFOAnimatedReverse, UFO);
    StartRoutine(UFOAppear1());
}

// The jet operations work on the Drone objects and on kFormDrone. Their sequences carry UFO names:
// UFOAnimated12 leads to UFOAppear2 on the way in, and UFOAppear3 brings the robot back.
void Transformation::Player_Jet() {
    PlaySound(Transformation_Sound);
    SetForm(kFormDrone);
    SetActive(touch_canvas, false);
    StartRoutine(UFOAnimated12());
}

// Follows the pattern of UFO_Robot: hide the form, play the reverse model at its place, and leave
// pose, health and cameras to the sequence.
void Transformation::Jet_Robot() {
    PlaySound(Transformation_Sound);
    SetForm(kFormRobot);
    SetActive(Drone, false);
    SetActive(Drone_canvas, false);
    ShowInBetween(JetAnimatedReverse, Drone);
    StartRoutine(UFOAppear3());
}

void Transformation::Player_BIKE() {
    PlaySound(Transformation_Sound);
    SetForm(kFormBike);
    SetActive(touch_canvas, false);
    StartRoutine(BikeAnimated1());
}

// The bike is one object per robot, picked in Start and only hidden here, so roboAppear1 can still
// take its pose and health.
void Transformation::Bike_Robot() {
    PlaySound(Transformation_Sound);
    SetForm(kFormRobot);
    SetActive(Bike, false);
    SetActive(bikeCanvas, false);
    ShowInBetween(bikeAnimatedReverse, Bike);
    StartRoutine(roboAppear1());
}

// --- the timed sequences of the switches. Each wait is the visible length of an
// in-between model's animation, in game time:
//   robot to car or tank   4.3 s (0.5 + 1 + 2.8)
//   car or tank to robot   robot at 3.7 s, its buttons and camera at 4.2 s, minimap at 4.7 s
//   robot to UFO or drone  3 s after the next frame; robot to bike 4 s after it
//   UFO, drone, bike to robot  4.5 s, 2.5 s, 4 s
// A chain does not look at the form number on the way: it always completes the switch it began.

// --- robot to car ---

Routine Transformation::CAR_come() {
    // The robot remains visible for this first half second. It is then hidden and the in-between
    // model takes its pose in the same step, leaving no frame without either.
    co_await Wait(0.5);
    SetActive(Robot, false);
    KitCameraCloseUp();
    ShowInBetween(RobotAnimated1, Robot);
    StartRoutine(animatedRobotToCar_come());
}

Routine Transformation::animatedRobotToCar_come() {
    // Nothing changes on screen here: this link only adds its second to the chain, with the
    // in-between model still playing. The running total is 1.5 s when carAppear starts.
    co_await Wait(1);
    StartRoutine(carAppear());
}

Routine Transformation::carAppear() {
    co_await Wait(2.8);
    SetActive(RobotIcon, true);
    StopSound(Transformation_Sound);
    // The car camera starts from the robot camera's pose, so the view does not jump when the two
    // are exchanged below.
    Place(CAr_cam, Robot_Camera);
    Place(car, Robot);
    Burst(Robot, 2);
    // The car in play is a copy of the picked car, and obj is what car_robot later reads and
    // destroys. If either the car or the robot is missing no copy is made, and the steps that use
    // obj depend on skipping an unset reference.
    if (car && Robot)
        obj = &game().Instantiate(*car, Robot->transform().position(), Robot->transform().rotation());
    SetActive(RobotAnimated1, false);
    CarCameraFollows(obj);
    SetActive(CAr_cam, true);
    SetActive(Robot_Camera, false);
    SetActive(car_fire, true);
    SetActive(car_canvas, true);
    SetActive(car_btns, true);
    MiniMapTo(obj);
    // Must come after the copy is made, because the health is written to obj. The robot is hidden
    // by now, but its status is still read.
    HealthFrom(obj, Robot);
}

// --- car or tank to robot ---

Routine Transformation::CarToAnimatedRobotTo_come() { return VehicleToRobot(&Transformation::Robot_aya); }
// Both returns share VehicleToRobot for the wait and the camera, and name their own arrival
// through a member pointer. The arrivals in turn share RobotArrives and differ only in the
// in-between model and the button panel to hide.
Routine Transformation::tankToAnimatedRobotTo_come() { return VehicleToRobot(&Transformation::tank_aya); }
Routine Transformation::Robot_aya() { return RobotArrives(RobotAnimatedReverse1, car_fire); }
Routine Transformation::tank_aya() { return RobotArrives(TankAnimatedReverse1, tank_Btns); }

Routine Transformation::VehicleToRobot(Routine (Transformation::*arrival)()) {
    // The in-between model fills this time. The vehicle copy was already destroyed when the button
    // was pressed, while its camera stays on until the wait is over.
    co_await Wait(3.7);
    SetActive(CAr_cam, false);
    SetActive(robot_btn_2, false);
    // The arrival runs as far as its own first wait, so the robot is already active and in place
    // when the lines below bring back the camera and buttons.
    StartRoutine((this->*arrival)());  // its first step runs here, at once
    SetActive(robot_btn_2, false);
    SetActive(RobotIcon, true);
    SetActive(ShootButton, false);
    SetActive(Power_btns, true);
    SetActive(Robot_Camera, true);
    KitCameraCloseUp();
}

// The two references are taken by value so that the coroutine holds its own copies across its
// waits, independent of the caller's arguments.
Routine Transformation::RobotArrives(Ref<GameObject> inBetween, Ref<GameObject> vehicleButtons) {
    StopSound(Transformation_Sound);
    SetActive(inBetween, false);
    SetActive(Robot, true);
    // The pose comes from the in-between model because the vehicle copy no longer exists.
    // ShowInBetween had put the model at the vehicle's place, so the robot ends up where the
    // vehicle stood.
    Place(Robot, inBetween);
    if (anim) anim->Play("MoveAttack2");

    co_await Wait(0.5);
    Burst(Robot, 3);
    SetActive(Robot_Camera, true);
    SetActive(CAr_cam, false);
    SetActive(vehicleButtons, false);
    SetActive(CAr_btn, true);
    SetActive(tank_button, true);
    SetActive(Robot, true);
    SetActive(touch_canvas, true);
    // CAr_cam is inactive but keeps its pose, for the tank as well as the car. Robot_Camera takes
    // that pose before its target is set, and then eases in from there.
    Place(Robot_Camera, CAr_cam);
    SetActive(ATK_btn, false);
    SetActive(jmp_btn, true);
    KitCameraCloseUp();
    RobotCameraFollowsRobot();
    SetActive(robot_btns, true);
    SetActive(robot_btn, false);

    // Brings the total to 3.7 + 0.5 + 0.5 = 4.7 s before the minimap turns to the robot.
    co_await Wait(0.5);
    MiniMapTo(Robot);
}

// --- robot to tank ---

Routine Transformation::Tank_come() {
    // The same 0.5 + 1 + 2.8 s chain as for the car. The in-between model here is picked per robot
    // in Start, while the car's RobotAnimated1 is not.
    co_await Wait(0.5);
    SetActive(Robot, false);
    ShowInBetween(TankAnimated1, Robot);
    StartRoutine(animatedRobotToTank_come());
}

Routine Transformation::animatedRobotToTank_come() {
    co_await Wait(1);
    StartRoutine(TankAppear());
}

Routine Transformation::TankAppear() {
    co_await Wait(2.8);
    SetActive(RobotIcon, true);
    StopSound(Transformation_Sound);
    Place(CAr_cam, Robot_Camera);
    // The copy goes into obj1, which tank_robot reads and destroys. Here the copy itself is placed
    // at the robot, whereas carAppear also moves the car it copies from.
    if (tank && Robot)
        obj1 = &game().Instantiate(*tank, Robot->transform().position(), Robot->transform().rotation());
    Place(obj1, Robot);
    Burst(Robot, 2);
    SetActive(TankAnimated1, false);
    CarCameraFollows(obj1);
    SetActive(CAr_cam, true);
    SetActive(Robot_Camera, false);
    // The canvas is shared with the car; only the panel on it differs, tank_Btns here and car_btns
    // there. That is why each return hides the canvas and its own panel.
    SetActive(car_canvas, true);
    SetActive(tank_Btns, true);
    MiniMapTo(obj1);
    HealthFrom(obj1, Robot);
}

// --- robot to UFO, drone and bike, and back ---

Routine Transformation::UFOAnimated1() {
    // The in-between model and the follow-up routine are passed as member pointers, so one shared
    // opening serves UFO, drone and bike.
    return RobotGivesWayTo(&Transformation::UFOAnimated, &Transformation::UFOAppear);
}

Routine Transformation::UFOAppear() {
    co_await Wait(3);
    // The last argument asks for the lift: the two flying forms start above the robot's place,
    // while the bike passes false and stays at its height.
    FormAppears(UFO, UFO_cam, UFOAnimated, UFO_canvas, true);
}

Routine Transformation::UFOAppear1() {
    co_await Wait(4.5);
    // No canvas is passed because UFO_Robot has already hidden UFO_canvas when the button was
    // pressed.
    RobotReturnsFrom(UFO, UFO_cam, UFOAnimatedReverse, nullptr);
}

Routine Transformation::UFOAnimated12() {
    return RobotGivesWayTo(&Transformation::JetAnimated, &Transformation::UFOAppear2);
}

Routine Transformation::UFOAppear2() {
    co_await Wait(3);
    FormAppears(Drone, Drone_cam, JetAnimated, Drone_canvas, true);
}

Routine Transformation::UFOAppear3() {
    co_await Wait(2.5);
    RobotReturnsFrom(Drone, Drone_cam, JetAnimatedReverse, Drone_canvas);
}

Routine Transformation::BikeAnimated1() {
    return RobotGivesWayTo(&Transformation::bikeAnimated, &Transformation::BikeAppear);
}

Routine Transformation::BikeAppear() {
    // One second longer than for the flying forms, which wait 3 s at this point.
    co_await Wait(4);
    FormAppears(Bike, bikeCAM, bikeAnimated, bikeCanvas, false);
}

Routine Transformation::roboAppear1() {
    co_await Wait(4);
    RobotReturnsFrom(Bike, bikeCAM, bikeAnimatedReverse, nullptr);
}

Routine Transformation::RobotGivesWayTo(Ref<GameObject> Transformation::*inBetween,
                                        Routine (Transformation::*arrival)()) {
    // The in-between model is looked up through the member pointer after this wait, so a value set
    // in the meantime is the one used. The robot is hidden and replaced within the same step, then
    // the arrival starts its own wait.
    co_await NextFrame();
    KitCameraCloseUp();
    SetActive(Robot, false);
    ShowInBetween(this->*inBetween, Robot);
    StartRoutine((this->*arrival)());
}

void Transformation::FormAppears(const Ref<GameObject>& form, const Ref<GameObject>& formCamera,
                                 const Ref<GameObject>& inBetween, const Ref<GameObject>& formCanvas, bool lift) {
    // Camera and form get their poses before they are activated, so neither is shown at its old
    // place. The burst follows the placing for the same reason: it is created at the form's new
    // position, before any lift.
    Place(formCamera, Robot_Camera);
    Place(form, Robot);
    Burst(form, 2);
    StopSound(Transformation_Sound);
    SetActive(form, true);
    SetActive(inBetween, false);
    SetActive(formCamera, true);
    SetActive(formCanvas, true);
    // The robot camera gets its target back before being switched off, so it already points to the
    // robot when it is next shown.
    RobotCameraFollowsRobot();
    SetActive(Robot_Camera, false);
    HealthFrom(form, Robot);
    MiniMapTo(form);
    if (lift && form) {
        // Measured from the height just taken from the robot: a robot at y = 3 gives 3 +
        // kFlightLift. The result is not limited here; KeepUnderCeiling brings it down in
        // LateUpdate if it is too high.
        height = form->transform().position().y + kFlightLift;
        SetHeight(form, height);
    }
}

void Transformation::RobotReturnsFrom(const Ref<GameObject>& form, const Ref<GameObject>& formCamera,
                                      const Ref<GameObject>& inBetween, const Ref<GameObject>& formCanvas) {
    // The warning is cleared here because the flight is over, whatever height the form was left
    // at.
    SetActive(Hight_Limits, false);
    SetActive(inBetween, false);
    Place(Robot_Camera, formCamera);
    // The robot takes the full position and rotation of the form, height included, so after a
    // flight it starts in the air. The hidden form still supplies both this pose and the health
    // copied below.
    Place(Robot, form);
    Burst(Robot, 2);
    SetActive(Robot, true);
    HealthFrom(Robot, form);
    RobotCameraFollowsRobot();
    MiniMapTo(Robot);
    // May be null when the button operation has already hidden the canvas; the step is then
    // skipped.
    SetActive(formCanvas, false);
    SetActive(touch_canvas, true);
    SetActive(Robot_Camera, true);
    SetActive(formCamera, false);
}

// The strings are the names by which fields and operations are registered, so they must stay in
// step with whatever refers to them. Besides the button and fire operations, the timed sequences
// are registered too, which lets a link such as carAppear be started by name. Renaming a C++
// member alone does not change its registered name.
void RegisterTransformation(Registry& registry) {
    registry.Class<Transformation>("Transformation")
        .Field("Robots", &Transformation::Robots)
        .Field("cars", &Transformation::cars)
        .Field("tanks", &Transformation::tanks)
        .Field("Bikes", &Transformation::Bikes)
        .Field("RobotToBike", &Transformation::RobotToBike)
        .Field("RobotToBikeReverse", &Transformation::RobotToBikeReverse)
        .Field("MechToTank", &Transformation::MechToTank)
        .Field("MechToTankReverse", &Transformation::MechToTankReverse)
        .Field("MechToJet", &Transformation::MechToJet)
        .Field("MechToJetReverse", &Transformation::MechToJetReverse)
        .Field("MechToUFO", &Transformation::MechToUFO)
        .Field("MechToUFOReverse", &Transformation::MechToUFOReverse)
        .Field("Robot_Icons", &Transformation::Robot_Icons)
        .Field("Robot_btns", &Transformation::Robot_btns)
        .Field("Robot_btns2", &Transformation::Robot_btns2)
        .Field("Robot", &Transformation::Robot)
        .Field("anim", &Transformation::anim)
        .Field("car", &Transformation::car)
        .Field("tank", &Transformation::tank)
        .Field("Bike", &Transformation::Bike)
        .Field("bikeAnimated", &Transformation::bikeAnimated)
        .Field("bikeAnimatedReverse", &Transformation::bikeAnimatedReverse)
        .Field("TankAnimated1", &Transformation::TankAnimated1)
        .Field("TankAnimatedReverse1", &Transformation::TankAnimatedReverse1)
        .Field("JetAnimated", &Transformation::JetAnimated)
        .Field("JetAnimatedReverse", &Transformation::JetAnimatedReverse)
        .Field("UFOAnimated", &Transformation::UFOAnimated)
        .Field("UFOAnimatedReverse", &Transformation::UFOAnimatedReverse)
        .Field("RobotIcon", &Transformation::RobotIcon)
        .Field("robot_btn", &Transformation::robot_btn)
        .Field("robot_btn_2", &Transformation::robot_btn_2)
        .Field("UFO", &Transformation::UFO)
        .Field("Drone", &Transformation::Drone)
        .Field("RobotAnimated1", &Transformation::RobotAnimated1)
        .Field("RobotAnimatedReverse1", &Transformation::RobotAnimatedReverse1)
        .Field("Robot_Camera", &Transformation::Robot_Camera)
        .Field("CAr_cam", &Transformation::CAr_cam)
        .Field("UFO_cam", &Transformation::UFO_cam)
        .Field("Drone_cam", &Transformation::Drone_cam)
        .Field("bikeCAM", &Transformation::bikeCAM)
        .Field("UFO_canvas", &Transformation::UFO_canvas)
        .Field("Drone_canvas", &Transformation::Drone_canvas)
        .Field("bikeCanvas", &Transformation::bikeCanvas)
        .Field("car_canvas", &Transformation::car_canvas)
        .Field("car_btns", &Transformation::car_btns)
        .Field("tank_Btns", &Transformation::tank_Btns)
        .Field("touch_canvas", &Transformation::touch_canvas)
        .Field("coinImage", &Transformation::coinImage)
        .Field("ShootButton", &Transformation::ShootButton)
        .Field("Power_btns", &Transformation::Power_btns)
        .Field("ATK_btn", &Transformation::ATK_btn)
        .Field("jmp_btn", &Transformation::jmp_btn)
        .Field("robot_btns", &Transformation::robot_btns)
        .Field("CAr_btn", &Transformation::CAr_btn)
        .Field("tank_button", &Transformation::tank_button)
        .Field("car_fire", &Transformation::car_fire)
        .Field("balltorobotbtn", &Transformation::balltorobotbtn)
        .Field("HealthImage", &Transformation::HealthImage)
        .Field("MiniMap", &Transformation::MiniMap)
        .Field("Hight_Limits", &Transformation::Hight_Limits)
        .Field("Transformation_Particle", &Transformation::Transformation_Particle)
        .Field("Particle", &Transformation::Particle)
        .Field("car_particle", &Transformation::car_particle)
        .Field("Transformation_Sound", &Transformation::Transformation_Sound)
        .Field("Fireee", &Transformation::Fireee)
        .Field("obj", &Transformation::obj)
        .Field("obj1", &Transformation::obj1)
        .Field("height", &Transformation::height)
        .Field("Shoot1", &Transformation::Shoot1)
        .Field("Shoot2", &Transformation::Shoot2)
        .Field("Shoot3", &Transformation::Shoot3)
        .Field("Shoot4", &Transformation::Shoot4)
        .Field("shooot1", &Transformation::shooot1)
        .Field("shooot2", &Transformation::shooot2)
        .Field("bike_missile1", &Transformation::bike_missile1)
        .Field("bike_missile2", &Transformation::bike_missile2)
        .Field("tankShoot", &Transformation::tankShoot)
        .Field("tankShoot1", &Transformation::tankShoot1)
        .Op("Robotcar_come", &Transformation::Robotcar_come)
        .Op("car_robot", &Transformation::car_robot)
        .Op("Robot_Tank", &Transformation::Robot_Tank)
        .Op("tank_robot", &Transformation::tank_robot)
        .Op("Player_UFO", &Transformation::Player_UFO)
        .Op("UFO_Robot", &Transformation::UFO_Robot)
        .Op("Player_Jet", &Transformation::Player_Jet)
        .Op("Jet_Robot", &Transformation::Jet_Robot)
        .Op("Player_BIKE", &Transformation::Player_BIKE)
        .Op("Bike_Robot", &Transformation::Bike_Robot)
        .Op("shooting", &Transformation::shooting)
        .Op("Car_shooting", &Transformation::Car_shooting)
        .Op("tank_shooting", &Transformation::tank_shooting)
        .Op("bike_shooting", &Transformation::bike_shooting)
        .Op("CAR_come", &Transformation::CAR_come)
        .Op("animatedRobotToCar_come", &Transformation::animatedRobotToCar_come)
        .Op("carAppear", &Transformation::carAppear)
        .Op("CarToAnimatedRobotTo_come", &Transformation::CarToAnimatedRobotTo_come)
        .Op("Robot_aya", &Transformation::Robot_aya)
        .Op("Tank_come", &Transformation::Tank_come)
        .Op("animatedRobotToTank_come", &Transformation::animatedRobotToTank_come)
        .Op("TankAppear", &Transformation::TankAppear)
        .Op("tankToAnimatedRobotTo_come", &Transformation::tankToAnimatedRobotTo_come)
        .Op("tank_aya", &Transformation::tank_aya)
        .Op("UFOAnimated1", &Transformation::UFOAnimated1)
        .Op("UFOAppear", &Transformation::UFOAppear)
        .Op("UFOAppear1", &Transformation::UFOAppear1)
        .Op("UFOAnimated12", &Transformation::UFOAnimated12)
        .Op("UFOAppear2", &Transformation::UFOAppear2)
        .Op("UFOAppear3", &Transformation::UFOAppear3)
        .Op("BikeAnimated1", &Transformation::BikeAnimated1)
        .Op("BikeAppear", &Transformation::BikeAppear)
        .Op("roboAppear1", &Transformation::roboAppear1);
    // The two form numbers belong to the shared object that shared() returns, not to an instance,
    // so they are registered apart from the fields above, under the same class name.
    registry.Shared<TransformationShared>("Transformation")
        .Field("vehicleNumber", &TransformationShared::vehicleNumber)
        .Field("player_number", &TransformationShared::player_number);
}

}  // namespace ms
