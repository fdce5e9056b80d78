#pragma once

#include <fmt/core.h>

#include "composer/look.h"
#include "model/notes.h"
#include "pictures/oven.h"

namespace zemblo {

inline std::string symbol(std::string_view name) {
    return fmt::format("symbols/{}", name);
}

/// The typeface has no sharp sign, so we draw our own.
inline void write_note(Drawing& drawing, PitchClass note, rt::Point centre, double size) {
    const std::string_view name = notes[note].name;
    const bool sharp = name.size() > 1;
    drawing.label(name.substr(0, 1), centre - rt::Point{sharp ? 0.28 * size : 0, 0}, size, rt::white);
    if (sharp) drawing.place(symbol("sharp"), centre + rt::Point{0.36 * size, 0}, 0.85 * size);
}

/// A key with one line of text.
inline Oven::Recipe text_key(const char* text, rt::Colour fill) {
    return [=](Drawing& d, int) { d.key(fill).label(text, d.centre(), 48, look::ink_on(fill)); };
}

/// A key with a line of text and a smaller one that explains it.
inline Oven::Recipe explained_key(const char* text, const char* explanation, rt::Colour fill) {
    return [=](Drawing& d, int) {
        const rt::Colour faint = fill == look::paper ? rt::Colour{0x57, 0x60, 0x7a} : look::muted;
        d.key(fill).label(text, d.centre() - rt::Point{0, 24}, 47, look::ink_on(fill));
        d.label(explanation, d.centre() + rt::Point{0, 35}, 31, faint);
    };
}

/// A dark key with a symbol above its name, in proportion to its height.
inline Oven::Recipe symbol_key(const char* symbol_name, const char* text, double text_size) {
    return [=](Drawing& d, int) {
        const double height = d.area().height;
        d.key(look::dark_key, height > 200 ? 36 : 28)
            .place(symbol(symbol_name), d.at(0.39 * height), 0.52 * height);
        d.label(text, d.at(height - 16 - text_size / 2), text_size, rt::white);
    };
}

}  // namespace zemblo
