#pragma once

#include "composer/stage.h"
#include "playback/voices.h"

namespace zemblo {

/// The light show. An icon keeps the colour of the last note that it was on screen for.
class IconTints final : public LightShow {
public:
    explicit IconTints(const Stage& stage) : stage_(stage) {}

    void icon_colours(Instrument instrument, PitchClass note) override {
        if (stage_.shown() == View::instrument_screen) tints_[instrument] = notes[note].colour;
    }

    void whiten(Instrument instrument) { tints_[instrument] = colour_w; }
    rt::Colour of(Instrument instrument) const { return tints_[instrument]; }

private:
    const Stage& stage_;
    PerInstrument<rt::Colour> tints_ = PerInstrument<rt::Colour>::filled(colour_w);
};

}  // namespace zemblo
