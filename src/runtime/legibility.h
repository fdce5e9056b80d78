#pragma once

#include "runtime/colour.h"

/// How well one colour reads on another, by the measure that accessibility guidelines use.
namespace rt {

/// What text needs against what lies behind it.
inline constexpr double text_contrast = 4.5;
/// What large text and symbols need.
inline constexpr double symbol_contrast = 3;

/// From 0 for black to 1 for white, with the channels weighed as the eye weighs them.
double relative_luminance(Colour colour);
/// From 1, for a colour on itself, to 21, for black on white.
double contrast(Colour one, Colour other);

/// Whichever of the two stands out more from `behind`.
Colour clearer_on(Colour behind, Colour one, Colour other);

}  // namespace rt
