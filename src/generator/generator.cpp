#include "generator/generator.h"

#include <array>

namespace zemblo {
namespace {

struct Repeat {
    int from_bar = 0;  ///< 0 where a pattern has no more.
    int to_bar = 0;
};

constexpr std::array<std::array<Repeat, 4>, 7> song_patterns{{
    {{{1, 2}, {2, 3}, {3, 4}, {4, 5}}},  // A A A A A
    {{{1, 3}, {2, 4}}},                  // A B A B E
    {{{1, 3}, {1, 5}}},                  // A B A D A
    {{{1, 3}, {1, 4}}},                  // A B A A E
    {{{2, 3}, {3, 4}, {4, 5}}},          // A B B B B
    {{{1, 2}, {3, 4}, {3, 5}}},          // A A C C C
    {},                                  // A B C D E
}};

}  // namespace

void Generator::solo_key_all() {
    for (const Instrument instrument : Instrument::all()) {
        state_.instrument = instrument;
        state_.octave = 1 + random_.below(Page::count);
        write_line(LineRequest::Style::solo, first_step(state_.bar));
        store_.save_new();
    }
}

void Generator::song() {
    for (const Repeat repeat : song_patterns[random_.below(song_patterns.size())]) {
        if (repeat.from_bar == 0) break;
        state_.bar = repeat.from_bar;
        clipboard_.copy();
        state_.bar = repeat.to_bar;
        clipboard_.paste();
    }
    state_.bar = 1;
    song_.screen_scroll();
    state_.screenswitch = true;
}

void Generator::write_song(LineRequest::Style style) {
    write_line(style, 0);
    song();
    store_.save_new();
}

void Generator::write_line(LineRequest::Style style, int from_step) {
    build_line({style, state_.rule, state_.key, state_.octave, from_step}, random_, song_.gridtemp);
    song_.current() = song_.gridtemp;
    song_.screen_scroll();
}

}  // namespace zemblo
