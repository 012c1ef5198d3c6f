#include "engine/render/shape_split.hpp"

#include <algorithm>
#include <cmath>

namespace ms {

namespace {

// Smaller shapes are drawn whole: their edge is most of them.
constexpr float kSmallest = 16;

void Rect(std::vector<FillPoint>& out, float u0, float v0, float u1, float v1) {
    out.insert(out.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

}  // namespace

float RoundedRadius(float width, float height) {
    return std::min(0.33f * std::min(width, height), 0.06f * std::max(width, height) + 12);
}

bool SplitRounded(float width, float height, ShapeSplit& out) {
    out.inside.clear();
    out.edge.clear();
    if (std::min(width, height) < kSmallest) return false;
    const float radius = RoundedRadius(width, height);
    // The shader smooths the outline over 0.75 pixels either side; these keep
    // the flat part a pixel or more clear of that, whatever its rounding.
    const float corner = radius + 1, side = 2;
    if (width - 2 * corner < 2 || height - 2 * corner < 2) return false;
    const float cu = corner / width, cv = corner / height, su = side / width, sv = side / height;
    // Inside: a middle column the full height less the sides, and the two
    // pieces beside it between the corners.
    Rect(out.inside, cu, sv, 1 - cu, 1 - sv);
    Rect(out.inside, su, cv, cu, 1 - cv);
    Rect(out.inside, 1 - cu, cv, 1 - su, 1 - cv);
    // Edge: the four corners and the four thin sides between them.
    Rect(out.edge, 0, 0, cu, cv);
    Rect(out.edge, 1 - cu, 0, 1, cv);
    Rect(out.edge, 0, 1 - cv, cu, 1);
    Rect(out.edge, 1 - cu, 1 - cv, 1, 1);
    Rect(out.edge, cu, 0, 1 - cu, sv);
    Rect(out.edge, cu, 1 - sv, 1 - cu, 1);
    Rect(out.edge, 0, cv, su, 1 - cv);
    Rect(out.edge, 1 - su, cv, 1, 1 - cv);
    return true;
}

bool SplitCircle(float width, float height, ShapeSplit& out) {
    out.inside.clear();
    out.edge.clear();
    const float smaller = std::min(width, height);
    if (smaller < kSmallest) return false;
    // In the square's own units from its centre (-1..1) the circle shader
    // smooths its outline over at most 2 / width + 2 / height within the
    // unit circle; the inside is an octagon well clear of that.
    const float reach = 1 - 6 / smaller;
    const float c = reach * std::cos(0.3926991f), s = reach * std::sin(0.3926991f);  // at 22.5 degrees
    auto at = [](float x, float y) { return FillPoint{0.5f + 0.5f * x, 0.5f + 0.5f * y}; };
    // The octagon's corners, a quarter turn of them in each quadrant.
    const FillPoint octagon[8] = {at(c, s), at(s, c), at(-s, c), at(-c, s), at(-c, -s), at(-s, -c), at(s, -c), at(c, -s)};
    const FillPoint middle = at(0, 0);
    for (int i = 0; i < 8; ++i) out.inside.insert(out.inside.end(), {middle, octagon[i], octagon[(i + 1) % 8]});
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            // The corner beyond the octagon's slanted side, as a fan from the square's corner.
            const FillPoint corner = at(sx, sy), a = at(sx * c, sy * s), b = at(sx, sy * s), d = at(sx * s, sy),
                            e = at(sx * s, sy * c);
            out.edge.insert(out.edge.end(), {corner, d, e, corner, e, a, corner, a, b});
        }
    }
    // The four sides beyond the octagon's straight ones.
    Rect(out.edge, 0.5f + 0.5f * c, 0.5f - 0.5f * s, 1, 0.5f + 0.5f * s);
    Rect(out.edge, 0, 0.5f - 0.5f * s, 0.5f - 0.5f * c, 0.5f + 0.5f * s);
    Rect(out.edge, 0.5f - 0.5f * s, 0.5f + 0.5f * c, 0.5f + 0.5f * s, 1);
    Rect(out.edge, 0.5f - 0.5f * s, 0, 0.5f + 0.5f * s, 0.5f - 0.5f * c);
    return true;
}

}  // namespace ms
