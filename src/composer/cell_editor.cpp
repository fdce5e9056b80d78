#include "composer/cell_editor.h"

#include "composer/layout.h"

namespace zemblo {

void CellEditor::step(const rt::Touch& touch) {
    if (touch.pressed) clicked_ = cell_at(*touch.pressed);
    if (touch.released && clicked_ && clicked_ == cell_at(*touch.released)) {
        song_.cycle_cell(*clicked_);
        store_.save_new();
    }
    if (!touch.held) drop_touch();
}

// The grid must be on screen too. A button's deferred part may have asked for it in this very frame, and a
// touch there was aimed at the controls of the view that is still drawn.
std::optional<rt::GridPosition> CellEditor::cell_at(rt::Point position) const {
    const bool grid_on_screen = state_.viewgrid == View::viewer_grid && stage_.shown() == View::viewer_grid;
    if (!grid_on_screen || !point_in(position, layout::grid_area)) return std::nullopt;
    const rt::Point inside = position - layout::grid_area.corner();
    return rt::GridPosition{static_cast<int>(inside.x / layout::viewer_cell),
                            static_cast<int>(inside.y / layout::viewer_cell)};
}

}  // namespace zemblo
