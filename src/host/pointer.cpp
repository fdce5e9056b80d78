/*
 * Reduces SDL's mouse, finger and window events to the touch of a single contact. `translate`
 * scales positions to the display, and `change` lets through only what agrees with `holder_`.
 */
#include "host/pointer.h"

namespace zemblo {

using Kind = rt::TouchEvent::Kind;

std::optional<rt::TouchEvent> Pointer::translate(const SDL_Event& event, rt::Size window, rt::Size display) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return change({SDL_MOUSE_TOUCHID, 0}, event.type == SDL_MOUSEBUTTONDOWN,
                          {event.button.x * display.width / window.width,
                           event.button.y * display.height / window.height});
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions of the window, from 0 to 1, so the window's
            // size is not needed.
            return change({event.tfinger.touchId, event.tfinger.fingerId}, event.type == SDL_FINGERDOWN,
                          {event.tfinger.x * display.width, event.tfinger.y * display.height});
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST &&
                event.window.event != SDL_WINDOWEVENT_HIDDEN)
                break;
            // With the holder forgotten, its later release yields nothing after the cancel.
            holder_.reset();
            return rt::TouchEvent{Kind::cancel};
        default: break;
    }
    return std::nullopt;
}

std::optional<rt::TouchEvent> Pointer::change(Contact contact, bool down, rt::Point position) {
    // A down is dropped while anything is held, and an up unless it comes from the holder.
    if (down ? holder_.has_value() : holder_ != contact) return std::nullopt;
    holder_ = down ? std::optional{contact} : std::nullopt;
    return rt::TouchEvent{down ? Kind::down : Kind::up, position};
}

}  // namespace zemblo
