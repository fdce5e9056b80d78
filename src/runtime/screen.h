#pragma once

#include <deque>
#include <vector>

#include "runtime/display_list.h"
#include "runtime/object.h"
#include "runtime/touch.h"

namespace rt {

/// A set of objects that fills the display. The frame loop calls the operations in the order they stand here.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    /// The reference stays good for the life of the screen. Of two objects at one depth, the later is in
    /// front.
    Object& add(Object object);
    const std::deque<Object>& objects() const { return objects_; }

    bool timers_running() const;
    /// Fires every pending timer now, for when what they would act on is about to change.
    void finish_timers();

    /// Lays the screen out for a display, whenever the screen is entered or the display changes size.
    /// Returns the size of the canvas.
    virtual Size set_up(Size display) = 0;

    virtual void run_timers();
    /// Sends a press or a release to every active object under it, wherever the touch began.
    void notify(const Touch& touch);
    virtual void step(const Touch& /*touch*/) {}
    virtual void advance_clocks() {}
    /// The last chance to change objects before they are drawn.
    virtual void arrange() {}
    void draw(DisplayList& list);
    virtual void draw_overlay(DisplayList& /*list*/) const {}
    virtual void leave() {}

protected:
    virtual bool takes_touches() const { return true; }

private:
    void send(Object::TouchHandler Object::*handler, Point position);

    std::deque<Object> objects_;
    std::vector<Object*> draw_order_;
};

}  // namespace rt
