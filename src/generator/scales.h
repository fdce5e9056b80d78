/*
 * Holds the scales and their chords as compile-time tables of intervals above the tonic. Sets of
 * intervals are kept as bits, so a membership test is one shift, and a Rule picks the scale.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/app_state.h"

namespace zemblo {

/// A set of intervals: semitones above the tonic, from 0 to 11.
class Tones {
public:
    constexpr Tones() = default;
    constexpr Tones(std::initializer_list<int> intervals) {
        // Each interval sets its own bit: {0, 4, 7} gives 1 + 16 + 128 = 145. Duplicates change
        // nothing.
        for (const int interval : intervals) bits_ |= 1U << interval;
    }

    constexpr bool contains(int interval) const { return (bits_ >> interval & 1U) != 0; }
    constexpr bool empty() const { return bits_ == 0; }

private:
    std::uint32_t bits_ = 0;
};

struct Chord {
    int root = 0;
    Tones tones;
};

struct MusicalScale {
    std::string_view name;
    Tones intervals;
    std::array<Chord, 7> chords;

    /// Empty if the scale has no chord on that interval.
    constexpr Tones chord_on(int root) const {
        // A scale with fewer than seven chords leaves entries with root 0 and no tones at the end.
        // Blues has four of them, and a search for 0 meets its real chord first.
        for (const Chord& chord : chords) {
            if (chord.root == root) return chord.tones;
        }
        return {};
    }
};

// clang-format off
inline constexpr Numbered<Rule, MusicalScale> scales{{{
    {"Major", {0, 2, 4, 5, 7, 9, 11}, {{
        {0, {0, 4, 7}}, {2, {2, 5, 9}}, {4, {4, 7, 11}}, {5, {5, 9, 0}},
        {7, {7, 11, 2}}, {9, {9, 0, 4}}, {11, {11, 2, 5}}}}},
    {"Minor", {0, 2, 3, 5, 7, 8, 10}, {{
        {0, {0, 3, 7}}, {2, {2, 5, 8}}, {3, {3, 7, 10}}, {5, {5, 8, 0}},
        {7, {7, 10, 2}}, {8, {8, 0, 3}}, {10, {10, 0, 3}}}}},
    {"Blues", {0, 3, 5, 6, 7, 10}, {{
        {0, {0, 3, 7, 10}}, {5, {5, 8, 0, 3}}, {7, {7, 10, 2}}}}},
    {"Major blues", {0, 2, 3, 4, 7, 9}, {{
        {0, {0, 4, 7}}, {5, {5, 9, 0}}, {7, {7, 11, 2}}}}},
}}};
// clang-format on

inline constexpr Rule major_scale = 0;

constexpr bool row_in_scale(int row, Rule rule, PitchClass key) {
    // Measured from the key, the tonic counts as 0: note 9 in key 7 is interval 2.
    return scales[rule].intervals.contains(PitchClass{note_of_row(row) - key});
}

}  // namespace zemblo
