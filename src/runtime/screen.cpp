/*
 * Passes each frame's timers, touches and drawing on to the objects of one screen. Timers run in
 * two passes over the objects, touches go out in the order the objects were added, and drawing
 * sorts pointers to the visible ones by depth.
 */
#include "runtime/screen.h"

#include <algorithm>
#include <cmath>

namespace rt {

Object& Screen::add(Object object) {
    if (object.name.empty()) object.name = object.picture->name;
    return objects_.emplace_back(std::move(object));
}

bool Screen::timers_running() const {
    return std::ranges::any_of(objects_, [](const Object& object) { return object.timers.running(); });
}

void Screen::finish_timers() {
    for (Object& object : objects_) object.timers.finish();
}

void Screen::run_timers() {
    // All countdowns end before an action runs, so a timer that one object's action sets on
    // another does not lose this frame.
    for (Object& object : objects_) object.timers.count_down();
    for (Object& object : objects_) object.timers.fire_due();
}

void Screen::notify(const Touch& touch) {
    if (touch.pressed) send(&Object::on_press, *touch.pressed);
    if (touch.released) send(&Object::on_release, *touch.released);
}

void Screen::send(Object::TouchHandler Object::*handler, Point position) {
    if (!takes_touches()) return;
    for (Object& object : objects_) {
        // `active` is read as each object's turn comes, so a handler can keep the touch from a
        // later object by deactivating it.
        if (object.active && object.*handler && object.touched_at(position)) {
            (object.*handler)(position);
        }
    }
}

void Screen::draw(DisplayList& list) {
    draw_order_.clear();
    for (Object& object : objects_) {
        if (object.active && object.visible) draw_order_.push_back(&object);
    }
    // Greatest depth first, so the least ends up in front: depths 10, 0, 10 draw as first, third,
    // second.
    std::ranges::stable_sort(draw_order_, std::greater{}, &Object::depth);

    for (Object* object : draw_order_) {
        if (object->on_draw) {
            object->on_draw(list);
            continue;
        }
        if (object->backing) {
            list.draw_backing(object->sprite());
        } else {
            list.draw(object->sprite());
        }
        // Wraps round: with 4 frames, 3.5 and a speed of 1 give 0.5. An object with its own
        // `on_draw` never gets here.
        object->frame = std::fmod(object->frame + object->frame_speed, object->picture->frames);
    }
}

}  // namespace rt
