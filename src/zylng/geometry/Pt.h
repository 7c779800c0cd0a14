#pragma once
// The kernel's point types: plan geometry uses x and y, z is carried along.
#include <cstdint>
#include <ostream>
#include <sstream>

namespace zyl {

template <class T> struct Pt3 {
    T x = 0;
    T y = 0;
    T z = 0;

    Pt3() = default;
    Pt3(T a_x, T a_y, T a_z = 0) : x(a_x), y(a_y), z(a_z) {}

    Pt3 operator+(const Pt3 &a_other) const {
        return {x + a_other.x, y + a_other.y, z + a_other.z};
    }
    Pt3 operator-(const Pt3 &a_other) const {
        return {x - a_other.x, y - a_other.y, z - a_other.z};
    }
    Pt3 operator/(T a_d) const { return {x / a_d, y / a_d, z / a_d}; }
    Pt3 operator*(T a_s) const { return {x * a_s, y * a_s, z * a_s}; }

    bool operator==(const Pt3 &) const = default;
    // By x, then y, then z.
    bool operator<(const Pt3 &a_other) const {
        if (x != a_other.x)
            return x < a_other.x;
        if (y != a_other.y)
            return y < a_other.y;
        return z < a_other.z;
    }
};

template <class T> struct Pt2 {
    T x = 0;
    T y = 0;

    Pt2() = default;
    Pt2(T a_x, T a_y) : x(a_x), y(a_y) {}

    // Shifts both coordinates by one amount.
    Pt2 operator+(T a_t) const { return {x + a_t, y + a_t}; }
    Pt2 operator-(T a_t) const { return {x - a_t, y - a_t}; }

    bool operator==(const Pt2 &) const = default;
};

// The numbers take the stream's precision and flags, but a field width set
// on the stream applies to the joined text as a whole.
template <class T> std::ostream &operator<<(std::ostream &a_os, const Pt3<T> &a_pt) {
    std::ostringstream text;
    text.copyfmt(a_os);
    text.width(0);
    text << a_pt.x << ',' << a_pt.y << ',' << a_pt.z;
    return a_os << text.str();
}

} // namespace zyl

using Pt3d = zyl::Pt3<double>;
using Pt2d = zyl::Pt2<double>;
using Pt2i = zyl::Pt2<std::int32_t>;
using Pt2f = zyl::Pt2<float>;
