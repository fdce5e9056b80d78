/*
 * Puts a titled backing picture, two buttons and a number on the stage for one panel. The caller's
 * buttons keep their names and actions, while their picture, place, look and caption are
 * overwritten here.
 */
#include "composer/stepper_panel.h"

#include "composer/look.h"
#include "composer/pictures.h"

namespace zemblo {

void add_stepper_panel(Stage& stage, StepperPanel panel) {
    // The title's enum value doubles as the picture's frame, so tempo shows frame 1 and the enum's
    // order must match the art.
    const rt::Object& backing = stage.add(panel_views, rt::Object{
                                                           .picture = &pictures::mastervol_bg,
                                                           .position = panel.place.panel,
                                                           .depth = -992,
                                                           .frame = static_cast<double>(panel.title),
                                                       });

    const auto add_end = [&](Button button, rt::Point position, const rt::Picture& sign) {
        button.picture = &pictures::dark_stepper;
        button.position = position;
        button.look = swells;
        button.caption = Caption{.picture = &sign, .scale = [] { return 0.9; }};
        stage.add(panel_views, std::move(button));
    };
    add_end(std::move(panel.down), panel.place.down, pictures::down_label);
    add_end(std::move(panel.up), panel.place.up, pictures::up_label);

    // The number is asked for inside the callback, so the text follows the current value. The
    // backing is held by reference and must still exist whenever this runs.
    stage.paint(panel_views, [&backing, number = std::move(panel.number)](rt::DisplayList& list) {
        list.draw(rt::Text{number(), &look::font0, backing.drawn_area().centre()});
    });
}

}  // namespace zemblo
