#pragma once

#include "runtime/display_list.h"

namespace rt {

/// Something outside the screens that has its turn in every frame, whichever screen is shown.
class Service {
public:
    virtual ~Service() = default;

    /// Hands over whatever has arrived since the last frame.
    virtual void deliver_events() = 0;
    virtual void draw_overlay(DisplayList& /*list*/) {}
};

}  // namespace rt
