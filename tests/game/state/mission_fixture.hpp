/*
 * Supplies the content that the mission tests run on: one JSON scene held as a raw string, and a
 * class that writes it into a temporary folder. Constructing the class puts settings.json and
 * scenes/Mission.json in place; a test then gives path() to its TestGame and loads the scene by
 * the name "Mission". Inside the scene, the GameHandler reaches the other objects through
 * hierarchy paths such as "/Levels/L1", so an object that is renamed or moved must also be changed
 * in the fields that point to it and in the tests that look it up.
 */
#pragma once
// A small mission scene: the controller with two robots, two levels (targets 2
// and 0) with their cutscenes, a UFO form made before the robots, the HUD and panels it switches, and the ad objects.
#include <string>

#include "engine/testing/harness.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms::mission_test {

// List order matters: "Levels" and "CutScenes" run in parallel, so stored level 1 takes the first
// entry of both (L1 with C1), and stored robot 1 takes R1 with P1. The starting flags are part of
// the tests too. Objects that the start must switch off, such as KitCam, MF, After and the HUD's
// Time, begin active, while L1, CutCam and Instruction begin inactive, so a missed switch shows
// up. The text "stale" serves the same end for the counter. L1 has as many enemies as its target
// of 2.
constexpr const char* kMissionScene = R"({"objects": [
  {"name": "GameHandler", "components": [{"class": "GameHandler", "fields": {
     "Players": ["/Robots/R0", "/Robots/R1"], "bikes": ["/Bikes/B0", "/Bikes/B1"],
     "player_profile": ["/HUD/P0", "/HUD/P1"],
     "Levels": ["/Levels/L1", "/Levels/L2"], "CutScenes": ["/Cuts/C1", "/Cuts/C2"],
     "CutsceneCamera": "/CutCam", "CutSceneCanvas": "/CutCanvas", "SkipBtn": "/CutCanvas/Skip",
     "Robot_Camera": "/KitCam", "mainCanvas": "/HUD", "canvas": "/Counter", "MobileInput": "/Mobile",
     "Touch_Control": "/Touch", "touch_pad": "/Touch/Pad", "Pause_Btn": "/HUD/Pause", "Pause_panel": "/PausePanel",
     "InstructionPanel": "/Instruction", "Kill_Count": "/HUD/Kills", "Total_Count": "/HUD/Total", "Score": "/HUD/Score",
     "Ambulanscounter": "/Counter/Amb", "Death_icon": "/HUD/DeathIcon", "Enemy_Img": "/HUD/EnemyImg",
     "Car_Icon": "/Counter/CarIcon", "Amb_Icon": "/Counter/AmbIcon", "timeShower": "/HUD/Time",
     "M_C": "/Sounds/MC", "M_f": "/Sounds/MF", "Death_voice": "/Sounds/Kill",
     "MC_Canvas": "/MC", "MF_Canvas": "/MF", "Mc_P": "/McP", "Mc_P_car": "/McPcar",
     "Mc_AnimText": "/McTextGM/Text", "Mc_AnimTextGM": "/McTextGM", "MF_AnimText": "/MfTextGM/Text",
     "MF_AnimTextGM": "/MfTextGM", "After_mc": "/After", "CompleteScore": "/MC/Score",
     "wacthAds_pnl": "/MC/Watch", "DoubleCoin_Btn": "/MC/Double", "restorePanel": "/Restore",
     "RobotPosition": "/RobotPosition", "Carcanvas": "/CarCanvas", "Arcanvas": "/ArCanvas"}}]},
  {"name": "AdsManager", "components": [{"class": "InterstitialAds"}, {"class": "RewardedVideo"}]},
  {"name": "BigBannerAd", "components": [{"class": "BigBannerAd"}]},
  {"name": "Ufo", "tag": "Player", "active": false},
  {"name": "Robots", "children": [
     {"name": "R0", "tag": "Player", "active": false, "components": [{"class": "HealthStatus"}, {"class": "Animator"}]},
     {"name": "R1", "tag": "Player", "active": false, "components": [{"class": "HealthStatus"}, {"class": "Animator"}]}]},
  {"name": "Bikes", "children": [{"name": "B0", "active": false}, {"name": "B1", "active": false}]},
  {"name": "Levels", "children": [
     {"name": "L1", "active": false, "components": [{"class": "level_setting", "fields": {"enemies": 2, "Position": "/Levels/L1/Start"}}],
      "children": [{"name": "Start", "position": [5, 0, 7], "rotation": [0, 90, 0]},
                   {"name": "E1", "tag": "Enemy", "components": [{"class": "HealthStatus", "fields": {"health": 50}}]},
                   {"name": "E2", "tag": "Enemy", "components": [{"class": "HealthStatus", "fields": {"health": 50}}]}]},
     {"name": "L2", "active": false, "components": [{"class": "level_setting", "fields": {"enemies": 0, "Position": "/Levels/L2/Start"}}],
      "children": [{"name": "Start", "position": [-3, 0, 1]}]}]},
  {"name": "Cuts", "children": [{"name": "C1", "active": false}, {"name": "C2", "active": false}]},
  {"name": "CutCam", "active": false}, {"name": "CutCanvas", "active": false, "children": [{"name": "Skip", "active": false}]},
  {"name": "KitCam", "components": [{"class": "FollowCamera"}]},
  {"name": "HUD", "children": [
     {"name": "P0", "active": false}, {"name": "P1", "active": false}, {"name": "Pause"}, {"name": "DeathIcon", "active": false},
     {"name": "EnemyImg"}, {"name": "Time"},
     {"name": "Kills", "components": [{"class": "Text"}]}, {"name": "Total", "components": [{"class": "Text"}]},
     {"name": "Score", "components": [{"class": "Text"}]}]},
  {"name": "Counter", "active": false, "children": [{"name": "CarIcon"}, {"name": "AmbIcon"},
     {"name": "Amb", "components": [{"class": "Text", "fields": {"text": "stale"}}]}]},
  {"name": "Mobile"}, {"name": "Touch", "children": [{"name": "Pad", "components": [{"class": "TouchPad"}]}]},
  {"name": "PausePanel", "active": false}, {"name": "Instruction", "active": false},
  {"name": "Sounds", "children": [{"name": "MC", "components": [{"class": "AudioSource", "fields": {"clip": "victory"}}]},
     {"name": "MF", "components": [{"class": "AudioSource", "fields": {"clip": "failure"}}]},
     {"name": "Kill", "components": [{"class": "AudioSource", "fields": {"clip": "voice_kill"}}]}]},
  {"name": "MC", "active": false, "children": [{"name": "Score", "components": [{"class": "Text"}]},
     {"name": "Watch", "active": false}, {"name": "Double", "components": [{"class": "Button"}]}]},
  {"name": "MF"}, {"name": "McP", "active": false}, {"name": "McPcar", "active": false},
  {"name": "McTextGM", "active": false, "children": [{"name": "Text", "components": [{"class": "Animator", "fields": {"motion": "text"}}]}]},
  {"name": "MfTextGM", "active": false, "children": [{"name": "Text", "components": [{"class": "Animator", "fields": {"motion": "text"}}]}]},
  {"name": "After"}, {"name": "Restore", "active": false}, {"name": "RobotPosition", "rotation": [0, 45, 0]},
  {"name": "CarCanvas"}, {"name": "ArCanvas"}
]})";

// A content folder holding the mission scene as "Mission".
class MissionContent {
public:
    // Both files exist once the constructor returns, so a game built afterwards from path() finds
    // them.
    MissionContent() {
        // An empty JSON object, so the file is present and parses but sets nothing.
        dir_.Write("settings.json", "{}");
        // The file's stem is the name a test loads: scenes/Mission.json answers to
        // Scene("Mission").
        dir_.Write("scenes/Mission.json", kMissionScene);
    }
    // The reference points into dir_, so it is valid only while this object lives; keep the
    // content alive longer than the game that was given its path.
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    // Each MissionContent has a folder object of its own, so two fixtures don't write over each
    // other's scene.
    TempDir dir_;
};

}  // namespace ms::mission_test
