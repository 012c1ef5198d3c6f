#pragma once
// A tiny scene for the level scripts: the objects a test lists, a player that
// can enter trigger volumes, and the counter at 0.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms::missions_test {

// The player: tagged "Player", with a body the trigger volumes report.
inline constexpr const char* kPlayer = R"({"name": "Player", "tag": "Player", "position": [0, 0, -20], "components": [
    {"class": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}},
    {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}}]})";

// A trigger volume at x with the given script component (JSON of the class and fields) and a marker.
inline std::string Trigger(const std::string& name, double x, const std::string& script, bool marker = true) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "components": [
        {"class": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2], "center": [0, 1, 0]}}, )" +
           script + (marker ? R"(, {"class": "MiniMapMarker", "fields": {"icon": "objective"}})" : "") + "]}";
}

// A content folder with its settings, made before the game that reads it.
struct ContentFolder : TempDir {
    ContentFolder() { Write("settings.json", "{}"); }
};

class MissionScripts : public ::testing::Test {
protected:

    // Loads a scene of `objects` (JSON objects joined by commas) and the player.
    void Load(const std::string& objects) {
        dir_.Write("scenes/Level.json", std::string(R"({"objects": [)") + kPlayer +
                                            (objects.empty() ? "" : ", " + objects) + "]}");
        t_.Scene("Level");
    }
    int Counter() { return static_cast<int>(t_.GetShared("GameHandler.NOK").AsNumber()); }
    void SetCounter(int value) { t_.SetShared("GameHandler.NOK", value); }

    ContentFolder dir_;
    TestGame t_{dir_.path()};
};

}  // namespace ms::missions_test
