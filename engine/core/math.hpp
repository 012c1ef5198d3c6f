/*
 * Provides the value types for positions, directions and rotations, with the arithmetic that joins
 * them. Vec3 works component by component, while Quat multiplication either chains two rotations
 * or turns a vector. Rotation code assumes unit quaternions, which the operators neither check nor
 * restore. Plain arithmetic is constexpr; whatever needs a square root or trigonometry is left to
 * run time.
 */
#pragma once
// Small vector and rotation types for transforms and physics. Angles given in
// degrees where a designer types them (Euler angles), radians elsewhere.
#include <cmath>

namespace ms {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison without tolerance, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when only a threshold matters; the threshold must then be squared too,
    // so 1e-12 here means a length of 1e-6.
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float l = Length();
        // A vector too short to have a direction, or one with a NaN length, gives zero instead of
        // a division by almost nothing. Callers such as LookRotation test for that zero.
        return l > 1e-12f ? *this / l : Vec3{};
    }

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters: Cross(Up, Forward) is Right, and swapping the arguments flips the sign.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
// t is not clamped: from 0 to 10, t = 1.5 gives 15.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Unit quaternion. Euler angles follow the usual game-engine convention:
// degrees, applied Z first, then X, then Y (yaw is the outermost rotation).
struct Quat {
    // The defaults make the identity rotation, not an all-zero quaternion.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
    // Rotation whose forward (+Z) looks along `forward`, keeping `up` upward.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    // The right-hand rotation applies first: (a * b) * v equals a * (b * v).
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w,
                w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates by two cross products, without building a matrix; needs unit length. For 90 degrees
    // about Up and v = Forward, t is (1.414, 0, 0), v + t * w is (1, 0, 1) and the last cross
    // product is (0, 0, -1), which sums to Right.
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 q{x, y, z};
        Vec3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }
    // The conjugate, equal to the inverse only at unit length.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    Vec3 EulerAngles() const;  // degrees, each in [0, 360)
};

// The shorter way round, so between 0 and 180.
float Angle(Quat a, Quat b);  // degrees between two rotations

}  // namespace ms
