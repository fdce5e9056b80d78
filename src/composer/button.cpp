/*
 * Turns a Button description into a screen object with one touch handler. The handler stops the
 * clocks if asked, runs the immediate part, puts on the pressed look and sets timer 0, whose end
 * takes the look off and runs the deferred part.
 */
#include "composer/button.h"

namespace zemblo {

rt::Object& add_button(rt::Screen& screen, Button button, Button::Action stop_clocks) {
    rt::Object& object = screen.add({
        .name = button.name,
        .picture = button.picture,
        .position = button.position,
        .depth = button.depth,
    });
    if (button.caption) {
        object.on_draw = [&object, caption = *std::move(button.caption)](rt::DisplayList& list) {
            list.draw(object.sprite());
            list.draw(rt::Sprite{.picture = caption.picture,
                                 .frame = caption.frame(),
                                 .position = object.position + caption.offset,
                                 .scale = caption.scale(),
                                 .tint = caption.tint(),
                                 .opacity = object.opacity});
        };
    }
    rt::Object::TouchHandler& handler = button.acts_on_release ? object.on_release : object.on_press;

    // The handler owns the button, and the timer's callback refers to that copy, so the handler
    // must stay in place while a press is pending.
    handler = [&object, button = std::move(button), stop_clocks = std::move(stop_clocks)](rt::Point touch) {
        // A button with stops_clocks set needs a stop_clocks to call, as calling an empty
        // std::function throws.
        if (button.stops_clocks) stop_clocks();
        if (button.press) button.press();
        if (button.press_at) button.press_at(touch);

        object.pressed_scale = button.look.scale;
        // When the look gives no depth, as with shrinks, this is the button's own depth.
        object.depth = button.look.depth.value_or(button.depth);
        // Set last: a press that settles every pending part must not find its own among them.
        object.timers.set(0, button.delay, [&object, &button] {
            object.pressed_scale.reset();
            object.depth = button.depth;
            if (button.deferred) button.deferred();
        });
    };
    return object;
}

rt::Object& add_plain_button(rt::Screen& screen, const rt::Picture& picture, rt::Point position,
                             Button::Action press) {
    return screen.add({
        .picture = &picture,
        .position = position,
        .depth = layout::control_depth,
        .on_press = [press = std::move(press)](rt::Point) { press(); },
    });
}

}  // namespace zemblo
