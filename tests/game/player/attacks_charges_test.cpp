// The shared charges: set at mission start, shown on the HUD, spent without a
// floor, and their buttons hidden at 0, which is what keeps them from going below.
#include <gtest/gtest.h>

#include "tests/game/player/attacks_fixture.hpp"

namespace ms::attacks_test {
namespace {

TEST(AttacksCharges, MissionStartSetsTheChargesAndTheHudShowsThem) {
    ArenaContent content;
    TestGame t{content.path()};
    // Left over from an earlier mission of the same run.
    for (const char* counter : {"count", "Power_Count", "count_TAnk", "UFO_Power_Count", "JET_Power_Count",
                                "Bike_Power_Count"})
        t.SetShared(std::string("Attacks.") + counter, -1);
    t.Scene("Arena");
    struct Row {
        const char* counter;
        const char* text;
        int start;
    };
    for (const Row& row : {Row{"count", "/HUD/counts", 3}, Row{"Power_Count", "/HUD/Power_Counts", 1},
                           Row{"count_TAnk", "/HUD/count_TAnks", 3}, Row{"UFO_Power_Count", "/HUD/UFO_Power_Counts", 3},
                           Row{"JET_Power_Count", "/HUD/JET_Power_Counts", 3},
                           Row{"Bike_Power_Count", "/HUD/Bike_Power_Counts", 3}}) {
        EXPECT_EQ(t.GetShared(std::string("Attacks.") + row.counter).AsNumber(), row.start) << row.counter;
        EXPECT_EQ(t.Text(row.text), std::to_string(row.start)) << row.text;
    }
    EXPECT_FALSE(t.GetField("/Sounds/Special", "AudioSource.isPlaying").AsBool());
    EXPECT_FALSE(t.GetField("/Sounds/Power", "AudioSource.isPlaying").AsBool());
}

TEST(AttacksCharges, ThreeRobotSpecialAttacksUseUpTheCountAndHideButton2) {
    ArenaTest a;
    for (int left = 2; left >= 1; --left) {
        a.t.Press("/HUD/Button2");
        EXPECT_EQ(a.Shared("count"), left);
        EXPECT_EQ(a.t.Text("/HUD/counts"), std::to_string(left));
        EXPECT_TRUE(a.t.Active("/HUD/Button2"));
        a.t.Wait(5.7);  // its cool-down
    }
    a.t.Press("/HUD/Button2");
    EXPECT_EQ(a.Shared("count"), 0);
    EXPECT_EQ(a.t.Text("/HUD/counts"), "0");
    EXPECT_FALSE(a.t.Active("/HUD/Button2"));
    a.t.Wait(0.7);
    EXPECT_EQ(a.Copies("Missile").size(), 2u);  // the last attack still fires

    // Pressing the hidden button does nothing; a direct call still spends, with no floor.
    a.t.Wait(5.1);
    a.t.Press("/HUD/Button2");
    EXPECT_EQ(a.Shared("count"), 0);
    a.t.Call("/Attacks", "Attacks.specialattack");
    EXPECT_EQ(a.Shared("count"), -1);
    a.t.Frames(1);
    EXPECT_EQ(a.t.Text("/HUD/counts"), "-1");
    EXPECT_TRUE(a.t.Active("/HUD/Button2"));  // hidden at 0 only: a non-zero charge shows it
}

TEST(AttacksCharges, EachChargeButtonIsHiddenTheFrameAfterItsChargeReachesZeroAndShownAgainWithOne) {
    struct Row {
        const char* counter;
        const char* button;
    };
    const Row rows[] = {{"count", "/HUD/Button2"},          {"Power_Count", "/HUD/Button"},
                        {"count_TAnk", "/HUD/CarRocket"},   {"UFO_Power_Count", "/HUD/UfoRocket"},
                        {"JET_Power_Count", "/HUD/JetRocket"}, {"Bike_Power_Count", "/HUD/BikeRocket"}};
    ArenaTest a;
    for (const Row& row : rows) {
        a.t.SetShared(std::string("Attacks.") + row.counter, 0);
        EXPECT_TRUE(a.t.Active(row.button)) << row.button;  // until the next frame
        a.t.Frames(1);
        for (const Row& other : rows) EXPECT_EQ(a.t.Active(other.button), &other != &row) << row.counter << " " << other.button;
        a.t.SetShared(std::string("Attacks.") + row.counter, 1);  // a power pickup
        a.t.Frames(1);
        EXPECT_TRUE(a.t.Active(row.button)) << row.button;
    }
}

}  // namespace
}  // namespace ms::attacks_test
