/*
 * Rotations are built from axis-angle quaternions, combined by the Hamilton product and read back
 * as Euler angles, with every angle crossing the interface in degrees and radians used only
 * inside. Degenerate directions get a fixed answer instead of a division by zero, and cosines are
 * clamped before acos because rounding can push them past 1. The float-to-int helpers and
 * SaturatingAdd pin out-of-range results to the limits of int.
 */
#include "engine/core/math.h"

#include <climits>

namespace engine {

Vector2 Vector2::Normalized() const {
    float m = Magnitude();
    return m < NORMALIZE_EPSILON ? Vector2{} : *this / m;
}

Vector3 Vector3::Normalized() const {
    float m = Magnitude();
    return m < NORMALIZE_EPSILON ? Vector3{} : *this / m;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = mathf::Clamp01(t);
    return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.Magnitude();
    // Landing on the target avoids overshoot; the zero test also guards the division when maxDelta
    // is negative.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    // A zero-length vector has no direction, so its angle to anything reads as 0.
    if (denom < 1e-15f) return 0.0f;
    return std::acos(mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * RAD2DEG;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float half = degrees * DEG2RAD * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // Z first, then X, then Y: q = qY * qX * qZ.
    return AngleAxis(d.y, Vector3::Up()) * AngleAxis(d.x, Vector3::Right()) *
           AngleAxis(d.z, Vector3::Forward());
}

// In a * b the right-hand rotation acts first, which is why Euler multiplies Y, X, Z to apply Z
// first.
Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * inverse(q) into two cross products and holds for unit quaternions only. A 90
// degree turn about Y takes (0,0,1) to (0,0,1) + (1,0,0) + (0,0,-1) = (1,0,0).
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of R = Ry * Rx * Rz.
    Quaternion q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // Within about 0.8 degrees of straight up or down, Y and Z turn about nearly the same axis and
    // can't be told apart.
    if (std::fabs(sinX) >= 0.9999f) {
        // Gimbal lock: fold Z into Y.
        ex = std::copysign(PI / 2.0f, sinX);
        // Only the combined turn survives: Euler(90, 30, 10) reads back as about (90, 20, 0).
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0.0f;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    // The arc functions return signed angles, so -10 degrees leaves here as 350.
    return {mathf::Repeat360(ex * RAD2DEG), mathf::Repeat360(ey * RAD2DEG), mathf::Repeat360(ez * RAD2DEG)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // The cross product vanishes when up is parallel to the view direction, so world forward
    // stands in; if that is parallel too, world right does.
    if (r == Vector3::Zero()) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
    if (r == Vector3::Zero()) r = Vector3::Right();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves for a component that is well away from zero, since s is four times that
    // component and divides the others. The identity matrix has trace 3, so s = 4 and w = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = mathf::Clamp01(t);
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Near-equal rotations make sin(theta) almost zero, so a normalised straight blend replaces
    // the division.
    if (cosTheta > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float theta = std::acos(cosTheta);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

// The dot product is the cosine of half the angle, hence the doubling; fabs makes q and -q count
// as equal.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * RAD2DEG;
}

namespace mathf {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

float Repeat360(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r = 0.0f; // -1e-8 + 360 rounds up to 360 in float
    return r;
}

// Signed shortest turn in (-180, 180]: from 350 to 10 is 20, from 10 to 350 is -20.
float DeltaAngle(float current, float target) {
    float d = Repeat360(target - current);
    return d > 180.0f ? d - 360.0f : d;
}

// The tolerance grows with the larger value, so near 1000 it is 0.001, and never drops below 1e-6,
// so values around zero can match.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

int RoundToInt(float v) {
    if (!std::isfinite(v)) return 0;
    double r = std::nearbyint(static_cast<double>(v)); // default rounding mode: halves to even
    // The limits are tested in double, which holds them exactly, because casting an out-of-range
    // value to int is undefined.
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

static int ClampToInt(double r) {
    if (!std::isfinite(r)) return 0;
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

int FloorToInt(float v) {
    return ClampToInt(std::floor(static_cast<double>(v)));
}
int CeilToInt(float v) {
    return ClampToInt(std::ceil(static_cast<double>(v)));
}

} // namespace mathf

// The clamp bound is far wider than the whole int range, so a clamped b saturates exactly as the
// full value would.
int SaturatingAdd(int a, long long b) {
    b = std::clamp(b, -(1LL << 40), 1LL << 40); // keeps the sum itself from overflowing
    long long r = static_cast<long long>(a) + b;
    if (r > INT_MAX) return INT_MAX;
    if (r < INT_MIN) return INT_MIN;
    return static_cast<int>(r);
}

} // namespace engine
