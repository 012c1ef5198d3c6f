#pragma once
// Camera projection: view and projection matrices, and screen points to rays.
// Screen coordinates are pixels with (0, 0) at the top-left corner.
#include <array>

#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"

namespace ms {

// Column-major 4x4 matrix, as OpenGL takes it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;  // with the perspective divide
    static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

Mat4 ViewMatrix(const Camera& camera);
Mat4 ProjectionMatrix(const Camera& camera, float aspect);
// The ray from the camera through a pixel of a screen of the given size.
Ray ScreenPointToRay(const Camera& camera, float px, float py, float screenWidth, float screenHeight);
// Where a world point lands on the screen (pixels); z > 0 when it is in front of the camera.
Vec3 WorldToScreenPoint(const Camera& camera, Vec3 world, float screenWidth, float screenHeight);

}  // namespace ms
