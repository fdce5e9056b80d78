/*
 * Builds the playback objects around one set of voices, and drives the song's clock and the
 * one-shot's from a single call.
 */
#pragma once

#include "playback/mute.h"
#include "playback/one_shot.h"
#include "playback/preview.h"
#include "playback/transport.h"

namespace zemblo {

/// The playback objects, wired together.
struct Playback {
    Playback(AppState& state, SongGrids& song, rt::Audio& audio, const SampleSet& samples,
             LightShow& light_show, Mute::Highlight& mute_highlight)
        : voices(state, audio, samples, light_show),
          steps(state, song, voices),
          clock(state, song, steps, audio),
          transport(state, song, voices, clock),
          one_shot(state, song, voices, steps, transport, audio),
          mute(state, audio, mute_highlight),
          preview(state, voices, audio) {}
    Playback(const Playback&) = delete;

    void advance_clocks() {
        clock.advance();
        one_shot.advance();
    }

    // Members are built in this order, and most take references to those above: steps needs
    // voices, clock needs steps, transport needs clock. Keep users below what they use.
    Voices voices;
    StepPlayer steps;
    SongClock clock;
    Transport transport;
    OneShot one_shot;
    Mute mute;
    Preview preview;
};

}  // namespace zemblo
