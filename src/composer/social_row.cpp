/*
 * Adds link buttons that follow the canvas, placed before each drawing by their offset from its
 * middle.
 */
#include "composer/social_row.h"

#include "composer/pictures.h"

namespace zemblo {

void add_social_row(Stage& stage, const DisplaySetup& setup, Links& links) {
    const auto add = [&](const rt::Picture& picture, double from_middle, Link link) {
        rt::Object& button =
            stage.add(every_view, rt::Object{
                                      .picture = &picture,
                                      .depth = layout::control_depth,
                                      .on_press = [&links, link](rt::Point) { links.open(link); },
                                  });
        // The window can change shape at any time.
        stage.each_frame(every_view, [&setup, &button, from_middle] {
            // Stage::show switches the button on by view alone, so the window's shape has to be
            // applied again each time.
            button.active = setup.tall;
            button.position = {setup.canvas.width / 2 + from_middle, setup.canvas.height - 140};
        });
    };
    // A picture is 142 wide with its origin 51 in, so the row spans -296 to 296.
    add(pictures::wwwemail, -245, Link::wwwemail);
    add(pictures::facebook, -95, Link::facebook);
    add(pictures::twitter, 55, Link::twitter);
    add(pictures::googleplus, 205, Link::googleplus);
}

}  // namespace zemblo
