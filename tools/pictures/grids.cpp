#include "composer/pictures.h"
#include "kits.h"
#include "model/song_grids.h"
#include "pictures/motifs.h"

namespace zemblo {
namespace {

/// Every other beat of the viewer grid is a shade lighter, and every other window of the master grid.
void draw_well(Drawing& d, int frame) {
    const rt::Size patch = frame == 0 ? rt::Size{400, 1200} : rt::Size{320, 240};
    d.plate(d.area().grown(8), 18, {0x0d, 0x10, 0x17});
    for (int column = 0; column * patch.width < d.area().width; ++column) {
        for (int row = column % 2; row * patch.height < d.area().height; row += 2) {
            d.plate({column * patch.width, row * patch.height, patch.width, patch.height}, 0, rt::white,
                    0.05);
        }
    }
}

Oven::Recipe cell(int row, double empty_opacity) {
    return [=](Drawing& d, int frame) {
        const auto value = static_cast<Cell>(frame);
        d.add("cell", d.area(),
              {{"colour", notes[note_of_row(row)].colour},
               {"empty", empty_opacity},
               {"start", value == Cell::start ? 1.0 : 0.0},
               {"hold", value == Cell::hold ? 1.0 : 0.0}});
    };
}

void draw_note_label(Drawing& d, int frame) {
    const PitchClass note = note_of_row(frame);
    if (frame < vgrid_height) {
        write_note(d, note, {86, 48}, 46);
    } else {
        const std::string_view name = kit_of(frame < 2 * vgrid_height ? drums : perc)[note].label;
        // The longest name is narrowed, and centred in the room left of the colour mark, to stay clear of it.
        const bool longest = name.size() > 9;
        const rt::Point centre{longest ? 91.0 : 83.0, 48};
        d.label(name, centre, name.size() > 8 ? 28 : 31, rt::white);
        if (longest) {
            constexpr double narrowed = 0.85;
            d.transform({narrowed, 1}, {(centre.x - d.picture().origin.x) * (1 - narrowed), 0});
        }
    }
    d.plate({165, 24, 7, 48}, 3.5, notes[note].colour);
}

/// A pill behind the row's label, and a lift for each of its cells.
void draw_scale_mark(Drawing& d, int /*frame*/) {
    d.plate({0, 6, 180, 88}, 20, {0x56, 0x60, 0x7e});
    for (int column = 0; column < vgrid_width; ++column)
        d.plate({201 + 100.0 * column, 5, 90, 90}, 16, rt::white, 0.085);
}

void bake_indicators(const Oven& oven, const rt::Picture& bar, const rt::Picture& page, rt::Colour fill,
                     rt::Colour ink) {
    oven.bake(bar, [=](Drawing& d, int frame) {
        d.plate({4, 10, 312, 52}, 18, fill).label(fmt::format("Bar {}", frame + 1), d.centre(), 30, ink);
    });
    oven.bake(page, [=](Drawing& d, int frame) {
        d.plate({2, 4, 56, 232}, 18, fill)
            .label(std::to_string(octave_number(frame + 1)), d.centre(), 30, ink);
    });
}

}  // namespace

void bake_grids(const Oven& oven) {
    using namespace pictures;

    oven.bake(tab_bg, draw_well, Oven::plain / 2);  // its edges lie in the gaps between the cells
    for (int row = 0; row < vgrid_height; ++row) {
        oven.bake(grid[row], cell(row, 0.045));
        oven.bake(grid_small[row], cell(row, 0.075), 4);
    }
    oven.bake(note_labels, draw_note_label, 2);
    oven.bake(key_highlight, draw_scale_mark, Oven::plain);
    oven.bake(beat_marker, [](Drawing& d, int) { d.add("play_head", d.area(), {}); });
    oven.bake(mastergrid_border, [](Drawing& d, int) { d.ring(d.area().grown(4), 10, 6, rt::white); });
    bake_indicators(oven, bar_ind_on, oct_ind_on, look::paper, look::ink);
    bake_indicators(oven, bar_ind_off, oct_ind_off, look::panel, look::muted);
}

}  // namespace zemblo
