#pragma once
// A whole rounded rectangle or circle of the 2D layer cut in two: the inside,
// where the shape's shader gives the flat colour anyway, and the edge around
// it, which still needs the shader's smoothing. Drawn flat, the inside costs
// software rendering a fraction of the shader per pixel, and an opaque one
// hides the scene under it. Both are triangles in the shape's unit square
// (as image_fill.hpp), sharing their borders exactly, so every pixel is drawn once.
#include <vector>

#include "engine/render/image_fill.hpp"

namespace ms {

struct ShapeSplit {
    std::vector<FillPoint> inside, edge;
};

// The corner radius of a rounded shape, in pixels: a third of its shorter side, less on large panels.
float RoundedRadius(float width, float height);

// For a `width` x `height` pixel shape; false (and `out` left empty) when it
// is too small to be worth cutting.
bool SplitRounded(float width, float height, ShapeSplit& out);
bool SplitCircle(float width, float height, ShapeSplit& out);

}  // namespace ms
