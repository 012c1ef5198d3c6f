#include "engine/render/image_fill.hpp"

#include <algorithm>
#include <cmath>

namespace ms {

namespace {

void Rect(std::vector<FillPoint>& out, float u0, float v0, float u1, float v1) {
    out.insert(out.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

// Where the ray from the centre at `angle` (radians clockwise from straight up) leaves the square.
FillPoint Edge(float angle) {
    const float du = std::sin(angle), dv = -std::cos(angle);
    const float t = 0.5f / std::max(std::fabs(du), std::fabs(dv));
    return {0.5f + du * t, 0.5f + dv * t};
}

}  // namespace

std::vector<FillPoint> FillTriangles(FillMethod method, float amount) {
    std::vector<FillPoint> out;
    FillTriangles(method, amount, out);
    return out;
}

void FillTriangles(FillMethod method, float amount, std::vector<FillPoint>& out) {
    out.clear();
    if (!(amount > 0)) return;  // also NaN
    amount = std::min(amount, 1.0f);
    if (amount >= 1) {
        Rect(out, 0, 0, 1, 1);
        return;
    }
    switch (method) {
        case FillMethod::Horizontal:
            Rect(out, 0, 0, amount, 1);
            break;
        case FillMethod::Vertical:
            Rect(out, 0, 1 - amount, 1, 1);
            break;
        case FillMethod::Radial360: {
            // Stops at each corner passed, so every triangle has its outer edge on one side of the square.
            const float end = amount * 2 * kPi;
            float angles[6] = {0};
            std::size_t count = 1;
            for (int corner = 0; corner < 4; ++corner) {
                const float a = (0.25f + 0.5f * static_cast<float>(corner)) * kPi;
                if (a < end) angles[count++] = a;
            }
            angles[count++] = end;
            for (std::size_t i = 0; i + 1 < count; ++i)
                out.insert(out.end(), {{0.5f, 0.5f}, Edge(angles[i]), Edge(angles[i + 1])});
            break;
        }
    }
}

}  // namespace ms
