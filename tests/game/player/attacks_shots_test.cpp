// Plain shots: an unrotated copy of the form's shot at each of its points, each
// with the shot sound, removed after 4 s; no charge, no cool-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/player/attacks_fixture.hpp"

namespace ms::attacks_test {
namespace {

struct ShotRow {
    const char* operation;
    std::vector<int> points;
};

// GoogleTest finds this by argument type and prints the operation's name when a row fails.
void PrintTo(const ShotRow& row, std::ostream* os) { *os << row.operation; }

class PlainShots : public ::testing::TestWithParam<ShotRow> {};

TEST_P(PlainShots, SpawnOneUnrotatedShotPerPointWithTheShotSoundForFourSeconds) {
    const ShotRow& row = GetParam();
    ArenaTest a;
    a.t.Call("/Attacks", std::string("Attacks.") + row.operation);
    a.t.Call("/Attacks", std::string("Attacks.") + row.operation);  // no cool-down
    std::vector<GameObject*> shots = a.Copies("Shot");
    // Two calls double every count: points {18, 19} give four shots, and the single point {22}
    // gives two.
    ASSERT_EQ(shots.size(), 2 * row.points.size());
    for (int x : row.points)
        EXPECT_EQ(std::count_if(shots.begin(), shots.end(),
                                [&](GameObject* s) {
                                    // The point itself is turned x degrees, so an identity
                                    // rotation shows that the shot did not take over the point's
                                    // turn.
                                    return s->transform().position() == PointPosition(x) &&
                                           s->transform().rotation() == Quat::Identity();
                                }),
                  2)
            << x;
    // The Fire source does not play on awake, so its total starts at 0 and two points called twice
    // make 4.
    EXPECT_EQ(a.t.GetField("/Sounds/Fire", "AudioSource.timesPlayed").AsNumber(), 2.0 * row.points.size());
    // The checks fall at 3.95 s and 4.05 s, either side of the 4 s removal.
    a.t.Wait(3.95);
    EXPECT_EQ(a.Copies("Shot").size(), 2 * row.points.size());
    a.t.Wait(0.1);
    EXPECT_TRUE(a.Copies("Shot").empty());
}

// The operation becomes part of the test's name, so each must be unique and a valid identifier
// piece.
INSTANTIATE_TEST_SUITE_P(Table, PlainShots,
                         ::testing::Values(ShotRow{"Robot_shoot", {18, 19}}, ShotRow{"Drone_shoot", {23, 24}},
                                           ShotRow{"Heli_shoot", {25, 26}}, ShotRow{"UFO_shoot", {27, 28}},
                                           ShotRow{"Dino_shoot", {20, 21}}, ShotRow{"Dino_shoot2", {22}}),
                         [](const auto& info) { return std::string(info.param.operation); });

}  // namespace
}  // namespace ms::attacks_test
