// Rounded shapes and circles cut into a flat inside and a shaded edge: the
// two tile the shape once over, and the inside lies wholly where the shape's
// shader gives the flat colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/shape_split.hpp"

namespace ms {
namespace {

// Whether p lies inside the triangle abc (either winding), borders excluded.
bool Within(FillPoint p, FillPoint a, FillPoint b, FillPoint c) {
    auto side = [&](FillPoint s, FillPoint e) { return (e.u - s.u) * (p.v - s.v) - (e.v - s.v) * (p.u - s.u); };
    const float x = side(a, b), y = side(b, c), z = side(c, a);
    return (x > 0 && y > 0 && z > 0) || (x < 0 && y < 0 && z < 0);
}

int Containing(FillPoint p, const std::vector<FillPoint>& triangles) {
    int count = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        count += Within(p, triangles[i], triangles[i + 1], triangles[i + 2]) ? 1 : 0;
    return count;
}

// The rounded shader's signed distance to the outline, in pixels, at a point of the unit square.
float RoundedDistance(FillPoint p, float width, float height) {
    const float r = std::min(0.33f * std::min(width, height), 0.06f * std::max(width, height) + 12);
    const float qx = std::fabs((p.u - 0.5f) * width) - (width / 2 - r);
    const float qy = std::fabs((p.v - 0.5f) * height) - (height / 2 - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// The circle shader's distance from the centre (1 on the outline) and the width it smooths over at most.
float CircleDistance(FillPoint p) { return std::hypot(p.u * 2 - 1, p.v * 2 - 1); }

struct Size {
    float width, height;
};

const Size kSizes[] = {{16, 16}, {24, 60}, {100, 100}, {640, 100}, {200, 200}, {37.5f, 301.25f}};

void ExpectTiling(const ShapeSplit& split, Size size) {
    // Points off every border (an odd step against the shapes' corners): each lies in exactly one triangle.
    for (int i = 0; i < 61; ++i) {
        for (int j = 0; j < 59; ++j) {
            const FillPoint p{(static_cast<float>(i) + 0.5137f) / 61, (static_cast<float>(j) + 0.4791f) / 59};
            ASSERT_EQ(Containing(p, split.inside) + Containing(p, split.edge), 1)
                << size.width << "x" << size.height << " at " << p.u << "," << p.v;
        }
    }
}

TEST(ShapeSplit, ARoundedShapeTilesOnceAndItsInsideIsWhereTheShaderIsFlat) {
    for (const Size size : kSizes) {
        ShapeSplit split;
        ASSERT_TRUE(SplitRounded(size.width, size.height, split)) << size.width << "x" << size.height;
        ExpectTiling(split, size);
        // The pieces are convex and so is the distance: their corners bound it.
        for (const FillPoint& p : split.inside)
            EXPECT_LE(RoundedDistance(p, size.width, size.height), -0.75f - 0.5f) << size.width << "x" << size.height;
        // The inside is most of a large shape.
        if (size.width >= 100 && size.height >= 100) {
            int inside = 0;
            for (int i = 0; i < 50; ++i)
                for (int j = 0; j < 50; ++j)
                    inside += Containing({(i + 0.5f) / 50, (j + 0.5f) / 50}, split.inside);
            EXPECT_GT(inside, 50 * 50 * 3 / 4) << size.width << "x" << size.height;
        }
    }
}

TEST(ShapeSplit, ACircleTilesOnceAndItsInsideIsWhereTheShaderIsFlat) {
    for (const Size size : kSizes) {
        ShapeSplit split;
        ASSERT_TRUE(SplitCircle(size.width, size.height, split)) << size.width << "x" << size.height;
        ExpectTiling(split, size);
        // The shader's smoothing reaches in from the outline by fwidth, at most 2 / width + 2 / height.
        const float flatUpTo = 1 - 2 / size.width - 2 / size.height;
        for (const FillPoint& p : split.inside)
            EXPECT_LT(CircleDistance(p), flatUpTo - 0.5f / std::min(size.width, size.height))
                << size.width << "x" << size.height;
    }
}

TEST(ShapeSplit, SmallShapesAreLeftWhole) {
    for (const Size size : {Size{15, 200}, Size{200, 15}, Size{8, 8}}) {
        ShapeSplit split;
        split.inside.push_back({0, 0});
        EXPECT_FALSE(SplitRounded(size.width, size.height, split));
        EXPECT_TRUE(split.inside.empty() && split.edge.empty());
        EXPECT_FALSE(SplitCircle(size.width, size.height, split));
        EXPECT_TRUE(split.inside.empty() && split.edge.empty());
    }
}

}  // namespace
}  // namespace ms
