// The navigation mesh: built from the level's boxes when the level switches
// on; paths go around buildings; bad input leaves agents standing with one line.
#include <gtest/gtest.h>

#include "tests/kit/navigation/nav_fixture.hpp"

namespace ms::nav_test {
namespace {

TEST(NavMesh, PathsGoAroundABuildingAndNotThroughIt) {
    NavLevel l;
    l.Building(0, 0);
    l.SwitchOn();
    ASSERT_TRUE(l.surface().HasMesh());
    std::vector<Vec3> corners;
    ASSERT_EQ(l.surface().mesh().FindPath({0, 0, -15}, {0, 0, 15}, corners), NavPathStatus::Ok);
    ASSERT_GE(corners.size(), 3u);  // a straight line would go through the building
    EXPECT_NEAR(corners.front().z, -15, 0.3);
    EXPECT_NEAR(corners.back().z, 15, 0.3);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(CrossesBox(corners[i - 1], corners[i], {0, 0, 0}, {5, 0, 5}));
        EXPECT_NEAR(corners[i].y, 0, 0.25);
    }
}

}  // namespace
}  // namespace ms::nav_test
