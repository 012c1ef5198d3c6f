// The coarse picture of solid blocks that lets the mesh pass skip models
// hidden behind them: it must never hide anything that shows.
#include <gtest/gtest.h>

#include "engine/render/occluder_boxes.hpp"
#include "engine/render/occlusion_grid.hpp"

namespace ms {
namespace {

class ModelOcclusion : public ::testing::Test {
protected:
    void SetUp() override {
        camera_.fieldOfView = 60;
        projection_ = ProjectionMatrix(camera_, 16.0f / 9);
        // Eye at the origin looking along +Z: the view matrix only mirrors z.
        Mat4 view;
        view.at(2, 2) = -1;
        viewProjection_ = projection_ * view;
        grid_.Begin(viewProjection_, 16.0f / 9);
    }

    // A wall 10 x 10 metres, 1 thick, its front at z = `front`, centred on x = `x`.
    void AddWall(float front, float x = 0) {
        Mat4 world;
        world.at(0, 3) = x;
        world.at(2, 3) = front;
        grid_.AddBox(viewProjection_ * world, {{-5, -5, 0}, {5, 5, 1}});
    }

    Camera camera_;
    Mat4 projection_, viewProjection_;
    OcclusionGrid grid_;
};

TEST_F(ModelOcclusion, OnlyWhatLiesWhollyBehindABlockIsHidden) {
    EXPECT_FALSE(grid_.Hidden({0, 0, 20}, 1));  // nothing added yet
    AddWall(10);
    struct Case {
        const char* what;
        Vec3 centre;
        float radius;
        bool hidden;
    };
    for (const Case& c : {Case{"right behind", {0, 0, 20}, 1, true}, Case{"in front", {0, 0, 5}, 1, false},
                          Case{"reaching into the wall", {0, 0, 11.5f}, 1, false},
                          Case{"peeking past its edge", {4.5f, 0, 12}, 1, false},
                          Case{"beside it, far away", {60, 0, 40}, 1, false},
                          Case{"wider than its outline", {0, 0, 30}, 16, false}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(grid_.Hidden(c.centre, c.radius), c.hidden);
    }
}

TEST_F(ModelOcclusion, AGapBetweenTwoBlocksHidesNothingBehindIt) {
    AddWall(10, -5.3f);
    AddWall(10, 5.3f);  // a 0.6 m slit at x = 0
    EXPECT_FALSE(grid_.Hidden({0, 0, 40}, 0.2f));
    EXPECT_TRUE(grid_.Hidden({-5, 0, 40}, 0.2f));
}

TEST_F(ModelOcclusion, ABlockReachingBehindTheEyeHidesNothing) {
    AddWall(-0.5f);
    EXPECT_TRUE(grid_.empty());
    EXPECT_FALSE(grid_.Hidden({0, 0, 20}, 1));
}

}  // namespace
}  // namespace ms
