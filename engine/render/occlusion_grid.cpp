/*
 * Draws the outlines of solid boxes into a small grid of depths and tests bounding spheres against
 * it. Begin fixes the view and sizes the grid, so it has to run before AddBox, which writes into
 * depth_. AddBox and Hidden both go through Project, so their depths are clip w and compare
 * directly. Both round towards showing a model: AddBox shrinks a blocker to whole cells, while
 * Hidden grows the sphere to a cube and then to the cells around its outline.
 */
#include "engine/render/occlusion_grid.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/occluder_boxes.hpp"

namespace ms {

namespace {

constexpr float kNearest = 1e-3f;  // clip w below which a point counts as behind the eye
constexpr float kFar = std::numeric_limits<float>::infinity();

struct Vec2 {
    float x, y;
};

// Twice the signed area of the triangle o, a, b: above zero for a left turn, zero when the three
// lie in line. (0,0), (1,0), (0,1) gives 1.
float Turn(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Counter-clockwise convex hull (monotone chain); fewer than three points for a flat outline.
std::vector<Vec2> Hull(std::array<Vec2, 8> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(16);
    std::size_t k = 0;
    for (const Vec2& p : points) {
        while (k >= 2 && Turn(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The upper chain runs back from the last point but one, and `lower` stops it from popping the
    // finished lower chain. It ends on the starting point again, so the resize below drops one.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

void OcclusionGrid::Begin(const Mat4& viewProjection, float aspect) {
    viewProjection_ = viewProjection;
    // An aspect of 2 gives 80 rows, which keeps cells about square on screen. The clamp holds a
    // tiny aspect to 640 rows.
    rows_ = std::clamp(static_cast<int>(std::lround(kColumns / std::max(aspect, 1e-3f))), 1, kColumns * 4);
    depth_.assign(static_cast<std::size_t>(kColumns) * static_cast<std::size_t>(rows_), kFar);
    empty_ = true;
}

bool OcclusionGrid::Project(const Mat4& clip, Vec3 p, Point& out) const {
    const float x = clip.at(0, 0) * p.x + clip.at(0, 1) * p.y + clip.at(0, 2) * p.z + clip.at(0, 3);
    const float y = clip.at(1, 0) * p.x + clip.at(1, 1) * p.y + clip.at(1, 2) * p.z + clip.at(1, 3);
    const float w = clip.at(3, 0) * p.x + clip.at(3, 1) * p.y + clip.at(3, 2) * p.z + clip.at(3, 3);
    // The negated comparison also rejects a NaN w.
    if (!(w > kNearest)) return false;
    out = {(x / w * 0.5f + 0.5f) * kColumns, (y / w * 0.5f + 0.5f) * static_cast<float>(rows_), w};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

void OcclusionGrid::AddBox(const Mat4& clip, const SolidBox& box) {
    std::array<Vec2, 8> outline;
    float farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
        Point q;
        if (!Project(clip, p, q)) return;  // reaches behind the eye: no use as a blocker
        outline[static_cast<std::size_t>(corner)] = {q.x, q.y};
        farthest = std::max(farthest, q.depth);
    }
    const std::vector<Vec2> hull = Hull(outline);
    if (hull.size() < 3) return;
    float minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
    for (const Vec2& p : hull) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Cells whose four corners are all inside the outline: on each grid line
    // the outline spans one interval, and a cell needs both of its lines'.
    const int y0 = std::max(0, static_cast<int>(std::ceil(minY)));
    const int y1 = std::min(rows_, static_cast<int>(std::floor(maxY)));
    if (y0 >= y1) return;
    auto span = [&](float y, float& left, float& right) {
        left = kFar;
        right = -kFar;
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
            // An edge counts when it crosses the line or starts on it. One that comes up from
            // below and ends on it is skipped, because the next edge starts there.
            if ((a.y > y) == (b.y > y) && a.y != y) continue;
            const float x = a.y == b.y ? a.x : a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
            left = std::min(left, a.y == b.y ? std::min(a.x, b.x) : x);
            right = std::max(right, a.y == b.y ? std::max(a.x, b.x) : x);
        }
    };
    float lowLeft = 0, lowRight = 0;
    span(static_cast<float>(y0), lowLeft, lowRight);
    for (int y = y0; y < y1; ++y) {
        float highLeft = 0, highRight = 0;
        span(static_cast<float>(y + 1), highLeft, highRight);
        // Left ends of 3.2 and 4.6 with right ends of 9.7 and 8.1 give cells 5 to 7. The outline
        // is convex, so four corners inside put the whole cell inside.
        const int x0 = std::max(0, static_cast<int>(std::ceil(std::max(lowLeft, highLeft))));
        const int x1 = std::min(kColumns, static_cast<int>(std::floor(std::min(lowRight, highRight))));
        float* row = &depth_[static_cast<std::size_t>(y) * kColumns];
        for (int x = x0; x < x1; ++x) {
            // The nearer block wins, as one block in front is enough to hide what lies behind a
            // cell.
            row[x] = std::min(row[x], farthest);
            empty_ = false;
        }
        lowLeft = highLeft;
        lowRight = highRight;
    }
}

bool OcclusionGrid::Hidden(Vec3 centre, float radius) const {
    if (empty_) return false;
    float minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar, nearest = kFar;
    for (int corner = 0; corner < 8; ++corner) {
        // The corners of the cube around the sphere. Clip w is linear in position, so its smallest
        // value over the cube is found at a corner.
        const Vec3 p = centre + Vec3{corner & 1 ? radius : -radius, corner & 2 ? radius : -radius,
                                     corner & 4 ? radius : -radius};
        Point q;
        if (!Project(viewProjection_, p, q)) return false;
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        maxX = std::max(maxX, q.x);
        maxY = std::max(maxY, q.y);
        nearest = std::min(nearest, q.depth);
    }
    // Every cell the outline touches, within the grid (beyond it lies outside the view).
    const int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(kColumns, static_cast<int>(std::floor(maxX)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(rows_, static_cast<int>(std::floor(maxY)) + 1);
    if (x0 >= x1 || y0 >= y1) return false;
    // An uncovered cell holds infinity, which is not below `nearest`, so a single one keeps the
    // model visible.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!(depth_[static_cast<std::size_t>(y) * kColumns + static_cast<std::size_t>(x)] < nearest)) return false;
    return true;
}

}  // namespace ms
