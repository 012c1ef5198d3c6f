#pragma once
// The form controller, on one object of the mission scene. It owns the roster
// of forms of the chosen robot (robot, car, tank, UFO, bike, drone), the shared
// number of the current form, and the switch operations the form buttons call.
// A switch hides the form being left, plays an animated in-between model at
// the same spot, then brings in the next form there with its camera, canvas,
// buttons, minimap target and the health of the form it replaces. Every frame
// it keeps the health bar, the flight ceiling and the muzzle points current.
//
// Form numbers (TransformationShared::vehicleNumber): 0 robot, 1 car, 2 tank,
// 5 UFO, 6 bike, 8 drone. The number is written when a switch starts, so it
// already names the target form while the in-between model plays.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {

// Form numbers of vehicleNumber.
enum FormNumber : int { kFormRobot = 0, kFormCar = 1, kFormTank = 2, kFormUfo = 5, kFormBike = 6, kFormDrone = 8 };

// The form controller's class-level fields: the player's current form and the
// robot that plays. Set again when the mission scene starts.
struct TransformationShared {
    int vehicleNumber = kFormRobot;
    int player_number = 0;
};

class Transformation : public Behaviour {
public:
    // Highest world height of the flying forms; the warning goes away below kCeilingClear.
    static constexpr float kFlightCeiling = 70;
    static constexpr float kCeilingClear = 68;
    static constexpr float kFullHealth = 120;
    static constexpr float kFlightLift = 3;      // the UFO and the drone start this far above the robot
    static constexpr double kShotSeconds = 3;    // shots of the fire buttons are removed after this

    // Per robot, indexed by "CurrentItemInPlay", and the element picked at start.
    std::vector<Ref<GameObject>> Robots, cars, tanks, Bikes;
    std::vector<Ref<GameObject>> RobotToBike, RobotToBikeReverse, MechToTank, MechToTankReverse;
    std::vector<Ref<GameObject>> MechToJet, MechToJetReverse, MechToUFO, MechToUFOReverse;
    std::vector<Ref<GameObject>> Robot_Icons, Robot_btns, Robot_btns2;
    Ref<GameObject> Robot;
    Ref<Animator> anim;  // the robot's animation player
    Ref<GameObject> car, tank;  // templates
    Ref<GameObject> Bike;
    Ref<GameObject> bikeAnimated, bikeAnimatedReverse, TankAnimated1, TankAnimatedReverse1;
    Ref<GameObject> JetAnimated, JetAnimatedReverse, UFOAnimated, UFOAnimatedReverse;
    Ref<GameObject> RobotIcon, robot_btn, robot_btn_2;

    // The same for every robot.
    Ref<GameObject> UFO, Drone;
    Ref<GameObject> RobotAnimated1, RobotAnimatedReverse1;  // robot to car and back
    Ref<GameObject> Robot_Camera, CAr_cam, UFO_cam, Drone_cam, bikeCAM;
    Ref<GameObject> UFO_canvas, Drone_canvas, bikeCanvas, car_canvas, car_btns, tank_Btns, touch_canvas;
    Ref<GameObject> coinImage, ShootButton, Power_btns, ATK_btn, jmp_btn, robot_btns, CAr_btn, tank_button, car_fire;
    Ref<GameObject> balltorobotbtn;
    Ref<Image> HealthImage;
    Ref<ms::MiniMap> MiniMap;  // qualified: the field takes the class's name
    Ref<GameObject> Hight_Limits;
    Ref<GameObject> Transformation_Particle, Particle, car_particle;  // templates
    Ref<AudioSource> Transformation_Sound, Fireee;

    // Runtime.
    Ref<GameObject> obj, obj1;  // the live car and tank
    float height = 0;           // the flight height the UFO or drone started at
    Ref<GameObject> Shoot1, Shoot2, Shoot3, Shoot4, shooot1, shooot2, bike_missile1, bike_missile2, tankShoot,
        tankShoot1;

    void Start() override;
    void LateUpdate() override;

    // Switches, bound to the form buttons.
    void Robotcar_come();
    void car_robot();
    void Robot_Tank();
    void tank_robot();
    void Player_UFO();
    void UFO_Robot();
    void Player_Jet();
    void Jet_Robot();
    void Player_BIKE();
    void Bike_Robot();

    // Fire buttons of the forms: one shot at each of two muzzle points.
    void shooting();
    void Car_shooting();
    void tank_shooting();
    void bike_shooting();

    // The timed steps of the switches.
    Routine CAR_come();
    Routine animatedRobotToCar_come();
    Routine carAppear();
    Routine CarToAnimatedRobotTo_come();
    Routine Robot_aya();
    Routine Tank_come();
    Routine animatedRobotToTank_come();
    Routine TankAppear();
    Routine tankToAnimatedRobotTo_come();
    Routine tank_aya();
    Routine UFOAnimated1();
    Routine UFOAppear();
    Routine UFOAppear1();
    Routine UFOAnimated12();
    Routine UFOAppear2();
    Routine UFOAppear3();
    Routine BikeAnimated1();
    Routine BikeAppear();
    Routine roboAppear1();

private:
    TransformationShared& shared() const;
    void SetForm(int form);
    void PlaySound(const Ref<AudioSource>& sound);
    void StopSound(const Ref<AudioSource>& sound);
    // Common steps of the sequences.
    void ShowInBetween(const Ref<GameObject>& model, const Ref<GameObject>& at);
    void Burst(const Ref<GameObject>& at, double seconds);
    void KitCameraCloseUp();
    void MiniMapTo(const Ref<GameObject>& target);
    void RobotCameraFollowsRobot();
    void CarCameraFollows(const Ref<GameObject>& target);
    // The first steps of a return to the robot from the car or the tank, then the robot's arrival.
    Routine VehicleToRobot(Routine (Transformation::*arrival)());
    Routine RobotArrives(Ref<GameObject> inBetween, Ref<GameObject> vehicleButtons);
    // In the next frame the robot is hidden and the in-between model of a flying
    // form or the bike is shown in its place; then `arrival` starts.
    Routine RobotGivesWayTo(Ref<GameObject> Transformation::*inBetween, Routine (Transformation::*arrival)());
    // A flying form or the bike arrives where the robot stood.
    void FormAppears(const Ref<GameObject>& form, const Ref<GameObject>& formCamera, const Ref<GameObject>& inBetween,
                     const Ref<GameObject>& formCanvas, bool lift);
    // The robot comes back where the flying form or the bike is.
    void RobotReturnsFrom(const Ref<GameObject>& form, const Ref<GameObject>& formCamera,
                          const Ref<GameObject>& inBetween, const Ref<GameObject>& formCanvas);
    void Shoot(const Ref<GameObject>& shot, const Ref<GameObject>& first, const Ref<GameObject>& second);
    void FindMuzzlePoints();
    void UpdateHealthBar();
    void KeepUnderCeiling();

    int level_ = 0;  // "CurrentLevel" at start
};

}  // namespace ms
