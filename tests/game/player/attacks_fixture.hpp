/*
 * Builds a complete arena as JSON text, writes it to a temporary content folder and starts a test
 * game on it. Small helpers make the repeated pieces, ArenaScene joins them, ArenaContent stores
 * the scene with its templates, and ArenaTest opens the folder, sets the robot key and loads the
 * scene. One table of tags and x values feeds both the scene and the tests, which turn an x back
 * into the expected position. The folder has to be written before the game is given its path, and
 * the key set before the scene loads.
 */
#pragma once
// A small arena for the attack controller: two robots, one form model holding
// every muzzle point (each at x = N, turned N degrees about y), the drone, the
// attack buttons and charge texts, and still templates tagged so that their
// copies can be counted ("Missile", "Fire", "Shot", "Effect0", "Effect1").
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game.hpp"
#include "engine/core/math.hpp"
#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms::attacks_test {

// Tag and x position (also the yaw in degrees) of every point on /Forms/All.
inline const std::vector<std::pair<std::string, int>>& PointTags() {
    // Built on the first call and then shared. Each x from 1 to 28 is used once, so the position
    // of a copy tells which point it came from. A repeated x would let a shot from the wrong point
    // pass. A new point needs its own number.
    static const std::vector<std::pair<std::string, int>> points = {
        {"Power1", 1},        {"Power2", 2},        {"Power3", 3},        {"PowerCar", 4},     {"PowerCar1", 5},
        {"PowerSpider", 6},   {"PowerSpider1", 7},  {"JetPower", 8},      {"TankPower", 9},    {"TankPower1", 10},
        {"bike_missile1", 11}, {"bike_missile2", 12}, {"HeliPower", 13},  {"UFO_Power", 14},   {"UFO_Power1", 15},
        {"ball_Power", 16},   {"ball_Power2", 17},  {"Shoot", 18},        {"Shoot5", 19},      {"D_Shoot1", 20},
        {"D_Shoot2", 21},     {"D_Shoot3", 22},     {"B_Shoot1", 23},     {"B_Shoot2", 24},    {"H_Shoot1", 25},
        {"H_Shoot2", 26},     {"UFO_Shoot1", 27},   {"UFO_Shoot2", 28},
    };
    return points;
}

// Has to agree with the position that Point() writes, y = 1 and z = 0 included. Tests compare with
// ==, which works because small whole numbers are exact as floats: 16 gives (16, 1, 0).
inline Vec3 PointPosition(int x) { return {static_cast<float>(x), 1, 0}; }
// Repeats the 135 written by hand for /Drone in ArenaScene, so change both together. It lies
// outside the 1 to 28 degrees of the points, so a missile aimed by the drone cannot be mistaken
// for one aimed by its point.
constexpr float kDroneYaw = 135;

// The tag doubles as the name, so a point can be found by tag and also reached by path, such as
// /Forms/All/JetPower. For x = 8 it writes position [8, 1, 0] and rotation [0, 8, 0].
inline std::string Point(const std::string& tag, int x) {
    const std::string n = std::to_string(x);
    return R"({"name": ")" + tag + R"(", "tag": ")" + tag + R"(", "position": [)" + n + R"(, 1, 0], "rotation": [0, )" +
           n + ", 0]}";
}

// The click is wired to a method of the Attacks component on /Attacks, so op "Power1" calls
// Attacks.Power1. The Animator lets a test see the press as the state "button". The children text
// is pasted in as it is: comma-separated objects without the outer brackets, and when it is empty
// the key is left out.
inline std::string AttackButton(const std::string& name, const std::string& op, const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "components": [{"class": "Button", "fields": {"onClick": [{"target": "/Attacks", "call": "Attacks.)" +
           op + R"("}]}}, {"class": "Animator", "fields": {"motion": "button"}}])" +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

// The Text gets no starting value, so a number read from it was written while the game ran.
inline std::string CountText(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"class": "Text"}]})";
}

// Players, Particles and E_planes are parallel lists: robot 1 goes with RobotPower1 and Plane1.
// Every path in the Attacks fields must match an object further down, so renaming an object means
// changing both places.
inline std::string ArenaScene() {
    std::string points;
    // The comma goes before every point but the first, since JSON allows none after the last.
    for (const auto& [tag, x] : PointTags()) points += (points.empty() ? "" : ", ") + Point(tag, x);
    // The Special and Power sounds play on awake, so tests on them compare with a count taken
    // beforehand, while Fire and Dino can be compared with plain totals. Both planes start
    // inactive, so one seen active was switched on by a power.
    return R"({"objects": [
  {"name": "Attacks", "components": [{"class": "Attacks", "fields": {
     "Players": ["/Robots/R0", "/Robots/R1"], "Particles": ["prefab:RobotPower0", "prefab:RobotPower1"],
     "E_planes": ["/Fx/Plane0", "/Fx/Plane1"],
     "robot_atk": "prefab:Shot", "Ball_atk": "prefab:Shot", "Dino_atk": "prefab:Shot", "Dino_atk2": "prefab:Shot",
     "Shakti": "prefab:Missile", "firepartical": "prefab:Fire",
     "Robot_fir": "/Sounds/Fire", "special_attack_robot": "/Sounds/Special", "special_attack_robot2": "/Sounds/Power",
     "Dino_Power_Sound": "/Sounds/Dino",
     "Button": "/HUD/Button", "Button2": "/HUD/Button2", "Button3": "/Ball/Button3",
     "carButtonMissile": "/HUD/carButtonMissile", "tankButtonMissile": "/HUD/CarRocket/tankButtonMissile",
     "bikeButtonMissile": "/HUD/BikeRocket/bikeButtonMissile", "SpiderButtonMissile": "/HUD/SpiderButtonMissile",
     "Jet_btn_missile": "/HUD/JetRocket/Jet_btn_missile", "Heli_btn_missile": "/HUD/Heli_btn_missile",
     "UFO_btn_missile": "/HUD/UFO_btn_missile", "UFO_btn_missile1": "/HUD/UfoRocket/UFO_btn_missile1",
     "Car_Rocket_Button": "/HUD/CarRocket", "UFO_Rocket_Button": "/HUD/UfoRocket",
     "JEt_Rocket_Button": "/HUD/JetRocket", "Bike_Rocket_Button": "/HUD/BikeRocket", "ballcanves": "/Ball",
     "counts": "/HUD/counts", "Power_Counts": "/HUD/Power_Counts", "count_TAnks": "/HUD/count_TAnks",
     "UFO_Power_Counts": "/HUD/UFO_Power_Counts", "JET_Power_Counts": "/HUD/JET_Power_Counts",
     "Bike_Power_Counts": "/HUD/Bike_Power_Counts",
     "Drone": "/Drone", "rino_attackAnim": "/Ball/Rino"}}]},
  {"name": "Robots", "children": [
     {"name": "R0", "components": [{"class": "Animator"}]}, {"name": "R1", "components": [{"class": "Animator"}]}]},
  {"name": "Forms", "children": [{"name": "All", "children": [)" +
           points + R"(]}]},
  {"name": "Drone", "rotation": [0, 135, 0]},
  {"name": "HUD", "children": [)" +
           AttackButton("Button", "Power1") + ", " + AttackButton("Button2", "specialattack") + ", " +
           AttackButton("carButtonMissile", "carSpecialAttack") + ", " +
           AttackButton("SpiderButtonMissile", "SpiderSpecialattack") + ", " +
           AttackButton("Heli_btn_missile", "Helispecialattack") + ", " +
           AttackButton("UFO_btn_missile", "UFOspecialattack") + R"(,
     {"name": "CarRocket", "children": [)" + AttackButton("tankButtonMissile", "tankSpecialAttack") + R"(]},
     {"name": "UfoRocket", "children": [)" + AttackButton("UFO_btn_missile1", "UFOspecialattack1") + R"(]},
     {"name": "JetRocket", "children": [)" + AttackButton("Jet_btn_missile", "Jetspecialattack") + R"(]},
     {"name": "BikeRocket", "children": [)" + AttackButton("bikeButtonMissile", "bikeSpecialAttack") + "]}, " +
           CountText("counts") + ", " + CountText("Power_Counts") + ", " + CountText("count_TAnks") + ", " +
           CountText("UFO_Power_Counts") + ", " + CountText("JET_Power_Counts") + ", " +
           CountText("Bike_Power_Counts") + R"(]},
  {"name": "Ball", "children": [)" + AttackButton("Button3", "ball_attack") + R"(,
     {"name": "Rino", "components": [{"class": "Animator", "fields": {"motion": "beast"}}]}]},
  {"name": "Fx", "children": [{"name": "Plane0", "active": false}, {"name": "Plane1", "active": false}]},
  {"name": "Sounds", "children": [
     {"name": "Fire", "components": [{"class": "AudioSource", "fields": {"clip": "shot"}}]},
     {"name": "Special", "components": [{"class": "AudioSource", "fields": {"clip": "missile", "loop": true, "playOnAwake": true}}]},
     {"name": "Power", "components": [{"class": "AudioSource", "fields": {"clip": "explosion", "loop": true, "playOnAwake": true}}]},
     {"name": "Dino", "components": [{"class": "AudioSource", "fields": {"clip": "explosion"}}]}]}
]})";
}

// A content folder holding the arena as "Arena" and its templates.
class ArenaContent {
public:
    ArenaContent() {
        dir_.Write("settings.json", "{}");
        dir_.Write("scenes/Arena.json", ArenaScene());
        // These templates use the tag as their name too and carry no components.
        for (const char* tag : {"Missile", "Fire", "Shot"})
            dir_.Write(std::string("prefabs/") + tag + ".json",
                       std::string(R"({"root": {"name": ")") + tag + R"(", "tag": ")" + tag + R"("}})");
        // A tag per robot lets a test prove that the chosen robot's effect was copied and the
        // other's was not.
        dir_.Write("prefabs/RobotPower0.json", R"({"root": {"name": "RobotPower0", "tag": "Effect0"}})");
        dir_.Write("prefabs/RobotPower1.json", R"({"root": {"name": "RobotPower1", "tag": "Effect1"}})");
    }
    const std::filesystem::path& path() const { return dir_.path(); }
    // The name without folder or extension is what Scene() takes later: "Points" is stored as
    // scenes/Points.json.
    void WriteScene(const std::string& name, const std::string& json) { dir_.Write("scenes/" + name + ".json", json); }

private:
    TempDir dir_;
};

// The arena after mission start, with the robot index chosen.
class ArenaTest {
public:
    // The index counts from 0 and the arena has two robots, so 0 and 1 are the usable values.
    explicit ArenaTest(int robot = 0) {
        t.SetKey("CurrentItemInPlay", robot);
        t.Scene("Arena");
    }
    // Takes the counter without its prefix: "count" reads Attacks.count. The result may be
    // negative, as charges have no floor.
    int Shared(const std::string& counter) {
        return static_cast<int>(t.GetShared("Attacks." + counter).AsNumber());
    }
    // The pointers are borrowed from the game and copies are removed as time passes, so ask again
    // after a Wait instead of keeping the list.
    std::vector<GameObject*> Copies(const char* tag) { return t.game().FindGameObjectsWithTag(tag); }
    // The path of the object a reference field names, "" for none.
    std::string Field(const std::string& name) {
        const Value v = t.GetField("/Attacks", "Attacks." + name);
        return v.IsString() ? v.AsString() : "";
    }

    // Must stay declared before t: members are initialised in this order and t needs the path of a
    // folder already filled. Destruction runs the other way, so the game goes first.
    ArenaContent content;
    TestGame t{content.path()};
};

}  // namespace ms::attacks_test
