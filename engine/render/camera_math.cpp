/*
 * Does the arithmetic between world space, eye space and screen pixels. View and projection
 * matrices come from the camera's transform and lens fields, or are those set on it, and their
 * product is what SphereInView tests against. ScreenPointToRay and WorldToScreenPoint work from
 * the transform and fieldOfView instead; they share ViewportOf, so one undoes the other for points
 * in front of the camera. Matrices act on column vectors: in a product the right-hand one applies
 * first.
 */
#include "engine/render/camera_math.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"

namespace ms {

namespace {

// The camera's viewport in pixels, with y measured from the top of the screen.
struct PixelViewport {
    float x, y, width, height;
};

// Turns the lower-left origin into a top-left one. On a screen 800 high, origin y 0.5 and size y
// 0.25 give h = 200 and yFromBottom = 400, so the top edge is at 800 - 400 - 200 = 200. The
// one-pixel minimum keeps callers from dividing by a zero width or height.
PixelViewport ViewportOf(const Camera& camera, float screenWidth, float screenHeight) {
    float w = std::max(camera.viewportSize.x * screenWidth, 1.0f);
    float h = std::max(camera.viewportSize.y * screenHeight, 1.0f);
    float x = camera.viewportOrigin.x * screenWidth;
    float yFromBottom = camera.viewportOrigin.y * screenHeight;
    return {x, screenHeight - yFromBottom - h, w, h};
}

}  // namespace

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
            r.at(row, col) = sum;
        }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // Keeps the divisions finite for a point on the plane where w vanishes; a tiny negative w
    // becomes positive as well.
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    return {x / w, y / w, z / w};
}

// Each column is the image of one scaled axis, so a point is scaled, then rotated, then moved. The
// bottom row is left as the identity that a new Mat4 starts with.
Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    Vec3 axes[3] = {rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0}, rotation * Vec3{0, 0, scale.z}};
    Mat4 r;
    for (int col = 0; col < 3; ++col) {
        r.at(0, col) = axes[col].x;
        r.at(1, col) = axes[col].y;
        r.at(2, col) = axes[col].z;
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
}

// The world looks along +Z; OpenGL's eye space looks along -Z, hence the flipped third row.
Mat4 ViewMatrix(const Camera& camera) {
    return camera.hasMatrices() ? camera.worldToCamera() : TransformViewMatrix(camera);
}

Mat4 ProjectionMatrix(const Camera& camera, float aspect) {
    return camera.hasMatrices() ? camera.projection() : PerspectiveMatrix(camera, aspect);
}

// Inside the view volume -w <= x, y, z <= w holds in clip space, so row 3 plus or minus rows 0, 1
// and 2 gives six planes with normals pointing inwards. A sphere is rejected only when it lies
// wholly behind one plane; one just outside a corner can still pass.
bool SphereInView(const Mat4& m, Vec3 centre, float radius) {
    for (int i = 0; i < 6; ++i) {
        const int row = i / 2;
        const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        Vec3 n{m.at(3, 0) + sign * m.at(row, 0), m.at(3, 1) + sign * m.at(row, 1), m.at(3, 2) + sign * m.at(row, 2)};
        float d = m.at(3, 3) + sign * m.at(row, 3);
        const float length = n.Length();
        // A plane without a normal gives no distance to measure, so it rejects nothing.
        if (length <= 0) continue;
        if ((Dot(n, centre) + d) / length < -radius) return false;
    }
    return true;
}

Mat4 Inverse(const Mat4& matrix) {
    // Gauss-Jordan elimination with partial pivoting, in double for the projection's wide range.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = matrix.at(r, c);
            a[r][c + 4] = r == c ? 1 : 0;
        }
    // Each pass turns one column of the left half into the identity's. The same row operations
    // turn the right half, which began as the identity, into the inverse.
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // Even the largest entry left in the column is practically zero, so there is no inverse,
        // and dividing by it would blow up.
        if (std::fabs(a[pivot][col]) < 1e-20) return Mat4{};
        if (pivot != col)
            for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
        const double scale = 1 / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= scale;
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0) continue;
            const double factor = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= factor * a[col][c];
        }
    }
    Mat4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.at(r, c) = static_cast<float>(a[r][c + 4]);
    return out;
}

// For the plane y = 2, n is (0, 1, 0) and d is -2: row 1 becomes y' = -y + 4, which sends y = 5 to
// -1.
Mat4 ReflectionMatrix(Vec3 n, float d) {
    Mat4 r;
    const float v[3] = {n.x, n.y, n.z};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) r.at(row, col) = (row == col ? 1.0f : 0.0f) - 2 * v[row] * v[col];
        r.at(row, 3) = -2 * d * v[row];
    }
    return r;
}

Mat4 ObliqueProjection(const Mat4& projection, Vec3 n, float d) {
    const float plane[4] = {n.x, n.y, n.z, d};
    auto sign = [](float a) { return a > 0 ? 1.0f : a < 0 ? -1.0f : 0.0f; };
    // The far corner of the view volume opposite the plane, in eye space (a perspective projection's inverse).
    const float q[4] = {(sign(plane[0]) + projection.at(0, 2)) / projection.at(0, 0),
                        (sign(plane[1]) + projection.at(1, 2)) / projection.at(1, 1), -1.0f,
                        (1.0f + projection.at(2, 2)) / projection.at(2, 3)};
    const float dot = plane[0] * q[0] + plane[1] * q[1] + plane[2] * q[2] + plane[3] * q[3];
    Mat4 r = projection;
    if (std::fabs(dot) < 1e-12f) return r;
    const float scale = 2.0f / dot;
    // Makes z + w equal to scale times the plane's value, so the near limit z = -w falls exactly
    // on the plane. At the corner q that sum is 2 while w is 1, so z is 1 and the far limit still
    // passes through q.
    for (int col = 0; col < 4; ++col) r.at(2, col) = plane[col] * scale - r.at(3, col);
    return r;
}

// Inverts the camera's placement; the transform's scale plays no part. An unrotated camera at (0,
// 0, -5) gives moved.z = 5 and a last column of -5 in row 2, so the world's origin lies at eye z =
// -5, five units ahead.
Mat4 TransformViewMatrix(const Camera& camera) {
    const Transform& t = camera.gameObject().transform();
    Quat inverse = t.rotation().Normalized().Inverse();
    Vec3 eye = t.position();
    Vec3 axes[3] = {inverse * Vec3::Right(), inverse * Vec3::Up(), inverse * Vec3::Forward()};
    Vec3 moved = inverse * -eye;
    Mat4 r;
    for (int col = 0; col < 3; ++col) {
        r.at(0, col) = axes[col].x;
        r.at(1, col) = axes[col].y;
        r.at(2, col) = -axes[col].z;
    }
    r.at(0, 3) = moved.x;
    r.at(1, 3) = moved.y;
    r.at(2, 3) = -moved.z;
    return r;
}

// The limits keep the tangent finite and n - f away from zero. With n = 1 and f = 3, row 2 holds
// -2 and -3: eye z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
Mat4 PerspectiveMatrix(const Camera& camera, float aspect) {
    float n = std::max(camera.nearClip, 1e-4f);
    float f = std::max(camera.farClip, n * 1.001f);
    float fov = std::clamp(camera.fieldOfView, 1.0f, 179.0f) * kDegToRad;
    float cot = 1.0f / std::tan(fov * 0.5f);
    Mat4 r;
    // Clears the identity's 1 at (3, 3) too, since w must be -z alone.
    r.m.fill(0);
    r.at(0, 0) = cot / std::max(aspect, 1e-6f);
    r.at(1, 1) = cot;
    r.at(2, 2) = (f + n) / (n - f);
    r.at(2, 3) = 2 * f * n / (n - f);
    r.at(3, 2) = -1;
    return r;
}

Ray ScreenPointToRay(const Camera& camera, float px, float py, float screenWidth, float screenHeight) {
    PixelViewport vp = ViewportOf(camera, screenWidth, screenHeight);
    // Maps the viewport to -1..1 with y turned upwards: its top-left pixel corner gives (-1, 1),
    // its centre (0, 0).
    float ndcX = (px - vp.x) / vp.width * 2 - 1;
    float ndcY = 1 - (py - vp.y) / vp.height * 2;
    float tanHalf = std::tan(std::clamp(camera.fieldOfView, 1.0f, 179.0f) * kDegToRad * 0.5f);
    Vec3 local{ndcX * tanHalf * (vp.width / vp.height), ndcY * tanHalf, 1};
    const Transform& t = camera.gameObject().transform();
    Quat rotation = t.rotation().Normalized();
    Ray ray;
    // local has z = 1, not unit length, so scaling it by nearClip starts the ray on the near plane
    // for every pixel.
    ray.origin = t.position() + rotation * (local * camera.nearClip);
    ray.direction = (rotation * local).Normalized();
    return ray;
}

Vec3 WorldToScreenPoint(const Camera& camera, Vec3 world, float screenWidth, float screenHeight) {
    PixelViewport vp = ViewportOf(camera, screenWidth, screenHeight);
    const Transform& t = camera.gameObject().transform();
    Vec3 local = t.rotation().Normalized().Inverse() * (world - t.position());
    float depth = local.z;
    float tanHalf = std::tan(std::clamp(camera.fieldOfView, 1.0f, 179.0f) * kDegToRad * 0.5f);
    float aspect = vp.width / vp.height;
    // Only the divisor is adjusted; the true depth is returned. Behind the camera the negative
    // depth mirrors x and y, so check z before using them.
    float safe = std::fabs(depth) < 1e-6f ? 1e-6f : depth;
    float ndcX = local.x / (safe * tanHalf * aspect);
    float ndcY = local.y / (safe * tanHalf);
    return {vp.x + (ndcX + 1) * 0.5f * vp.width, vp.y + (1 - ndcY) * 0.5f * vp.height, depth};
}

}  // namespace ms
