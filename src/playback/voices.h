#pragma once

#include <array>

#include "model/app_state.h"
#include "playback/sample_set.h"
#include "runtime/audio.h"

namespace zemblo {

/// Colours the instrument icons as their notes start.
class LightShow {
public:
    virtual ~LightShow() = default;
    virtual void icon_colours(Instrument instrument, PitchClass note) = 0;
};

/// The instruments as sound: a bank for each, and a voice slot for each of its rows. All players share them,
/// so a note that one has started is stopped by the next step of any.
class Voices {
public:
    Voices(AppState& state, rt::Audio& audio, const SampleSet& samples, LightShow& light_show)
        : state_(state), audio_(audio), samples_(samples), light_show_(light_show) {}

    /// The icon lights up even if the instrument is muted. What the slot held is not stopped.
    void start_note(Instrument instrument, int row);
    /// The same, but the icon is left as it was: the note is one that the user tries, none of the song's.
    void start_unlit_note(Instrument instrument, int row);
    void stop_voice(Instrument instrument, int row);
    void stop_all() { audio_.stop_all(); }

    /// Sets `playing`, stops all sound and loads every bank with its gain, which ends every mute.
    void prepare();
    /// Clears `playing`, stops all sound and unloads every bank.
    void release();
    /// Makes the master volume and every instrument's volume heard.
    void apply_volumes();

private:
    void apply_instrument_volumes();

    AppState& state_;
    rt::Audio& audio_;
    const SampleSet& samples_;
    LightShow& light_show_;
    PerInstrument<std::array<rt::Voice, grid_height>> varsnd_;
};

}  // namespace zemblo
