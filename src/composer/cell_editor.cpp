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

std::optional<rt::GridPosition> CellEditor::cell_at(rt::Point position) const {
    if (state_.viewgrid != View::viewer_grid || !point_in(position, layout::grid_area)) return std::nullopt;
    const rt::Point inside = position - layout::grid_area.corner();
    return rt::GridPosition{static_cast<int>(inside.x / layout::viewer_cell),
                            static_cast<int>(inside.y / layout::viewer_cell)};
}

}  // namespace zemblo
