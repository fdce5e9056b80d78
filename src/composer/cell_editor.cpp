#include "composer/cell_editor.h"

#include "composer/layout.h"

namespace zemblo {

CellEditor::CellEditor(const AppState& state, Stage& stage, SongGrids& song, SongStore& store)
    : state_(state), stage_(stage), song_(song), store_(store) {
    stage.each_frame(View::viewer_grid, [this] { drawn_ = current_place(); });
}

// Playback may move the grid on to the next bar while a finger is down. The press and the release must then
// both fall on what the user saw, or the note would land in a bar that was never on screen.
void CellEditor::step(const rt::Touch& touch) {
    if (touch.pressed) clicked_ = aim_at(*touch.pressed);
    if (touch.released && clicked_ && clicked_ == aim_at(*touch.released)) {
        song_.cycle_cell(clicked_->cell);
        store_.save_new();
    }
    if (!touch.held) drop_touch();
}

// The grid must be on screen too. A button's deferred part may have asked for another view in this very
// frame, or chosen another instrument, and a touch there was aimed at what is still drawn.
std::optional<CellEditor::Aim> CellEditor::aim_at(rt::Point position) const {
    const bool grid_on_screen = state_.viewgrid == View::viewer_grid && stage_.shown() == View::viewer_grid;
    if (!grid_on_screen || drawn_ != current_place() || !point_in(position, layout::grid_area)) {
        return std::nullopt;
    }
    const rt::Point inside = position - layout::grid_area.corner();
    return Aim{
        {static_cast<int>(inside.x / layout::viewer_cell), static_cast<int>(inside.y / layout::viewer_cell)},
        drawn_};
}

}  // namespace zemblo
