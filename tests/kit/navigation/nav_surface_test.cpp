// The area a level's mesh covers: that of the objects below its root, widened
// by the margin, wherever the root and its bare groups stand.
#include <gtest/gtest.h>

#include "tests/kit/navigation/nav_fixture.hpp"

namespace ms::nav_test {
namespace {

TEST(NavSurface, CoversItsObjectsAndMarginNotWhereTheRootAndItsBareGroupsStand) {
    NavLevel l;
    // The ground reaches far past the district, which lies in one corner of it.
    l.ground->transform().localScale = {400, 1, 400};
    l.level->transform().SetPosition({-150, 0, -150});
    GameObject& group = l.t.game().CreateObject("Buildings", &l.level->transform());
    group.transform().SetPosition({0, 0, 0});
    MakeBox(l.t.game(), "Building", {60, 10, 40}, {10, 20, 10}, &group.transform());
    l.Agent({80, 0, 70});
    l.surface().margin = 5;
    l.SwitchOn();
    ASSERT_TRUE(l.surface().HasMesh());
    const NavBounds& b = l.surface().mesh().bounds();
    EXPECT_NEAR(b.min.x, 50, 1);
    EXPECT_NEAR(b.max.x, 85, 1);
    EXPECT_NEAR(b.min.z, 30, 1);
    EXPECT_NEAR(b.max.z, 75, 1);
}

TEST(NavSurface, AnEmptyLevelCoversTheMarginRoundItsRoot) {
    NavLevel l;
    l.level->transform().SetPosition({10, 0, -10});
    l.surface().margin = 8;
    l.SwitchOn();
    ASSERT_TRUE(l.surface().HasMesh());
    const NavBounds& b = l.surface().mesh().bounds();
    EXPECT_NEAR(b.min.x, 2, 1);
    EXPECT_NEAR(b.max.x, 18, 1);
    EXPECT_NEAR(b.min.z, -18, 1);
    EXPECT_NEAR(b.max.z, -2, 1);
}

}  // namespace
}  // namespace ms::nav_test
