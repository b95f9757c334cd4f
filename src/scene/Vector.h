#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace plandor {

// Value types in the layout OpenGL expects; doubles only where arithmetic needs them.
template <class T> struct Vec3 {
    T x = 0, y = 0, z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, T s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;

    constexpr T operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    constexpr T& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    const T* data() const { return &x; }
};

using Vec3f = Vec3<float>;
using Vec3d = Vec3<double>;

template <class T> constexpr T Dot(Vec3<T> a, Vec3<T> b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
template <class T> constexpr Vec3<T> Cross(Vec3<T> a, Vec3<T> b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
template <class T> T Length(Vec3<T> v) {
    return std::sqrt(Dot(v, v));
}

struct Vec4f {
    float x = 0, y = 0, z = 0, w = 0;

    friend constexpr bool operator==(Vec4f, Vec4f) = default;
    constexpr float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    constexpr float& operator[](int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    constexpr Vec3f xyz() const { return {x, y, z}; }
    const float* data() const { return &x; }
};

// An RGBA colour, each channel in 0..1.
using Color4f = Vec4f;

// A 4x4 matrix in OpenGL memory order: m[column * 4 + row].
struct Mat4f {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // The four 16-float groups in memory order are the matrix's four "rows" in the sense
    // of the scene's transform: axes first, position last.
    static constexpr Mat4f FromRows(Vec4f r0, Vec4f r1, Vec4f r2, Vec4f r3) {
        return {{r0.x, r0.y, r0.z, r0.w, r1.x, r1.y, r1.z, r1.w, r2.x, r2.y, r2.z, r2.w, r3.x, r3.y,
                 r3.z, r3.w}};
    }
    constexpr Vec4f Row(std::size_t i) const {
        return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]};
    }
    // Applies the matrix to a point (w = 1), as OpenGL would.
    constexpr Vec3f TransformPoint(Vec3f p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    const float* data() const { return m.data(); }
    friend constexpr bool operator==(const Mat4f&, const Mat4f&) = default;
};

} // namespace plandor
