/*
 * Stacks the row labels beside the viewer grid and makes each a delayed key. A press only hushes
 * the preview and sets a timer; when that runs out, the note plays, the label swells, and a second
 * timer ends the swelling.
 */
#include "composer/note_labels.h"

#include <fmt/core.h>

#include "composer/pictures.h"

namespace zemblo {
namespace {

enum Timer { note_timer, look_timer };

// Picks the block of label frames for the instrument. With twelve rows, row 3 of drums is frame 12
// + 3 = 15.
int first_frame(Instrument instrument) {
    if (is_pitched(instrument)) return 0;
    return instrument == drums ? vgrid_height : 2 * vgrid_height;
}

}  // namespace

void add_note_labels(Stage& stage, const AppState& state, Preview& preview) {
    for (int row = 0; row < vgrid_height; ++row) {
        rt::Object& label =
            stage.add(View::viewer_grid, rt::Object{
                                             .name = fmt::format("note_ind_{}", row + 1),
                                             .picture = &pictures::note_labels,
                                             .position = {500, 150 + layout::viewer_cell * row},
                                             .depth = layout::control_depth,
                                         });
        stage.each_frame(View::viewer_grid, [&, row] { label.frame = first_frame(state.instrument) + row; });

        // The note plays in whatever view has come since the press.
        const auto play = [&, row] {
            preview.timeline_play_once_new();
            // The octave is read when the timer runs, so a page turned since the press counts.
            preview.play_beat_inst_once_new(row, first_row(state.octave));
            label.pressed_scale = swells.scale;
            label.timers.set(look_timer, 10, [&label] { label.pressed_scale.reset(); });
        };
        label.on_press = [&, play](rt::Point) {
            preview.hush();
            label.timers.set(note_timer, 1.5, play);
        };
    }
}

}  // namespace zemblo
