#pragma once

#include <deque>
#include <optional>

#include "runtime/display_list.h"
#include "runtime/geometry.h"

namespace rt {

struct TouchEvent {
    enum class Kind { down, up, cancel };

    Kind kind;
    Point position{};  ///< In display pixels.

    bool operator==(const TouchEvent&) const = default;
};

/// What the one touch did in a frame, in canvas units. A cancelled touch stops being held without a release.
struct Touch {
    std::optional<Point> pressed;
    std::optional<Point> released;
    bool held = false;
};

/// Deals touch events out to frames. A frame gets at most one press and its release, so taps that come
/// faster than frames wait their turn and none is merged or lost.
class TouchQueue {
public:
    void push(TouchEvent event) { events_.push_back(event); }
    bool empty() const { return events_.empty(); }

    Touch next_frame(const Letterbox& letterbox);

private:
    std::deque<TouchEvent> events_;
    bool held_ = false;
};

}  // namespace rt
