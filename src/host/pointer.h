#pragma once

#include <SDL_events.h>

#include <optional>

#include "runtime/touch.h"

namespace zemblo {

/// Makes the one touch out of the mouse and any number of fingers. Whichever goes down first has it until it
/// lifts, or until the window loses it.
class Pointer {
public:
    /// `window` is in the units of mouse events, which on a dense display are larger than its pixels.
    std::optional<rt::TouchEvent> translate(const SDL_Event& event, rt::Size window, rt::Size display);

private:
    struct Contact {
        SDL_TouchID device;
        SDL_FingerID finger;

        bool operator==(const Contact&) const = default;
    };

    std::optional<rt::TouchEvent> change(Contact contact, bool down, rt::Point position);

    std::optional<Contact> holder_;
};

}  // namespace zemblo
