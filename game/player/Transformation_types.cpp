// The form controller as content files and scenario scripts see it.
#include "engine/content/registry.hpp"
#include "game/player/Transformation.hpp"

namespace ms {

// Binds names to members of Transformation, so that content can fill in the references and scripts
// can call the switches. The public data fields are all listed here by hand; a new one stays
// unknown to the registry until it gets its own line. The private level_ is left out.
void RegisterTransformation(Registry& registry) {
    auto cls = registry.Class<Transformation>("Transformation");
// #name turns the identifier into its text, so the registered name is exactly the C++ spelling,
// including ones like Hight_Limits or shooot1. Renaming a field therefore also renames it for
// content that refers to it. The member pointer carries the field's type, so none is written out.
#define MS_TF_FIELD(name) cls.Field(#name, &Transformation::name)
    MS_TF_FIELD(Robots); MS_TF_FIELD(cars); MS_TF_FIELD(tanks); MS_TF_FIELD(Bikes);
    MS_TF_FIELD(RobotToBike); MS_TF_FIELD(RobotToBikeReverse); MS_TF_FIELD(MechToTank); MS_TF_FIELD(MechToTankReverse);
    MS_TF_FIELD(MechToJet); MS_TF_FIELD(MechToJetReverse); MS_TF_FIELD(MechToUFO); MS_TF_FIELD(MechToUFOReverse);
    MS_TF_FIELD(Robot_Icons); MS_TF_FIELD(Robot_btns); MS_TF_FIELD(Robot_btns2);
    MS_TF_FIELD(Robot); MS_TF_FIELD(anim); MS_TF_FIELD(car); MS_TF_FIELD(tank); MS_TF_FIELD(Bike);
    MS_TF_FIELD(bikeAnimated); MS_TF_FIELD(bikeAnimatedReverse); MS_TF_FIELD(TankAnimated1);
    MS_TF_FIELD(TankAnimatedReverse1); MS_TF_FIELD(JetAnimated); MS_TF_FIELD(JetAnimatedReverse);
    MS_TF_FIELD(UFOAnimated); MS_TF_FIELD(UFOAnimatedReverse);
    MS_TF_FIELD(RobotIcon); MS_TF_FIELD(robot_btn); MS_TF_FIELD(robot_btn_2);
    MS_TF_FIELD(UFO); MS_TF_FIELD(Drone); MS_TF_FIELD(RobotAnimated1); MS_TF_FIELD(RobotAnimatedReverse1);
    MS_TF_FIELD(Robot_Camera); MS_TF_FIELD(CAr_cam); MS_TF_FIELD(UFO_cam); MS_TF_FIELD(Drone_cam); MS_TF_FIELD(bikeCAM);
    MS_TF_FIELD(UFO_canvas); MS_TF_FIELD(Drone_canvas); MS_TF_FIELD(bikeCanvas); MS_TF_FIELD(car_canvas);
    MS_TF_FIELD(car_btns); MS_TF_FIELD(tank_Btns); MS_TF_FIELD(touch_canvas);
    MS_TF_FIELD(coinImage); MS_TF_FIELD(ShootButton); MS_TF_FIELD(Power_btns); MS_TF_FIELD(ATK_btn);
    MS_TF_FIELD(jmp_btn); MS_TF_FIELD(robot_btns); MS_TF_FIELD(CAr_btn); MS_TF_FIELD(tank_button);
    MS_TF_FIELD(car_fire); MS_TF_FIELD(balltorobotbtn); MS_TF_FIELD(HealthImage); MS_TF_FIELD(MiniMap);
    MS_TF_FIELD(Hight_Limits); MS_TF_FIELD(Transformation_Particle); MS_TF_FIELD(Particle); MS_TF_FIELD(car_particle);
    MS_TF_FIELD(Transformation_Sound); MS_TF_FIELD(Fireee);
    // The runtime fields are registered as well, although the switches set obj, obj1 and height
    // themselves: a value given to them from outside is replaced when the matching form next
    // appears.
    MS_TF_FIELD(obj); MS_TF_FIELD(obj1); MS_TF_FIELD(height);
    MS_TF_FIELD(Shoot1); MS_TF_FIELD(Shoot2); MS_TF_FIELD(Shoot3); MS_TF_FIELD(Shoot4);
    MS_TF_FIELD(shooot1); MS_TF_FIELD(shooot2); MS_TF_FIELD(bike_missile1); MS_TF_FIELD(bike_missile2);
    MS_TF_FIELD(tankShoot); MS_TF_FIELD(tankShoot1);
#undef MS_TF_FIELD
    // Here the names are typed as strings, so renaming a method leaves its registered name
    // unchanged. Only the ten switches and the four fire operations are listed. The Routine steps
    // are not, because each one relies on the state its predecessor left, such as an in-between
    // model already in place.
    cls.Op("Robotcar_come", &Transformation::Robotcar_come)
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
        .Op("bike_shooting", &Transformation::bike_shooting);
}

}  // namespace ms
