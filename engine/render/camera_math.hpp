#pragma once
// Camera projection: view and projection matrices, and screen points to rays.
// Screen coordinates are pixels with (0, 0) at the top-left corner.
#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mat4.hpp"

namespace ms {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

// The camera's own matrices, or those set on it (Camera::SetMatrices).
Mat4 ViewMatrix(const Camera& camera);
Mat4 ProjectionMatrix(const Camera& camera, float aspect);
// The view of a camera placed by its transform, and its perspective, ignoring matrices set on it.
Mat4 TransformViewMatrix(const Camera& camera);
Mat4 PerspectiveMatrix(const Camera& camera, float aspect);
// Whether any of a sphere lies inside the view volume of a view-projection matrix.
bool SphereInView(const Mat4& viewProjection, Vec3 centre, float radius);
// The inverse of a matrix; the identity for one that has none.
Mat4 Inverse(const Mat4& m);
// The mirror image through the plane n.x + d = 0 (n of unit length).
Mat4 ReflectionMatrix(Vec3 n, float d);
// `projection` with its near plane moved onto the plane (n, d), given in the
// camera's eye space (the side n points to is kept).
Mat4 ObliqueProjection(const Mat4& projection, Vec3 n, float d);
// The ray from the camera through a pixel of a screen of the given size.
Ray ScreenPointToRay(const Camera& camera, float px, float py, float screenWidth, float screenHeight);
// Where a world point lands on the screen (pixels); z > 0 when it is in front of the camera.
Vec3 WorldToScreenPoint(const Camera& camera, Vec3 world, float screenWidth, float screenHeight);

}  // namespace ms
