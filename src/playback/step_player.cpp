/*
 * Plays one step by setting the speed and gains, recording the position and bar, then stopping and
 * starting voices for each instrument asked for. The two players that scroll do so last, because
 * play_beat may have moved the bar that the window follows.
 */
#include "playback/step_player.h"

namespace zemblo {

void StepPlayer::play_beat_all(int step, rt::StepClock& clock) {
    play_beat(step, clock, Instrument::all());
    song_.screen_scroll();
}

void StepPlayer::play_beat_inst(int step, rt::StepClock& clock) {
    play_beat_inst_once(step, clock);
    song_.screen_scroll();
}

void StepPlayer::play_beat_inst_once(int step, rt::StepClock& clock) {
    play_beat(step, clock, {&state_.instrument, 1});
}

// Speed and gains are set at every step, so a change to the tempo or a volume is heard from the next.
void StepPlayer::play_beat(int step, rt::StepClock& clock, std::span<const Instrument> players) {
    clock.set_speed(state_.rate_sample() * state_.tempo.value() * 2);
    voices_.apply_volumes();
    state_.timelineposition = step * units_per_step;
    state_.bar = bar_of_step(step);
    for (const Instrument instrument : players) play_column(instrument, step);
}

void StepPlayer::play_column(Instrument instrument, int step) {
    const auto cell = [&](int row) {
        // The end step, 80, has no column in the grid. Reading it as empty stops every row.
        return step == end_step ? Cell::empty : song_.grids[instrument].at(step, row);
    };
    // All stops come before the starts, since start_note overwrites a row's slot without stopping
    // the voice in it.
    for (int row = 0; row < grid_height; ++row) {
        if (cell(row) != Cell::hold) voices_.stop_voice(instrument, row);
    }
    for (int row = 0; row < grid_height; ++row) {
        if (cell(row) == Cell::start) voices_.start_note(instrument, row);
    }
}

}  // namespace zemblo
