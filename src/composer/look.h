#pragma once

#include "runtime/cards.h"
#include "runtime/colour.h"
#include "runtime/legibility.h"
#include "runtime/picture.h"

namespace zemblo::look {

inline constexpr rt::Colour night{0x10, 0x13, 0x1b};
inline constexpr rt::Colour panel{0x1c, 0x21, 0x30};
inline constexpr rt::Colour dark_key{0x2c, 0x33, 0x47};
inline constexpr rt::Colour paper{0xf6, 0xf3, 0xec};
inline constexpr rt::Colour ink{0x1b, 0x1f, 0x2a};
inline constexpr rt::Colour muted{0x9a, 0xa3, 0xb8};
inline constexpr rt::Colour highlight{0xff, 0xd4, 0x5e};
inline constexpr rt::Colour danger{0xd2, 0x3b, 0x32};

/// What reads well on a face of that colour.
inline rt::Colour ink_on(rt::Colour face) {
    return rt::clearer_on(face, ink, rt::white);
}
/// The same on a face that a note's colour tints. Only black reads well enough on the reds.
inline rt::Colour ink_on_tinted(rt::Colour face) {
    return rt::clearer_on(face, rt::black, rt::white);
}

/// For numbers, in canvas units.
inline constexpr rt::Font font0{"Manrope-ExtraBold.ttf", 48};
/// For sentences, in display pixels.
inline constexpr rt::Font font1{"Manrope-Bold.ttf", 26};

inline constexpr rt::CardStyle card_style{.font = &font1, .scrim = night, .paper = paper, .ink = ink};

}  // namespace zemblo::look
