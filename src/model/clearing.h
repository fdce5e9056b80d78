#pragma once

#include "model/song_store.h"

namespace zemblo {

enum class ClearWhich { bar, instrument, song };

/// Empties the current window, instrument or song slot.
class Clearing {
public:
    /// What a clear needs of playback and of the screen.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void timeline_stop() = 0;
        /// Takes the light show's colour off an icon, in whatever view.
        virtual void whiten_icon(Instrument instrument) = 0;
    };

    Clearing(AppState& state, SongGrids& song, SongStore& store, Host& host)
        : state_(state), song_(song), store_(store), host_(host) {}

    /// Stops the sound, empties the notes, stores the result and asks for the instrument screen.
    void clear(ClearWhich which);

    /// Follows up on an instrument whose notes have been cleared or replaced.
    void cleardone(Instrument instrument) { host_.whiten_icon(instrument); }
    /// Follows up on the last of them.
    void cleardone() { state_.show(View::instrument_screen); }

private:
    void clear_song();

    AppState& state_;
    SongGrids& song_;
    SongStore& store_;
    Host& host_;
};

}  // namespace zemblo
