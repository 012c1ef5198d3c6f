/*
 * Builds on disk the small game that tests of the form switches run in. The scene and prefabs are
 * JSON string constants, and FormsContent writes them into a temporary folder as it is
 * constructed, so a game given its path() afterwards can load the scene by name. Objects and
 * fields are tied together only by text: a path such as /Robots/R0, a prefab name or a tag must
 * match on both sides, and the compiler checks none of it. The folder belongs to FormsContent,
 * which therefore has to be created before the game and outlive it.
 */
#pragma once
// A small scene with the form controller and two robots' worth of forms: car
// and tank templates with muzzle points, a UFO, a drone and bikes, the
// in-between models, the cameras, canvases and buttons the switches move
// between, the health bar, the flight-ceiling warning and the minimap.
//
// The kit camera's own easing is switched off (its FollowCamera disabled), so
// its pose is the one the switches give it.
#include <string>

#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms::forms_test {

// Robots, cars, tanks and Bikes have two entries, one per robot, while the in-between, icon and
// button lists have one, so index 1 is valid in the first group only. R0 is the one form active at
// the start; R1 and B1 carry no muzzle points. R0 stands off the origin and turned by 30 degrees,
// so a pose copied from it can be told from a default one. The kit camera starts at (2, 5, -6),
// which is (0, 4, -9) from R0. The bike's tags have three o's (Shooot1) and are distinct from the
// robot's Shoot1.
constexpr const char* kFormsScene = R"({"objects": [
  {"name": "Forms", "components": [{"class": "Transformation", "fields": {
     "Robots": ["/Robots/R0", "/Robots/R1"], "cars": ["prefab:TestCar", "prefab:TestCar"],
     "tanks": ["prefab:TestTank", "prefab:TestTank"], "Bikes": ["/Bikes/B0", "/Bikes/B1"],
     "RobotToBike": ["/InBetween/ToBike"], "RobotToBikeReverse": ["/InBetween/FromBike"],
     "MechToTank": ["/InBetween/ToTank"], "MechToTankReverse": ["/InBetween/FromTank"],
     "MechToJet": ["/InBetween/ToJet"], "MechToJetReverse": ["/InBetween/FromJet"],
     "MechToUFO": ["/InBetween/ToUFO"], "MechToUFOReverse": ["/InBetween/FromUFO"],
     "Robot_Icons": ["/UI/Icon0"], "Robot_btns": ["/UI/Touch/RobotBtn0"], "Robot_btns2": ["/UI/Touch/RobotBtnB0"],
     "UFO": "/UFO", "Drone": "/Drone",
     "RobotAnimated1": "/InBetween/ToCar", "RobotAnimatedReverse1": "/InBetween/FromCar",
     "Robot_Camera": "/KitCam", "CAr_cam": "/CarCam", "UFO_cam": "/UfoCam", "Drone_cam": "/DroneCam",
     "bikeCAM": "/BikeCam",
     "UFO_canvas": "/UI/Ufo", "Drone_canvas": "/UI/Drone", "bikeCanvas": "/UI/Bike", "car_canvas": "/UI/Car",
     "car_btns": "/UI/Car/CarBtns", "tank_Btns": "/UI/Car/TankBtns", "car_fire": "/UI/Car/Fire",
     "touch_canvas": "/UI/Touch", "coinImage": "/UI/Coin", "ShootButton": "/UI/Touch/Shoot",
     "Power_btns": "/UI/Touch/Powers", "ATK_btn": "/UI/Touch/Atk", "jmp_btn": "/UI/Touch/Jump",
     "robot_btns": "/UI/Touch/FormBtns", "CAr_btn": "/UI/Touch/FormBtns/Car",
     "tank_button": "/UI/Touch/FormBtns/Tank", "balltorobotbtn": "/UI/BallBtn",
     "HealthImage": "/UI/Health", "MiniMap": "/Map", "Hight_Limits": "/UI/Limit",
     "Transformation_Particle": "prefab:TestBurst", "Particle": "prefab:TestShot", "car_particle": "prefab:TestShot",
     "Transformation_Sound": "/Sounds/Transform", "Fireee": "/Sounds/Fire"}}]},
  {"name": "UFO", "tag": "Player", "active": false, "position": [40, 5, 40],
   "components": [{"class": "HealthStatus"}]},
  {"name": "Drone", "tag": "Player", "active": false, "position": [-40, 6, 40],
   "components": [{"class": "HealthStatus"}]},
  {"name": "Bikes", "children": [
     {"name": "B0", "tag": "Player", "active": false, "components": [{"class": "HealthStatus"}], "children": [
        {"name": "GunL", "tag": "Shooot1", "position": [-0.5, 1, 1]},
        {"name": "GunR", "tag": "Shooot2", "position": [0.5, 1, 1]}]},
     {"name": "B1", "tag": "Player", "active": false, "components": [{"class": "HealthStatus"}]}]},
  {"name": "Robots", "children": [
     {"name": "R0", "tag": "Player", "position": [2, 1, 3], "rotation": [0, 30, 0],
      "components": [{"class": "HealthStatus"}, {"class": "Animator"}], "children": [
        {"name": "HandL", "tag": "Shoot1", "position": [-0.6, 1.5, 0.5]},
        {"name": "HandR", "tag": "Shoot2", "position": [0.6, 1.5, 0.5]}]},
     {"name": "R1", "tag": "Player", "active": false, "components": [{"class": "HealthStatus"}, {"class": "Animator"}]}]},
  {"name": "InBetween", "children": [
     {"name": "ToCar", "active": false, "components": [{"class": "Animator", "fields": {"defaultState": "transform"}}]},
     {"name": "FromCar", "active": false}, {"name": "ToTank", "active": false}, {"name": "FromTank", "active": false},
     {"name": "ToUFO", "active": false}, {"name": "FromUFO", "active": false}, {"name": "ToJet", "active": false},
     {"name": "FromJet", "active": false}, {"name": "ToBike", "active": false}, {"name": "FromBike", "active": false}]},
  {"name": "KitCam", "tag": "MainCamera", "position": [2, 5, -6],
   "components": [{"class": "FollowCamera", "enabled": false, "fields": {"target": "/Robots/R0"}}]},
  {"name": "CarCam", "tag": "CarCamera", "active": false, "components": [{"class": "CarCamera"}]},
  {"name": "UfoCam", "active": false}, {"name": "DroneCam", "active": false}, {"name": "BikeCam", "active": false},
  {"name": "Map", "components": [{"class": "MiniMap", "fields": {"target": "/Robots/R0"}}]},
  {"name": "UI", "children": [
     {"name": "Touch", "children": [
        {"name": "Shoot"}, {"name": "Powers"}, {"name": "Atk"}, {"name": "Jump"},
        {"name": "RobotBtn0"}, {"name": "RobotBtnB0"},
        {"name": "FormBtns", "children": [{"name": "Car"}, {"name": "Tank"}]}]},
     {"name": "Car", "children": [{"name": "CarBtns", "active": false}, {"name": "TankBtns", "active": false},
                                  {"name": "Fire", "active": false}]},
     {"name": "Ufo", "active": false}, {"name": "Drone", "active": false}, {"name": "Bike", "active": false},
     {"name": "Coin"}, {"name": "Icon0", "active": false}, {"name": "BallBtn"}, {"name": "Limit"},
     {"name": "Health", "components": [{"class": "Image"}]}]},
  {"name": "Sounds", "children": [
     {"name": "Transform", "components": [{"class": "AudioSource", "fields": {"clip": "transform"}}]},
     {"name": "Fire", "components": [{"class": "AudioSource", "fields": {"clip": "shot"}}]}]}
]})";

// Child positions are relative to the root: a car placed unrotated at (2, 1, 3) has its muzzles at
// (1, 2, 5) and (3, 2, 5). Both car slots of the scene use this prefab, so its name does not tell
// which robot's car came.
constexpr const char* kTestCar = R"({"root": {"name": "TestCar", "tag": "Player",
  "components": [{"class": "HealthStatus"}],
  "children": [{"name": "GunL", "tag": "Shoot3", "position": [-1, 1, 2]},
               {"name": "GunR", "tag": "Shoot4", "position": [1, 1, 2]}]}})";

// The two barrels differ in tag and by half a unit in x, so a shot's position shows which one it
// left from.
constexpr const char* kTestTank = R"({"root": {"name": "TestTank", "tag": "Player",
  "components": [{"class": "HealthStatus"}],
  "children": [{"name": "Barrel", "tag": "tankShoot", "position": [0, 2, 3]},
               {"name": "Barrel1", "tag": "tankShoot1", "position": [0.5, 2, 3]}]}})";

// It has no component to move or remove it. The robot's Particle and the car_particle field share
// it, so its tag counts shots without telling which field they came from.
constexpr const char* kTestShot = R"({"root": {"name": "TestShot", "tag": "TestShot"}})";
// A tag of its own keeps bursts out of a count of shots.
constexpr const char* kTestBurst = R"({"root": {"name": "TestBurst", "tag": "TestBurst",
  "components": [{"class": "ParticleSystem"}]}})";

// A content folder holding the forms scene as "Forms".
class FormsContent {
public:
    // The file stems are the names used elsewhere: prefabs/TestCar.json answers to
    // "prefab:TestCar" in the scene's fields. A new prefab needs both a constant above and a line
    // here.
    FormsContent() {
        dir_.Write("settings.json", "{}");
        dir_.Write("scenes/Forms.json", kFormsScene);
        dir_.Write("prefabs/TestCar.json", kTestCar);
        dir_.Write("prefabs/TestTank.json", kTestTank);
        dir_.Write("prefabs/TestShot.json", kTestShot);
        dir_.Write("prefabs/TestBurst.json", kTestBurst);
    }
    // Returned by reference, so do not keep it beyond the life of this object.
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

}  // namespace ms::forms_test
