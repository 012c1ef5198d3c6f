#pragma once
// The part of an image that its fill amount shows, as triangles in the
// image's own unit square (u to the right, v downward, both 0..1):
// Horizontal fills from the left, Vertical from the bottom, Radial360
// clockwise from the top around the centre.
#include <vector>

#include "engine/ui/image.hpp"

namespace ms {

struct FillPoint {
    float u, v;
};

// Three points per triangle; nothing for an amount of 0 or less.
std::vector<FillPoint> FillTriangles(FillMethod method, float amount);
// The same into `out` (emptied first), reusing its storage.
void FillTriangles(FillMethod method, float amount, std::vector<FillPoint>& out);

}  // namespace ms
