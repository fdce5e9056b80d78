/*
 * Bakes the panels and backgrounds that lie behind the controls. Each call pairs a picture with a
 * recipe, which the oven runs with a drawing and a frame number, and some add a resolution. Small
 * helpers supply the recipes that several pictures share, while the rest are written in place.
 */
#include "composer/pictures.h"
#include "pictures/motifs.h"

namespace zemblo {
namespace {

Oven::Recipe slab(rt::Colour fill, double radius, double opacity = 1) {
    // Captures by value, because the recipe is called after slab has returned and its parameters
    // are gone.
    return [=](Drawing& d, int) { d.plate(d.area(), radius, fill, opacity); };
}

void glow(Drawing& d, rt::Colour colour, double strength) {
    d.add("background", d.area(), {{"colour", colour}, {"strength", strength}});
}

void stepper_panel(Drawing& d, std::string_view title) {
    d.plate(d.area(), 28, look::night).label(title, d.at(-24), 29, look::muted);
}

}  // namespace

void bake_backings(const Oven& oven) {
    using namespace pictures;

    // Frames start at 0 and instruments at 1, so frame 22 glows in the colour of instrument 23.
    oven.bake(
        screenbg_1, [](Drawing& d, int frame) { glow(d, instruments[frame + 1].colour, 0.2); }, Oven::coarse);
    for (const Picture* page : {&page_bg, &working_bg}) {
        oven.bake(
            *page, [](Drawing& d, int) { glow(d, look::dark_key, 0.45); }, Oven::coarse);
    }
    oven.bake(instscreen_bg, slab(look::night, 0), Oven::coarse);
    oven.bake(instscreen_bar_bg, slab(look::panel, 0), Oven::coarse);
    oven.bake(player_bg, slab(look::panel, 36), Oven::plain);
    oven.bake(clearbar_bg, slab(look::panel, 36), Oven::plain);
    // Sockets, which show when the button in front of them shrinks.
    oven.bake(mastergrid_bg, slab(rt::black, 40, 0.25));
    oven.bake(inst_btn_bg_bg, slab(rt::black, 40, 0.25));

    oven.bake(vol_bg, [](Drawing& d, int) { stepper_panel(d, "Volume"); });
    oven.bake(mastervol_bg, [](Drawing& d, int frame) {
        // The frame picks the title, 0 for Song up to 2 for Master, so mastervol_bg may have no
        // more than three frames.
        stepper_panel(d, std::array{"Song", "Tempo", "Master"}[frame]);
    });
    // The composer writes the question in: it names what the clear would take at that moment.
    oven.bake(deleteconfirm_bg, [](Drawing& d, int) { d.key(look::dark_key, 36); });
    oven.bake(
        hint_bg,
        [](Drawing& d, int) {
            // A radius of 60 on a 120 square makes a disc, and starting 60 left of the centre puts
            // it in the middle.
            d.plate(d.area(), 36, look::paper).plate({d.centre().x - 60, 36, 120, 120}, 60, look::highlight);
            d.place(symbol("bulb"), d.at(96), 76, look::ink);
        },
        Oven::plain);
}

}  // namespace zemblo
