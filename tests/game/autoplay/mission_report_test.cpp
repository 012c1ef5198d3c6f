// The bot's report: level lists as the command line writes them, one JSON
// line per mission, and the campaign's table with its totals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/autoplay/MissionReport.hpp"

namespace ms {
namespace {

// Checks the plain data side of autoplay with no game running: ParseLevelList turns text into
// level numbers, ToJson writes one report as a line, and CampaignSummary adds up several reports.
// Each test fills in its input by hand and compares the result with figures worked out beforehand.
TEST(LevelList, ReadsLevelsRangesAndLists) {
    struct Case {
        const char* text;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {"7", {7}},
        {"1-3", {1, 2, 3}},
        {"1,3,10-12", {1, 3, 10, 11, 12}},
        {"40", {40}},
        {"39-40,1", {39, 40, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int> levels;
        std::string error;
        EXPECT_TRUE(ParseLevelList(c.text, 40, levels, error)) << c.text << ": " << error;
        // Order counts: "39-40,1" gives 39, 40, 1, expanded in place and not sorted.
        EXPECT_EQ(levels, c.levels) << c.text;
    }
}

TEST(LevelList, RefusesWhatIsNotALevelList) {
    // Just outside 1 to 40 at both ends, a range running backwards, empty items, and stray signs,
    // letters or spaces.
    for (const char* text : {"", "0", "41", "3-1", "a", "1-", "-3", "1,,2", "1-2-3", "5x", "1 2", ",1", "1,"}) {
        // Starts with a level in it, so the check below proves that a refused list empties the
        // output, even for "1,,2", whose first item is valid.
        std::vector<int> levels{99};
        std::string error;
        EXPECT_FALSE(ParseLevelList(text, 40, levels, error)) << '"' << text << '"';
        EXPECT_TRUE(levels.empty()) << text;
        EXPECT_NE(error.find('"'), std::string::npos) << "the message quotes the list: " << error;
    }
}

TEST(MissionReportLine, IsOneJsonObjectWithEveryFigure) {
    MissionReport report;
    report.level = 12;
    report.robot = 3;
    report.seconds = 41.256;
    report.health = 70;
    report.stars = 2;
    report.coins = 600;
    report.deaths = 2;
    report.revives = 1;
    report.powers = 4;
    report.progress = 5;
    report.target = 6;
    // Quotes, a newline and a tab must come out escaped: a raw newline would split the report over
    // two lines, and parsing has to give back the same text.
    report.reason = "could not reach \"/Levels/Level12/Key\"\n\tin time";
    const std::string line = report.ToJson();
    ASSERT_EQ(line.find('\n'), std::string::npos) << line;
    const nlohmann::json json = nlohmann::json::parse(line);
    EXPECT_EQ(json["what"], "mission");
    EXPECT_EQ(json["level"], 12);
    EXPECT_EQ(json["robot"], 3);
    // `won` was not set above, so this is the report's default.
    EXPECT_EQ(json["won"], false);
    // Seconds are rounded to two decimals: 41.256 becomes 41.26.
    EXPECT_NEAR(json["seconds"].get<double>(), 41.26, 1e-9);
    EXPECT_EQ(json["health"], 70);
    EXPECT_EQ(json["stars"], 2);
    EXPECT_EQ(json["coins"], 600);
    EXPECT_EQ(json["deaths"], 2);
    EXPECT_EQ(json["revives"], 1);
    EXPECT_EQ(json["powers"], 4);
    EXPECT_EQ(json["progress"], 5);
    EXPECT_EQ(json["target"], 6);
    EXPECT_EQ(json["reason"], report.reason);
}

TEST(CampaignTable, ShowsEachMissionAndTheTotals) {
    MissionReport won;
    won.level = 1;
    won.won = true;
    won.seconds = 30;
    won.wallSeconds = 0.05;
    won.coins = 200;
    won.stars = 3;
    MissionReport lost;
    lost.level = 2;
    lost.seconds = 90;
    lost.wallSeconds = 0.25;
    lost.deaths = 4;
    lost.revives = 3;
    lost.reason = "no revive left after 4 deaths";
    const std::string table = CampaignSummary({won, lost});
    EXPECT_NE(table.find("won"), std::string::npos);
    EXPECT_NE(table.find("no revive left after 4 deaths"), std::string::npos);
    // Totals over both reports: 30 + 90 = 120 s of play, 0.05 + 0.25 = 0.3 s of real time, and 120
    // / 0.3 = 400. Deaths, revives and coins each come from just one of the two.
    EXPECT_NE(table.find("won 1 of 2 missions; 4 deaths, 3 revives, 200 coins; "
                         "120 s of play in 0.3 s (400x real time)"),
              std::string::npos)
        << table;
}

}  // namespace
}  // namespace ms
