/*
 * Ties each instrument's number to its name, sample stem and colour, and tells the kits from the
 * instruments that play notes. The number is also the place in the table, so the two must be
 * changed together.
 */
#pragma once

#include <string_view>

#include "model/cyclic.h"
#include "runtime/colour.h"

namespace zemblo {

using Instrument = Cyclic<1, 23>;

// Indexes wrap as the numbers do: 0 reaches instrument 23, and 24 reaches instrument 1.
template <class T>
using PerInstrument = Numbered<Instrument, T>;

struct InstrumentInfo {
    std::string_view name;    ///< As shown, and as sent to analytics.
    std::string_view family;  ///< The stem of its samples' names.
    rt::Colour colour;
};

// Rows are found by number less one, so `instruments[3]` is the third row, Drums. Moving a row
// would give its number another name, colour and samples.
inline constexpr PerInstrument<InstrumentInfo> instruments{{{
    {"Piano", "piano", {0, 0, 0}},
    {"EGuitar", "guitar", {1, 26, 105}},
    {"Drums", "drums", {206, 171, 28}},
    {"Bass", "bass", {119, 92, 74}},
    {"LVox", "lvocal", {234, 0, 0}},
    {"Keys", "keyboard", {12, 12, 12}},
    {"AGuitar", "aguitar", {220, 67, 0}},
    {"BVox", "bvocal", {164, 1, 3}},
    {"Banjo", "banjo", {146, 74, 27}},
    {"Clarinet", "clarinet", {64, 64, 64}},
    {"Sax", "saxophone", {71, 24, 82}},
    {"Flute", "flute", {98, 116, 132}},
    {"Perc", "percussion", {163, 66, 9}},
    {"Trombone", "trombone", {186, 120, 33}},
    {"FHorn", "fhorn", {191, 143, 46}},
    {"Trumpet", "trumpet", {218, 157, 17}},
    {"Harmonica", "harmonica", {146, 148, 156}},
    {"Violin", "violin", {236, 123, 3}},
    {"Viola", "viola", {89, 20, 6}},
    {"Cello", "cello", {251, 94, 24}},
    {"Harp", "harp", {129, 53, 14}},
    {"DBass", "dbass", {233, 67, 13}},
    {"Xylophone", "xylophone", {129, 48, 11}},
}}};

// These must match the rows above: Perc, for one, is the thirteenth.
inline constexpr Instrument piano = 1;
inline constexpr Instrument eguitar = 2;
inline constexpr Instrument drums = 3;
inline constexpr Instrument perc = 13;

/// Drums and Perc are kits of twelve sounds. Every other instrument plays notes.
constexpr bool is_pitched(Instrument instrument) {
    return instrument != drums && instrument != perc;
}

}  // namespace zemblo
