#pragma once

#include <array>

#include "model/instruments.h"
#include "runtime/geometry.h"
#include "runtime/grid.h"

/// The places and depths that several parts of the composer screen have to agree on.
namespace zemblo::layout {

/// Where the controller paints. Buttons share this depth, and lie behind what it paints.
inline constexpr int control_depth = -1000;
inline constexpr int cover_depth = -1001;
inline constexpr int highlight_depth = -1002;

/// The viewer grid and the master grid cover the same area.
inline constexpr rt::Rect grid_area{575, 100, 1600, 1200};
inline constexpr double viewer_cell = 100;
inline constexpr double master_cell = 20;

constexpr rt::Point cell_corner(rt::GridPosition cell, double cell_size) {
    return {grid_area.x + cell_size * cell.column, grid_area.y + cell_size * cell.row};
}

/// The toolbar's buttons, from left to right.
enum Tool {
    play_all,
    play_all_bar,
    stop,
    rewind,
    copy,
    paste,
    mute_inst,
    play_inst_bar,
    play_inst,
    tool_count
};

constexpr rt::Point tool_position(Tool tool) {
    constexpr std::array<double, tool_count> x{576, 750, 980, 1160, 1390, 1570, 1800, 1980, 2160};
    return {x[tool], 1450};
}

inline constexpr rt::Point btn_inst{2579, 1376};
inline constexpr rt::Point btn_mastergrid{195, 1376};

/// A row of the instrument screen's right-hand column: a panel with a button at either end.
struct StepperPlace {
    rt::Point panel;
    rt::Point down;
    rt::Point up;
};

constexpr StepperPlace stepper_row(double panel_top, double button_y) {
    return {{2427, panel_top}, {2480, button_y}, {2675, button_y}};
}

inline constexpr StepperPlace song_stepper = stepper_row(375, 445);
inline constexpr StepperPlace tempo_stepper = stepper_row(575, 645);
inline constexpr StepperPlace instvol_stepper = stepper_row(773, 840);
inline constexpr StepperPlace mastervol_stepper = stepper_row(975, 1045);

/// Seven to a row. The last row starts a place in, to leave room for the master-grid button.
constexpr rt::Point icon_position(Instrument instrument) {
    constexpr std::array<double, 7> x{240, 560, 880, 1200, 1520, 1840, 2165};
    const int row = instrument.index() / 7;
    return {x[instrument.index() % 7 + (row == 3 ? 1 : 0)], 260.0 + 310 * row};
}

/// How a name is laid over its icon. Its picture is drawn to suit.
struct NameFit {
    rt::Scale scale = 0.95;
    double drop = 0;
};

constexpr NameFit name_fit(Instrument instrument) {
    switch (instrument) {
        case 3:
        case 6:
        case 7: return {.scale = {1, 0.95}};
        case 4:
        case 11:
        case 21:
        case 23: return {.scale = {0.95, 1}};
        case 5:
        case 8: return {.drop = 2};
        case 9: return {.scale = 1};
        default: return {};
    }
}

}  // namespace zemblo::layout
