/*
 * Gives each instrument's colour in two shades, one for text and one for symbols, fitted to their
 * contrast against the paper colour.
 */
#include "composer/caption_colours.h"

#include "composer/look.h"
#include "runtime/legibility.h"

namespace zemblo {
namespace {

PerInstrument<rt::Colour> shades(double ratio) {
    PerInstrument<rt::Colour> all;
    for (const Instrument instrument : Instrument::all())
        all[instrument] = rt::shade_against(instruments[instrument].colour, look::paper, ratio);
    return all;
}

}  // namespace

rt::Colour caption_colour(Instrument instrument) {
    // Worked out for all instruments at the first call; later calls only look the colour up.
    static const PerInstrument<rt::Colour> all = shades(rt::text_contrast);
    return all[instrument];
}

rt::Colour sign_colour(Instrument instrument) {
    static const PerInstrument<rt::Colour> all = shades(rt::symbol_contrast);
    return all[instrument];
}

}  // namespace zemblo
