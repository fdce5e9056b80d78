/*
 * Bakes text buttons, a few symbols and a logo, at the oven's default density. Shared recipe
 * makers cover the keys that hold only text; the lambdas handle a fill that depends on the frame,
 * or a mix of shapes.
 */
#include "composer/pictures.h"
#include "pictures/motifs.h"

namespace zemblo {

void bake_side_screens(const Oven& oven) {
    using namespace pictures;

    // A recipe keeps only the pointer to its text, so the text must outlive the bake, as a literal
    // does.
    oven.bake(btn_tut_next, text_key("Next", look::paper));
    oven.bake(btn_tut_skip, text_key("Skip", look::dark_key));
    // The fill depends on the frame, so a recipe is made and run at once for each.
    oven.bake(btn_hint_back, [](Drawing& d, int frame) {
        text_key("Back", frame == 0 ? look::dark_key : look::paper)(d, frame);
    });
    oven.bake(dev,
              [](Drawing& d, int) { d.key(look::panel).place(symbol("code"), d.centre(), 72, look::muted); });

    oven.bake(stamp, [](Drawing& d, int) { d.place(symbol("zemblo"), d.centre(), 200); });
    // The bars start 48 apart and are 42 wide, which leaves gaps of 6: 65 to 107, then 113 to 155.
    oven.bake(logo, [](Drawing& d, int) {
        d.label("Zemblo", d.at(78), 160, look::paper);
        for (const PitchClass note : PitchClass::all())
            d.plate({65 + 48.0 * note, 170, 42, 16}, 5, notes[note].colour);
    });
    oven.bake(techsupport, text_key("Get support", look::dark_key));
    oven.bake(tw_tweet, text_key("Tweet about it", look::dark_key));

    oven.bake(social_control, explained_key("Connect", "log in and post a score", look::paper));
    oven.bake(fb_login, explained_key("Log in", "and nothing more", look::dark_key));
    oven.bake(fb_perm, explained_key("Permission", "ask to publish", look::dark_key));
    oven.bake(fb_post, explained_key("Share", "once connected", look::dark_key));
    oven.bake(btn_showads_new, explained_key("Test banner", "bottom left", look::dark_key));
    oven.bake(btn_loadads_new, explained_key("Banner", "bottom right", look::dark_key));
}

}  // namespace zemblo
