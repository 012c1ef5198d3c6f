// The geometry behind UI drawing: UTF-8 decoding and image fill shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/image_fill.hpp"
#include "engine/render/utf8.hpp"

namespace ms {
namespace {

TEST(Utf8, DecodesTextAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string points;
    };
    for (const Case& c : {
             Case{"Mech", U"Mech"},
             Case{"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
             Case{"\xE2\x9C\x93", U"\u2713"},
             Case{"\xF0\x9F\x98\x80", U"\U0001F600"},
             Case{"a\xFFz", U"a\uFFFDz"},              // not a lead byte
             Case{"\xC3", U"\uFFFD"},                  // cut short
             Case{"\xC0\xAF", U"\uFFFD\uFFFD"},        // overlong '/'
             Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
         }) {
        EXPECT_EQ(DecodeUtf8(c.text), c.points) << c.text;
    }
}

double Area(const std::vector<FillPoint>& triangles) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const FillPoint &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
        area += std::fabs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v)) / 2;
    }
    return area;
}

TEST(ImageFill, BarsCoverTheFilledShareOfTheImage) {
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical})
        for (float amount : {0.0f, 0.1f, 0.4f, 0.5f, 0.9f, 1.0f, 1.5f, -1.0f})
            EXPECT_NEAR(Area(FillTriangles(method, amount)), std::clamp(amount, 0.0f, 1.0f), 1e-5)
                << "method " << int(method) << " amount " << amount;
}

TEST(ImageFill, ARadialFillSweepsItsShareOfTheFullTurn) {
    for (float amount : {0.1f, 0.3f, 0.6f, 0.95f}) {
        const auto triangles = FillTriangles(FillMethod::Radial360, amount);
        ASSERT_FALSE(triangles.empty());
        const FillPoint end = triangles.back();  // the sweep's last edge point
        float angle = std::atan2(end.u - 0.5f, 0.5f - end.v);  // clockwise from straight up
        if (angle < 0) angle += 2 * kPi;
        EXPECT_NEAR(angle, amount * 2 * kPi, 1e-4) << amount;
    }
    // Every eighth of a turn ends on a corner or an edge's middle, where angle and area agree.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.875f})
        EXPECT_NEAR(Area(FillTriangles(FillMethod::Radial360, amount)), amount, 1e-5) << amount;
}

TEST(ImageFill, StartsWhereEachMethodBegins) {
    auto bounds = [](const std::vector<FillPoint>& t) {
        FillPoint lo{1, 1}, hi{0, 0};
        for (const FillPoint& p : t) {
            lo = {std::min(lo.u, p.u), std::min(lo.v, p.v)};
            hi = {std::max(hi.u, p.u), std::max(hi.v, p.v)};
        }
        return std::pair{lo, hi};
    };
    auto [hLo, hHi] = bounds(FillTriangles(FillMethod::Horizontal, 0.3f));  // from the left
    EXPECT_FLOAT_EQ(hLo.u, 0);
    EXPECT_FLOAT_EQ(hHi.u, 0.3f);
    auto [vLo, vHi] = bounds(FillTriangles(FillMethod::Vertical, 0.3f));  // from the bottom (v grows down)
    EXPECT_FLOAT_EQ(vLo.v, 0.7f);
    EXPECT_FLOAT_EQ(vHi.v, 1);
    auto [rLo, rHi] = bounds(FillTriangles(FillMethod::Radial360, 0.25f));  // clockwise from the top
    EXPECT_FLOAT_EQ(rLo.u, 0.5f);
    EXPECT_NEAR(rHi.v, 0.5f, 1e-6);
}

}  // namespace
}  // namespace ms
