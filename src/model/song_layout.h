#pragma once

#include <algorithm>

#include "model/cyclic.h"
#include "runtime/grid.h"

namespace zemblo {

using Slot = Cyclic<1, 10>;
using Bar = Cyclic<1, 5>;
/// An octave page. Page 1 holds the top rows, so a higher page sounds lower.
using Page = Cyclic<1, 5>;

/// A window is one bar by one octave page.
inline constexpr int vgrid_width = 16;
inline constexpr int vgrid_height = 12;
inline constexpr int grid_width = vgrid_width * Bar::count;
inline constexpr int grid_height = vgrid_height * Page::count;

/// The silent step that follows the grid's last. It counts to the last bar.
inline constexpr int end_step = grid_width;

/// Play positions are in clock units.
inline constexpr int units_per_step = 10;
inline constexpr int units_per_bar = units_per_step * vgrid_width;

constexpr Bar bar_of_step(int step) {
    return std::min(step / vgrid_width + 1, Bar::count);
}

constexpr int first_step(Bar bar) {
    return vgrid_width * bar.index();
}

constexpr int first_row(Page page) {
    return vgrid_height * page.index();
}

/// What the user calls an octave page: numbered upward, as octaves are, so page 1 is octave 5.
constexpr int octave_number(Page page) {
    return Page::count - page.index();
}

constexpr int bar_start(Bar bar) {
    return units_per_step * first_step(bar);
}

constexpr rt::GridPosition window_corner(Bar bar, Page page) {
    return {first_step(bar), first_row(page)};
}

}  // namespace zemblo
