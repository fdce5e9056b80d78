/*
 * Takes events off the queue until a touch ends or none is left, so down, up, down, up is spread
 * over two frames.
 */
#include "runtime/touch.h"

namespace rt {

Touch TouchQueue::next_frame(const Letterbox& letterbox) {
    Touch touch;
    while (!events_.empty()) {
        const TouchEvent event = events_.front();
        events_.pop_front();
        const bool down = event.kind == TouchEvent::Kind::down;
        // A second down, or an up or cancel with nothing held, is dropped.
        if (down == held_) continue;

        held_ = down;
        if (down) {
            touch.pressed = letterbox.to_canvas(event.position);
            continue;
        }
        if (event.kind == TouchEvent::Kind::up) touch.released = letterbox.to_canvas(event.position);
        break;
    }
    touch.held = held_;
    return touch;
}

}  // namespace rt
