#pragma once
// What the autoplay bot reports of one mission, and of a whole campaign: one
// JSON line per mission, and a readable table with the totals.
#include <string>
#include <vector>

namespace ms {

struct MissionReport {
    int level = 0;
    int robot = 0;
    bool won = false;
    double seconds = 0;      // game time from the scene's start to the victory (or to the end of play)
    int health = 0;          // the robot's health at the end
    int stars = 0;           // as stored for the level
    int coins = 0;           // coin balance gained during the mission
    int deaths = 0;          // times the revive panel opened
    int revives = 0;         // revives granted
    int powers = 0;          // power and missile buttons pressed
    int progress = 0;        // the progress counter at the end
    int target = 0;          // the level's target
    int frames = 0;
    double wallSeconds = 0;  // real time the mission took to play
    std::string reason;      // why the bot gave up or lost; empty when won

    // One line of JSON, without a newline.
    std::string ToJson() const;
};

// The missions as a table (one row each) and a line of totals.
std::string CampaignSummary(const std::vector<MissionReport>& missions);

// A level list as the command line writes it: "7", "1-40", "1,3,10-12".
// False with `error` set for anything else, or for a level outside 1..maxLevel.
bool ParseLevelList(const std::string& text, int maxLevel, std::vector<int>& levels, std::string& error);

}  // namespace ms
