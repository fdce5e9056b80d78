/*
 * Plain double-valued shapes for layout and drawing, none of which records its unit, so a canvas
 * value must be converted, as Letterbox does, before it is combined with a display one.
 */
#pragma once

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

/// A factor for each axis. A single number scales both.
struct Scale {
    // Implicit, so that a bare number can stand for a Scale; the default of 1 leaves sizes as they
    // are.
    constexpr Scale(double both = 1) : x(both), y(both) {}
    constexpr Scale(double across, double down) : x(across), y(down) {}
    bool operator==(const Scale&) const = default;

    double x;
    double y;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point corner() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    // Moves every side outwards, so the centre stays: a width of 10 at x 5, grown by 2, becomes 14
    // at x 3.
    constexpr Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

/// Half open, so that rectangles which share an edge never share a point.
constexpr bool point_in(Point point, Rect area) {
    // An area without width or height holds no point.
    return area.x <= point.x && point.x < area.right() && area.y <= point.y && point.y < area.bottom();
}

}  // namespace rt
