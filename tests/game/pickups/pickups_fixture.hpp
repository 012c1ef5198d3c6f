/*
 * Builds a complete pickup scene as JSON text, writes it with its prefabs to a temporary folder
 * and runs a test game on that folder. Small builders return the text of one trigger volume or one
 * player, and the scene builder joins them. A test creates one PickupTest, which loads the scene
 * at once, then moves objects into volumes and reads back keys, fields and objects. Tests that
 * need another scene write it into the same folder and load it in place of the first.
 */
#pragma once
// A small field of pickups: three players, each with one coin collector
// (/P1 CoinsScript with powersss, /P2 CoinsScriptPrefab, /P3 Get_coins), coins
// and bonus coins, the orbs, a health pickup, a gun pickup with its buttons and
// enemies, and a destructible building. Everything stands far apart, so a
// player entering one volume touches nothing else.
#include <string>

#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms::pickups_test {

// Returns one object with a sphere trigger at (x, 0, 0). The extra text goes inside the components
// list after the collider, so it must begin with a comma, as in , {"class": "power"}. Names and
// tags are pasted in unescaped, so they must not contain quotes.
inline std::string Trigger(const std::string& name, const std::string& tag, int x, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [{"class": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.5}})" +
           extra + "]}";
}

// Places a player on the z axis, away from the pickups along x. The collector is one or more
// component objects without a leading comma, and it can't be empty because a comma already stands
// before it. Only skill slots 4 and 6 of the seven are filled, and health starts at 50 so that
// healing shows.
inline std::string Player(const std::string& name, int z, const std::string& collector) {
    return R"({"name": ")" + name + R"(", "tag": "Player", "position": [0, 0, )" + std::to_string(z) +
           R"(], "components": [{"class": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8}},
      {"class": "HealthStatus", "fields": {"health": 50}},
      {"class": "AttackTrigger", "fields": {"skills": [null, null, null, null, "prefab:Skill4", null, "prefab:Skill6"]}},
      )" + collector + "]}";
}

inline std::string PickupScene() {
    return R"({"objects": [
  )" + Player("P1", 100, R"({"class": "CoinsScript", "fields": {"CoinImage": "/UI/Coin", "bonusCoinImage": "/UI/Bonus",
      "coinsSOund": "/Sounds/Coin"}}, {"class": "powersss"})") + ",\n  " +
           Player("P2", 200, R"({"class": "CoinsScriptPrefab", "fields": {"CoinImage": "prefab:CoinFx"}})") + ",\n  " +
           Player("P3", 300, R"({"class": "Get_coins", "fields": {"coin_image": "/UI/Coin3"}})") + R"(,
  {"name": "Coins", "children": [)" +
           Trigger("C1", "coins", 10) + ", " + Trigger("C2", "coins", 20) + ", " + Trigger("C3", "coins", 30) + ", " +
           Trigger("B1", "bonusCoins", 40) + ", " + Trigger("B2", "bonusCoins", 50) + ", " +
           Trigger("Bonus", "Untagged", 60, R"(, {"class": "BonusCoin"})") + R"(]},
  {"name": "Orbs", "children": [)" +
           R"({"name": "PowerOrb", "position": [70, 0, 0], "components": [
       {"class": "BoxCollider", "fields": {"isTrigger": true}}, {"class": "PowerAdd"},
       {"class": "MiniMapMarker", "fields": {"icon": "power"}}]}, )" +
           Trigger("SkillOrb", "Untagged", 80, R"(, {"class": "power"})") + ", " +
           Trigger("Orb4", "Power", 90) + ", " + Trigger("Health", "Untagged", 110, R"(, {"class": "heathPlus"})") +
           R"(]},
  {"name": "Gun", "position": [120, 0, 0], "components": [
     {"class": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.5}}, {"class": "MiniMapMarker"},
     {"class": "gun_scripts", "fields": {"button_int": "/UI/Int", "missile_btn": "/UI/Missile",
        "JumpAttack_btn": "/UI/Jump", "missileText_Btn": "/UI/MissileText", "drone_btn": "/UI/Drone",
        "Car_btn": "/UI/Car", "Enemies": "/Enemies"}}]},
  {"name": "Enemies", "children": [{"name": "E1", "tag": "Enemy"}]},
  {"name": "UI", "children": [
     {"name": "Coin", "active": false}, {"name": "Bonus", "active": false}, {"name": "Coin3", "active": false},
     {"name": "Int", "components": [{"class": "Button"}]}, {"name": "Missile", "components": [{"class": "Button"}]},
     {"name": "Jump", "components": [{"class": "Button"}]}, {"name": "MissileText", "components": [{"class": "Button"}]},
     {"name": "Drone", "components": [{"class": "Button"}]}, {"name": "Car", "components": [{"class": "Button"}]}]},
  {"name": "Sounds", "children": [{"name": "Coin", "components": [{"class": "AudioSource", "fields": {"clip": "coin"}}]}]}
]})";
}

// Owns the folder the game reads from. The constructor writes the files, so they exist before a
// game is given the path.
class PickupContent {
public:
    PickupContent() {
        dir_.Write("settings.json", "{}");
        dir_.Write("scenes/Pickups.json", PickupScene());
        dir_.Write("prefabs/CoinFx.json", R"({"root": {"name": "CoinFx", "tag": "CoinFx"}})");
        // Each skill prefab uses its name as its tag too, so tests can count the copies that were
        // fired.
        for (const char* skill : {"Skill4", "Skill6"})
            dir_.Write(std::string("prefabs/") + skill + ".json",
                       std::string(R"({"root": {"name": ")") + skill + R"(", "tag": ")" + skill + R"("}})");
    }
    const std::filesystem::path& path() const { return dir_.path(); }
    // May be called while the game is running: the new scene is picked up when the test loads it
    // by name.
    void Write(const std::string& file, const std::string& json) { dir_.Write(file, json); }

private:
    TempDir dir_;
};

class PickupTest {
public:
    PickupTest() { t.Scene("Pickups"); }
    // The player walks into the volume; the next physics step reports it.
    void Touch(const char* player, const char* pickup) {
        // Moves the first object into the second, so either one may be the volume. The short wait
        // is part of a test's timing: every Touch adds 0.03 s of game time.
        t.Enter(player, pickup);
        t.Wait(0.03);
    }
    int NOK() { return static_cast<int>(t.GetShared("GameHandler.NOK").AsNumber()); }

    // Must be declared before the game. Members are built in this order, so the files are written
    // before the game gets the path, and the game is destroyed before the folder object.
    PickupContent content;
    TestGame t{content.path()};
};

}  // namespace ms::pickups_test
