#pragma once

#include <string>

#include "model/instruments.h"
#include "model/level.h"
#include "model/notes.h"
#include "model/song_layout.h"

namespace zemblo {

/// What the composer screen shows.
enum class View {
    viewer_grid = 0,
    master_grid = 1,
    instrument_screen = 3,
    clear_screen = 4,
    confirm_bar = 5,
    confirm_instrument = 6,
    confirm_song = 7,
    working = 8,
};

inline constexpr int rule_number = 4;
inline constexpr int key_number = PitchClass::count;

/// A scale: major, natural minor, blues or major blues.
using Rule = Cyclic<0, rule_number - 1>;

/// The state that the whole app shares, with its start values.
struct AppState {
    // Kept in the song store, whose defaults are these start values.
    bool firstload = true;  ///< The tutorial has not been finished yet.
    Volume mastervolume{1};
    Tempo tempo{0.5};
    PerInstrument<Volume> instrumentvol = PerInstrument<Volume>::filled(Volume{0.5});

    // The user's place. Whoever changes it refills the working window before anything can save.
    Slot inisection = 1;
    Instrument instrument = 1;
    Page octave = 3;
    Bar bar = 1;

    View viewgrid = View::viewer_grid;
    bool screenswitch = true;  ///< The view is to be built before the next drawing.

    bool playing = false;
    int timelineposition = 0;  ///< Where playback stands and would resume, in clock units.
    bool loop = false;
    int loopcount = 0;  ///< Clock units played in this pass of the loop.
    int playwhat = 0;   ///< The step that the one-shot clock plays.
    // Clock units a frame at tempo 0.5: one sample for the master grid, and one for every other view.
    double viewgrid0speed = 1.5;
    double viewgrid1speed = 3.5;

    Rule rule = 0;
    PitchClass key = 0;

    bool copydone = false;  ///< The copy button has been used. The generators' own copies do not count.
    int hintno = -5;
    std::string hinttxt = "saving/loading";
    bool showmsg = false;  ///< Developer diagnostics are on.

    void show(View view) {
        viewgrid = view;
        screenswitch = true;
    }

    /// The clock-rate sample of the current view.
    double& rate_sample() { return viewgrid == View::master_grid ? viewgrid1speed : viewgrid0speed; }
};

}  // namespace zemblo
