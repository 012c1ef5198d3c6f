// The switch operations of the form buttons: what happens at once when a
// switch starts, before its timed sequence takes over.
#include "engine/core/game.hpp"
#include "game/player/Transformation.hpp"
#include "game/player/form_steps.hpp"

namespace ms {

using form_steps::HealthFrom;
using form_steps::SetActive;

void Transformation::Robotcar_come() {
    PlaySound(Transformation_Sound);
    SetForm(kFormCar);
    SetActive(touch_canvas, false);
    SetActive(coinImage, false);
    StartRoutine(CAR_come());
}

void Transformation::car_robot() {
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

void Transformation::Player_UFO() {
    PlaySound(Transformation_Sound);
    SetForm(kFormUfo);
    SetActive(touch_canvas, false);
    StartRoutine(UFOAnimated1());
}

void Transformation::UFO_Robot() {
    PlaySound(Transformation_Sound);
    SetForm(kFormRobot);
    SetActive(UFO, false);
    SetActive(UFO_canvas, false);
    ShowInBetween(UFOAnimatedReverse, UFO);
    StartRoutine(UFOAppear1());
}

void Transformation::Player_Jet() {
    PlaySound(Transformation_Sound);
    SetForm(kFormDrone);
    SetActive(touch_canvas, false);
    StartRoutine(UFOAnimated12());
}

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

void Transformation::Bike_Robot() {
    PlaySound(Transformation_Sound);
    SetForm(kFormRobot);
    SetActive(Bike, false);
    SetActive(bikeCanvas, false);
    ShowInBetween(bikeAnimatedReverse, Bike);
    StartRoutine(roboAppear1());
}

}  // namespace ms
