#include "generator/line_builder.h"

namespace zemblo {
namespace {

using Style = LineRequest::Style;

/// A line is a run of passes, each of this many draws and followed by a step of silence.
constexpr int draws_per_pass = 11;
constexpr int longest_note = 4;
constexpr int intervals = PitchClass::count;

/// Empty for a rest.
Tones tones_on(int interval, const LineRequest& request) {
    const MusicalScale& scale = scales[request.rule];
    if (request.style == Style::rhythm) return scale.chord_on(interval);
    return scale.intervals.contains(interval) ? Tones{interval} : Tones{};
}

void write_note(InstrumentGrid& grid, int step, int row, int duration) {
    for (int held = 0; held < duration && InstrumentGrid::contains(step + held, row); ++held) {
        grid.at(step + held, row) = held == 0 ? Cell::start : Cell::hold;
    }
}

}  // namespace

void build_line(const LineRequest& request, rt::Random& random, InstrumentGrid& grid) {
    const int tonic_row = first_row(request.page) + vgrid_height - 1 - request.key;
    // In a major solo a one-step note begins its pass anew, which makes for longer runs.
    const bool short_note_restarts = request.style == Style::solo && request.rule == major_scale;

    grid.clear();
    for (int cursor = request.from_step; cursor < grid_width; ++cursor) {
        for (int draw = 0; draw < draws_per_pass && cursor < grid_width; ++draw) {
            if (random.below(2) == 0) continue;

            const int drawn = random.below(longest_note * intervals);
            const int duration = drawn / intervals + 1;
            const Tones tones = tones_on(intervals - 1 - drawn % intervals, request);
            if (tones.empty()) {
                ++cursor;
                continue;
            }

            for (int tone = 0; tone < intervals; ++tone) {
                if (tones.contains(tone)) write_note(grid, cursor, tonic_row - tone, duration);
            }
            cursor += duration;
            if (short_note_restarts && duration == 1) draw = 0;
        }
    }
}

}  // namespace zemblo
