/*
 * Draws the cells of whichever grid is on view and keeps the marks over them in step with the
 * shared state. The cells are painted afresh from the song, while the play head, the window frame
 * and the tabs are stage objects that callbacks adjust every frame. Nothing is stored here: the
 * callbacks refer to the state and the song, which must outlive the stage's use of them.
 */
#include "composer/grid_painting.h"

#include <fmt/core.h>

#include "composer/pictures.h"

namespace zemblo {
namespace {

template <class Grid>
void paint_cells(rt::DisplayList& list, const Grid& grid,
                 const std::array<rt::Picture, vgrid_height>& by_row) {
    // The first picture's width sets the pitch of columns and rows alike, so all the pictures must
    // be equally wide. It must also match viewer_cell or master_cell, by which the play head and
    // the window frame are placed.
    const double size = by_row.front().size.width;
    Grid::for_each_position([&](int column, int row) {
        // The pictures cover one viewer's height of rows and repeat up the taller master grid. The
        // value of the cell picks the frame.
        list.draw(rt::Sprite{.picture = &by_row[row % vgrid_height],
                             .frame = static_cast<int>(grid.at(column, row)),
                             .position = layout::cell_corner({column, row}, size)});
    });
}

void add_play_head(Stage& stage, const AppState& state) {
    rt::Object& head =
        stage.add(grid_views, rt::Object{.picture = &pictures::beat_marker, .depth = layout::cover_depth});
    stage.each_frame(grid_views, [&] {
        const int step = state.timelineposition / units_per_step;
        const bool master = state.viewgrid == View::master_grid;
        // The master grid shows the whole timeline, the viewer only one bar's width of it, hence
        // the remainder. With 16 columns, step 18 gives 20 * 18 = 360 in the master grid, and 25 +
        // 100 * 2 = 225 in the viewer.
        const double x =
            master ? layout::master_cell * step : 25 + layout::viewer_cell * (step % vgrid_width);
        head.position = {layout::grid_area.x + x, 71};
        head.scale = {master ? 0.5 : 1, 1};
    });
}

void add_window_frame(Stage& stage, const AppState& state) {
    rt::Object& frame = stage.add(
        View::master_grid, rt::Object{.picture = &pictures::mastergrid_border, .depth = layout::cover_depth});
    // The frame has no position until this runs. It marks the part of the master grid that the
    // current bar and octave select.
    stage.each_frame(View::master_grid, [&] {
        frame.position = layout::cell_corner(window_corner(state.bar, state.octave), layout::master_cell);
    });
}

/// One tab for each bar or page, of which the current one is lit.
template <class Number>
void add_indicators(Stage& stage, ViewSet views, std::string_view name, const Number& current,
                    rt::Point first, rt::Point pitch, const rt::Picture& on, const rt::Picture& off) {
    // The name uses the number itself, the place and the picture frame its index. The bar tab with
    // index 2 lies at 575 + 2 * 320 = 1215.
    for (const Number number : Number::all()) {
        rt::Object& tab = stage.add(views, rt::Object{
                                               .name = fmt::format("{}_{}", name, int{number}),
                                               .picture = &off,
                                               .position = first + pitch * number.index(),
                                               .depth = layout::control_depth,
                                               .frame = static_cast<double>(number.index()),
                                           });
        // The number is copied because the loop variable is gone when the callback runs. The rest
        // refers to things that outlast the loop.
        stage.each_frame(views, [&, number] { tab.picture = number == current ? &on : &off; });
    }
}

}  // namespace

void add_grid_painting(Stage& stage, const AppState& state, const SongGrids& song) {
    stage.paint(View::viewer_grid,
                [&](rt::DisplayList& list) { paint_cells(list, song.grid, pictures::grid); });
    // The current grid is asked for at each painting, so the picture follows a change of
    // instrument.
    stage.paint(View::master_grid,
                [&](rt::DisplayList& list) { paint_cells(list, song.current(), pictures::grid_small); });
    add_window_frame(stage, state);
    add_play_head(stage, state);
    add_indicators(stage, every_view, "bar_ind", state.bar, {575, 0}, {320, 0}, pictures::bar_ind_on,
                   pictures::bar_ind_off);
    add_indicators(stage, grid_views, "oct_ind", state.octave, {2195, 100}, {0, 240}, pictures::oct_ind_on,
                   pictures::oct_ind_off);
}

}  // namespace zemblo
