#pragma once

#include "generator/line_builder.h"
#include "model/clipboard.h"

namespace zemblo {

/// Writes music for the user, in the selected scale and key.
class Generator {
public:
    Generator(AppState& state, SongGrids& song, SongStore& store, Clipboard& clipboard, rt::Random& random)
        : state_(state), song_(song), store_(store), clipboard_(clipboard), random_(random) {}

    // Each replaces the whole of the current instrument, gives the line the shape of a song, and stores it.
    void rhythm_key() { write_song(LineRequest::Style::rhythm); }
    void solo_key() { write_song(LineRequest::Style::solo); }

    /// A solo for every instrument, each on a random page and from the current bar on. No control calls it.
    void solo_key_all();

    /// Repeats bars of the current page by one of seven patterns, and ends on bar 1.
    void song();

private:
    void write_song(LineRequest::Style style);
    void write_line(LineRequest::Style style, int from_step);

    AppState& state_;
    SongGrids& song_;
    SongStore& store_;
    Clipboard& clipboard_;
    rt::Random& random_;
};

}  // namespace zemblo
