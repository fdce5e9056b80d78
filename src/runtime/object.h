#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/display_list.h"
#include "runtime/timers.h"

namespace rt {

/// Something on a screen: a picture at a depth, with the handlers it has.
struct Object {
    using TouchHandler = std::function<void(Point)>;

    std::string name{};  ///< The picture's, unless given.
    const Picture* picture = nullptr;
    Point position{};
    int depth = 0;  ///< A smaller depth lies in front.
    double frame = 0;
    double frame_speed = 0;  ///< Picture frames for each frame of the loop.
    Scale scale{};
    /// Drawn in place of `scale` while set. The touch area ignores it, so a button that swells under one
    /// tap cannot catch the next, meant for its neighbour.
    std::optional<double> pressed_scale{};
    Colour tint = white;
    double opacity = 1;
    bool active = true;    ///< An inactive object is neither drawn nor touched. Its timers run on.
    bool visible = true;   ///< An invisible one is only not drawn.
    bool backing = false;  ///< Reaches over the letterbox where it meets the canvas's edges.

    TouchHandler on_press{};
    TouchHandler on_release{};
    std::function<void(DisplayList&)> on_draw{};  ///< Draws in place of the picture.
    Timers timers{};

    Sprite sprite() const {
        return {.picture = picture,
                .frame = static_cast<int>(frame),
                .position = position,
                .scale = drawn_scale(),
                .tint = tint,
                .opacity = opacity};
    }
    Rect touch_area() const { return picture->bounds(position, scale); }
    bool touched_at(Point point) const { return point_in(point, touch_area()); }
    Scale drawn_scale() const { return pressed_scale ? Scale{*pressed_scale} : scale; }
    Rect drawn_area() const { return picture->bounds(position, drawn_scale()); }
    bool takes_touches() const { return active && (on_press || on_release); }
};

}  // namespace rt
