// The timed sequences of the switches. Each wait is the visible length of an
// in-between model's animation, in game time:
//   robot to car or tank   4.3 s (0.5 + 1 + 2.8)
//   car or tank to robot   robot at 3.7 s, its buttons and camera at 4.2 s, minimap at 4.7 s
//   robot to UFO or drone  3 s after the next frame; robot to bike 4 s after it
//   UFO, drone, bike to robot  4.5 s, 2.5 s, 4 s
// A chain does not look at the form number on the way: it always completes the switch it began.
#include "engine/core/game.hpp"
#include "game/player/Transformation.hpp"
#include "game/player/form_steps.hpp"

namespace ms {

using form_steps::HealthFrom;
using form_steps::Place;
using form_steps::SetActive;

// --- robot to car ---

Routine Transformation::CAR_come() {
    // The waits of a chain add up, because each step starts the next one only after its own wait.
    // The robot vanishes at 0.5 s, carAppear is started at 1.5 s and the car arrives at 1.5 + 2.8
    // = 4.3 s, so changing one wait shifts everything after it.
    co_await Wait(0.5);
    SetActive(Robot, false);
    KitCameraCloseUp();
    // The hidden robot stays the anchor of the switch: the in-between model here, and the car in
    // carAppear, take their pose from it.
    ShowInBetween(RobotAnimated1, Robot);
    StartRoutine(animatedRobotToCar_come());
}

Routine Transformation::animatedRobotToCar_come() {
    co_await Wait(1);
    StartRoutine(carAppear());
}

Routine Transformation::carAppear() {
    co_await Wait(2.8);
    SetActive(RobotIcon, true);
    StopSound(Transformation_Sound);
    Place(CAr_cam, Robot_Camera);
    Place(car, Robot);
    Burst(Robot, 2);
    // The car is a new copy of the template, and car_robot destroys it on the way back. It has to
    // exist before the camera, minimap and health steps below, which all take obj as their target.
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
    // The second argument is the source. The opposite copy is made in car_robot, before the car is
    // destroyed.
    HealthFrom(obj, Robot);
}

// --- car or tank to robot ---

Routine Transformation::CarToAnimatedRobotTo_come() { return VehicleToRobot(&Transformation::Robot_aya); }
// Not a coroutine itself: it hands on the Routine of VehicleToRobot, and the method pointer
// selects which arrival runs after the shared wait.
Routine Transformation::tankToAnimatedRobotTo_come() { return VehicleToRobot(&Transformation::tank_aya); }
Routine Transformation::Robot_aya() { return RobotArrives(RobotAnimatedReverse1, car_fire); }
Routine Transformation::tank_aya() { return RobotArrives(TankAnimatedReverse1, tank_Btns); }

// Since the arrival runs up to its own first wait inside the StartRoutine call, the robot already
// stands in the in-between model's place when its camera is switched on below. The rest of the
// arrival follows 0.5 s and 1 s later.
Routine Transformation::VehicleToRobot(Routine (Transformation::*arrival)()) {
    co_await Wait(3.7);
    SetActive(CAr_cam, false);
    SetActive(robot_btn_2, false);
    StartRoutine((this->*arrival)());  // its first step runs here, at once
    SetActive(robot_btn_2, false);
    SetActive(RobotIcon, true);
    SetActive(ShootButton, false);
    SetActive(Power_btns, true);
    SetActive(Robot_Camera, true);
    KitCameraCloseUp();
}

// The Refs are taken by value because a coroutine outlives the call that started it; copies in its
// frame stay valid across both waits. Health is not handled here: car_robot and tank_robot copy it
// while the vehicle still exists.
Routine Transformation::RobotArrives(Ref<GameObject> inBetween, Ref<GameObject> vehicleButtons) {
    StopSound(Transformation_Sound);
    SetActive(inBetween, false);
    SetActive(Robot, true);
    // The in-between model was put at the vehicle's pose when the return began, so the robot steps
    // out where the vehicle ended, not where it was hidden.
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
    // The car camera is already off but still supplies its last pose, so the robot's view
    // continues from there before it is set to follow the robot.
    Place(Robot_Camera, CAr_cam);
    SetActive(ATK_btn, false);
    SetActive(jmp_btn, true);
    KitCameraCloseUp();
    RobotCameraFollowsRobot();
    SetActive(robot_btns, true);
    SetActive(robot_btn, false);

    co_await Wait(0.5);
    MiniMapTo(Robot);
}

// --- robot to tank ---

Routine Transformation::Tank_come() {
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
    if (tank && Robot)
        obj1 = &game().Instantiate(*tank, Robot->transform().position(), Robot->transform().rotation());
    Place(obj1, Robot);
    Burst(Robot, 2);
    SetActive(TankAnimated1, false);
    // The tank uses the car's camera and car_canvas; only the button group is its own. A change to
    // either shared object affects both vehicles.
    CarCameraFollows(obj1);
    SetActive(CAr_cam, true);
    SetActive(Robot_Camera, false);
    SetActive(car_canvas, true);
    SetActive(tank_Btns, true);
    MiniMapTo(obj1);
    HealthFrom(obj1, Robot);
}

// --- robot to UFO, drone and bike, and back ---

Routine Transformation::UFOAnimated1() {
    co_await NextFrame();
    KitCameraCloseUp();
    SetActive(Robot, false);
    ShowInBetween(UFOAnimated, Robot);
    StartRoutine(UFOAppear());
}

Routine Transformation::UFOAppear() {
    co_await Wait(3);
    FormAppears(UFO, UFO_cam, UFOAnimated, UFO_canvas, true);
}

Routine Transformation::UFOAppear1() {
    co_await Wait(4.5);
    // No canvas is passed because UFO_Robot already hid it when the return began. Bike_Robot does
    // the same for the bike.
    RobotReturnsFrom(UFO, UFO_cam, UFOAnimatedReverse, nullptr);
}

// Despite its name, this chain belongs to the drone: Player_Jet starts it, it shows JetAnimated,
// and UFOAppear2 brings in Drone.
Routine Transformation::UFOAnimated12() {
    co_await NextFrame();
    KitCameraCloseUp();
    SetActive(Robot, false);
    ShowInBetween(JetAnimated, Robot);
    StartRoutine(UFOAppear2());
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
    co_await NextFrame();
    KitCameraCloseUp();
    SetActive(Robot, false);
    ShowInBetween(bikeAnimated, Robot);
    StartRoutine(BikeAppear());
}

Routine Transformation::BikeAppear() {
    co_await Wait(4);
    // Without the lift the bike stays at the robot's height, and the height field keeps its
    // earlier value.
    FormAppears(Bike, bikeCAM, bikeAnimated, bikeCanvas, false);
}

Routine Transformation::roboAppear1() {
    co_await Wait(4);
    RobotReturnsFrom(Bike, bikeCAM, bikeAnimatedReverse, nullptr);
}

// These forms are existing objects that are moved and shown, unlike the car and the tank, which
// are created for the switch. It has no waits, so the reference parameters need to live only for
// the call.
void Transformation::FormAppears(const Ref<GameObject>& form, const Ref<GameObject>& formCamera,
                                 const Ref<GameObject>& inBetween, const Ref<GameObject>& formCanvas, bool lift) {
    Place(formCamera, Robot_Camera);
    Place(form, Robot);
    Burst(form, 2);
    StopSound(Transformation_Sound);
    SetActive(form, true);
    SetActive(inBetween, false);
    SetActive(formCamera, true);
    SetActive(formCanvas, true);
    RobotCameraFollowsRobot();
    SetActive(Robot_Camera, false);
    HealthFrom(form, Robot);
    MiniMapTo(form);
    // This must come after the form is placed, as the lift is added to the height taken from the
    // robot: with the robot at y = 2, height becomes 2 + 3 = 5 and the form is moved there.
    if (lift && form) {
        height = form->transform().position().y + kFlightLift;
        form_steps::SetHeight(form, height);
    }
}

// The form was hidden when the return began but not destroyed, so its pose and health can be read
// here, after the in-between animation. A car or tank has to give up its health before that
// animation starts.
void Transformation::RobotReturnsFrom(const Ref<GameObject>& form, const Ref<GameObject>& formCamera,
                                      const Ref<GameObject>& inBetween, const Ref<GameObject>& formCanvas) {
    SetActive(Hight_Limits, false);
    SetActive(inBetween, false);
    Place(Robot_Camera, formCamera);
    Place(Robot, form);
    Burst(Robot, 2);
    SetActive(Robot, true);
    HealthFrom(Robot, form);
    RobotCameraFollowsRobot();
    MiniMapTo(Robot);
    SetActive(formCanvas, false);
    SetActive(touch_canvas, true);
    SetActive(Robot_Camera, true);
    SetActive(formCamera, false);
}

}  // namespace ms
