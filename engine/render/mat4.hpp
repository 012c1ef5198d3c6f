#pragma once
// A column-major 4x4 matrix, as OpenGL takes it.
#include <array>

#include "engine/core/math.hpp"

namespace ms {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;  // with the perspective divide
    static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
};

}  // namespace ms
