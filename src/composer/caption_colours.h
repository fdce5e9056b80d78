#pragma once

#include "model/instruments.h"

namespace zemblo {

/// An instrument's colour where it names something on a paper key: as much darker as it has to be to read
/// there. Its icons, cells and tints wear the colour itself.
rt::Colour caption_colour(Instrument instrument);
/// The same, for a symbol, which reads at a lower contrast than text.
rt::Colour sign_colour(Instrument instrument);

}  // namespace zemblo
