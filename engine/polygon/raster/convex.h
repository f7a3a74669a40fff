// Plane geometry for the polygon renderer: points, small convex polygons, and values that vary linearly across them.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace polygon {

struct Vec2 {
    double x, y;

    friend bool operator==(Vec2, Vec2) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend Vec2 operator*(Vec2 a, double scale) { return {a.x * scale, a.y * scale}; }
    friend double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    friend double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }  // positive when b is clockwise of a

    Vec2 turned_right() const { return {-y, x}; }
};

template <class Point>
Point between(Point from, Point to, double fraction) {
    return from + (to - from) * fraction;
}

// The corners of a convex polygon, clockwise on the screen.
template <class Corner>
class Convex {
public:
    static constexpr size_t kCapacity = 16;  // twice what a clipped quadrilateral can need

    Convex() = default;
    Convex(std::initializer_list<Corner> corners) {
        for (const Corner& corner : corners) push_back(corner);
    }

    void push_back(const Corner& corner) {
        if (size_ < kCapacity) corners_[size_++] = corner;
    }
    void pop_back() { --size_; }

    size_t size() const { return size_; }
    size_t after(size_t index) const { return index + 1 == size_ ? 0 : index + 1; }
    const Corner& operator[](size_t index) const { return corners_[index]; }
    const Corner& back() const { return corners_[size_ - 1]; }
    Corner* begin() { return corners_.data(); }
    Corner* end() { return begin() + size_; }
    const Corner* begin() const { return corners_.data(); }
    const Corner* end() const { return begin() + size_; }

private:
    std::array<Corner, kCapacity> corners_;
    size_t size_ = 0;
};

// The part of a polygon where a linear function of its corners is not negative.
template <class Corner, class Margin>
Convex<Corner> clipped(const Convex<Corner>& shape, Margin margin) {
    Convex<Corner> kept;
    for (size_t i = 0; i < shape.size(); ++i) {
        const Corner &from = shape[i], &to = shape[shape.after(i)];
        const double here = margin(from), there = margin(to);
        if (here >= 0) kept.push_back(from);
        if ((here >= 0) != (there >= 0)) kept.push_back(between(from, to, here / (here - there)));
    }
    return kept;
}

// A value that varies linearly over the screen.
struct Gradient {
    double per_column = 0, per_row = 0, at_origin = 0;

    double at(Vec2 point) const { return point.x * per_column + point.y * per_row + at_origin; }

    friend Gradient operator+(Gradient a, Gradient b) {
        return {a.per_column + b.per_column, a.per_row + b.per_row, a.at_origin + b.at_origin};
    }
    friend Gradient operator*(Gradient a, double scale) {
        return {a.per_column * scale, a.per_row * scale, a.at_origin * scale};
    }
    friend Gradient operator-(Gradient a) { return a * -1; }
    friend Gradient operator-(Gradient a, Gradient b) { return a + -b; }
};

// The gradient that has these values at three points.
inline Gradient gradient_through(const std::array<Vec2, 3>& points, const std::array<double, 3>& values) {
    const Vec2 first = points[1] - points[0], second = points[2] - points[0];
    const double first_rise = values[1] - values[0], second_rise = values[2] - values[0];
    const Vec2 slope = (first * second_rise - second * first_rise).turned_right() * (1 / cross(first, second));
    return {slope.x, slope.y, values[0] - dot(slope, points[0])};
}

// The gradient that has these values in two columns.
inline Gradient gradient_across(double x0, double value0, double x1, double value1) {
    const double slope = (value0 - value1) / (x0 - x1);
    return {slope, 0, value0 - x0 * slope};
}

// The same in two rows.
inline Gradient gradient_down(double y0, double value0, double y1, double value1) {
    const Gradient across = gradient_across(y0, value0, y1, value1);
    return {0, across.per_column, across.at_origin};
}

}  // namespace polygon
