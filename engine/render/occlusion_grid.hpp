#pragma once
// A coarse, conservative depth picture of the big solid blocks in view, so
// models entirely behind them can be skipped before they cost any drawing.
// A cell takes a block's depth only when the block's outline covers the
// whole cell, and the block counts at its farthest corner: a model is hidden
// only when every cell its bounds could touch lies in front of all of it.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/camera_math.hpp"

namespace ms {

struct SolidBox;

class OcclusionGrid {
public:
    static constexpr int kColumns = 160;

    // Starts an empty picture for a view (its aspect sets the rows).
    void Begin(const Mat4& viewProjection, float aspect);
    // A solid box of a model drawn with `clip` (view-projection x world).
    void AddBox(const Mat4& clip, const SolidBox& box);
    // True when the world sphere is certainly behind the blocks added so far.
    bool Hidden(Vec3 centre, float radius) const;
    bool empty() const { return empty_; }

private:
    struct Point {
        float x, y, depth;  // grid cells, and clip w
    };
    bool Project(const Mat4& clip, Vec3 p, Point& out) const;

    Mat4 viewProjection_;
    int rows_ = 1;
    bool empty_ = true;
    std::vector<float> depth_;  // farthest depth of a block covering the cell, or infinity
};

}  // namespace ms
