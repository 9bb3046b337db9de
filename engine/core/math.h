/*
 * Small value types carry their arithmetic inline, while the longer routines such as rotation
 * building and interpolation are only declared here. Vector3 supplies the axes and products that
 * Quaternion builds on, and a Quaternion multiplied by a Vector3 rotates it. The rotation code
 * expects unit quaternions and does not check for them, so hand-filled components need Normalized
 * first. Equality on every type compares components exactly; mathf::Approximately is the tolerant
 * test for single floats.
 */
#pragma once
// Vectors, quaternions and the angle conventions the game relies on:
// Euler angles in degrees applied Z, then X, then Y; angles read back lie in [0, 360).
#include <algorithm>
#include <cmath>

namespace engine {

// The degree factors derive from this constant, so all conversions share one rounding of pi.
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;
// Shorter vectors normalise to zero rather than to noise.
inline constexpr float NORMALIZE_EPSILON = 1e-5f;

// Starts at zero. Division does not test its divisor, which is why Normalized checks the length
// before dividing.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    Vector2 Normalized() const;
};

// The axes are X right, Y up and Z forward; LookRotation and Euler both rest on this choice.
struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    // The compound forms go through the plain operators, so a change to those carries over here.
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when lengths are only compared: test against the squared limit, as in
    // 25 for a length of 5.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments sets the sign: Cross(Up, Forward) is Right, and swapping them gives
    // Left. LookRotation depends on this to get its right and up axes.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Multiplies component by component, unlike Dot, which sums the products: (1,2,3) and (2,2,2)
    // give (2,4,6).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    // Angle between two directions, in degrees [0, 180].
    static float Angle(Vector3 a, Vector3 b);
};

inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// x, y and z hold the axis times the sine of half the angle and w the cosine, so a half turn about
// Y is (0,1,0,0). The default w = 1 makes a fresh value the identity instead of an invalid zero.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    // Degrees, applied Z, then X, then Y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    // The axis may have any length that survives normalising; it is scaled to 1 before use.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward (+Z) looks along `forward`, keeping `up` as close as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // t is clamped to [0, 1], so this cannot extrapolate past either end.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b);

    // Degrees in [0, 360), the inverse of Euler.
    Vector3 EulerAngles() const;
    // The conjugate equals the inverse only at unit length, and skips the division by the squared
    // length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // Inline: the physics write-back calls it for every body, every step.
    Quaternion Normalized() const {
        const float m = std::sqrt(x * x + y * y + z * z + w * w);
        // An all but zero quaternion holds no usable rotation, so it becomes the identity instead
        // of dividing by almost nothing.
        if (m < 1e-12f) return Identity();
        return {x / m, y / m, z / m, w / m};
    }

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Compares components, not rotations: q and -q turn alike but are unequal here, while Angle
    // reports about 0 for them.
    bool operator==(const Quaternion&) const = default;
};

// Linear RGBA, each channel 0..1.
struct Color {
    // Opaque white by default, which leaves anything multiplied by it unchanged.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    // 0xRRGGBB or 0xRRGGBBAA read as a colour: Hex(0xFF8800).
    static constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color a, Color b, float t) {
        // t is limited to [0, 1], so channels that start in range stay in range; mathf is declared
        // further down, so the clamp is written out.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

namespace mathf {
// Needs lo <= hi. A NaN fails both comparisons and comes back as NaN.
inline constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Extrapolates outside [0, 1]: from 0 to 10 at t = 1.5 gives 15, where Lerp stops at 10.
inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float MoveTowards(float current, float target, float maxDelta);
// Wraps degrees into [0, 360).
float Repeat360(float degrees);
float DeltaAngle(float current, float target);
bool Approximately(float a, float b);
// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundToInt(float v);
// Floor and ceil differ from a cast below zero: -2.5 floors to -3 and ceils to -2. NaN and
// infinities give 0.
int FloorToInt(float v);
int CeilToInt(float v);
} // namespace mathf

// Saturating arithmetic for persisted counters: never wraps, never undefined.
int SaturatingAdd(int a, long long b);

} // namespace engine
