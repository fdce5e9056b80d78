#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "composer/layout.h"
#include "composer/pictures.h"
#include "generator/scales.h"
#include "pictures/motifs.h"
#include "runtime/legibility.h"

namespace zemblo {
namespace {

using namespace pictures;

Oven::Recipe line_of(const char* text, double size, rt::Colour colour) {
    return [=](Drawing& d, int) { d.label(text, d.centre(), size, colour); };
}

/// The ink of art that the current instrument's colour tints on a paper key. The tint multiplies it, so it is
/// the lightest grey under which every instrument's colour still stands out from the paper by `ratio`.
rt::Colour ink_under_every_colour(double ratio) {
    for (int level = 255; level > 0; --level) {
        const auto grey = static_cast<std::uint8_t>(level);
        const bool reads = std::ranges::all_of(Instrument::all(), [&](Instrument instrument) {
            const rt::Colour ink = rt::tinted({grey, grey, grey}, instruments[instrument].colour);
            return rt::contrast(ink, look::paper) >= ratio;
        });
        if (reads) return {grey, grey, grey};
    }
    return rt::black;
}

void bake_toolbar(const Oven& oven) {
    struct Tool {
        const Picture& button;
        const Picture& caption;
        const char* symbol;
        const char* text;
        rt::Colour fill;
        double text_size = 34;
    };
    // On the paper keys the caption takes the instrument's colour.
    const auto ink_on_key = [](rt::Colour fill) {
        return fill == look::paper ? ink_under_every_colour(rt::text_contrast) : rt::white;
    };
    for (const Tool& tool : {
             Tool{btn_play_all, play_label, "play", "Play", look::dark_key},
             Tool{btn_play_all_bar, playloop_label, "loop", "Loop", look::dark_key},
             Tool{btn_stop, stop_label, "stop", "Stop", look::dark_key},
             Tool{btn_rewind, rewind_label, "rewind", "Rewind", look::dark_key},
             Tool{btn_copy, copy_label, "copy", "Copy", look::dark_key},
             Tool{btn_paste, paste_label, "paste", "Paste", look::dark_key},
             Tool{btn_mute_inst, mute_label, "mute", "Mute", look::paper, 30.6},
             Tool{btn_play_inst_bar, playinstloop_label, "loop", "Loop one", look::paper},
             Tool{btn_play, playinst_label, "play", "Play one", look::paper},
         }) {
        oven.bake(tool.button, [&](Drawing& d, int) {
            d.key(tool.fill).place(symbol(tool.symbol), d.at(50), 68, look::ink_on(tool.fill));
        });
        oven.bake(tool.caption, line_of(tool.text, tool.text_size, ink_on_key(tool.fill)));
    }
}

/// `scale` is the one the ring is drawn at: all three are to come out equally thick.
void bake_highlight(const Oven& oven, const Picture& picture, double scale, double radius) {
    oven.bake(
        picture,
        [=](Drawing& d, int frame) {
            const double beat = (1 + std::cos(2 * std::numbers::pi * frame / pulse_frames)) / 2;
            d.ring(d.area(), radius / scale, 6.5 / scale, look::highlight, 0.55 + 0.45 * beat);
        },
        Oven::fine * scale);
}

void bake_navigation(const Oven& oven) {
    const auto arrow_key = [](const char* text) {
        return [text](Drawing& d, int) { d.key(look::paper, 36).label(text, d.at(240), 38, look::ink); };
    };
    oven.bake(btn_bar_prev, arrow_key("Previous bar"));
    oven.bake(btn_bar_next, arrow_key("Next bar"));
    oven.bake(btn_octave_up, arrow_key("Lower"));
    oven.bake(btn_octave_down, arrow_key("Higher"));
    oven.bake(nav_chevron, [](Drawing& d, int frame) {
        const std::array names{"chevron_right", "chevron_left", "chevron_down", "chevron_up"};
        d.place(symbol(names[frame]), d.centre(), 160, ink_under_every_colour(rt::symbol_contrast));
    });
    oven.bake(btn_mastergrid, [](Drawing& d, int) {
        d.key(look::dark_key, 36)
            .place(symbol("overview"), d.at(114), 184)
            .label("Overview", d.at(245), 39, rt::white);
    });
    // A touch goes on to the next bar within the disc that fills the pane once it has shrunk to its corner,
    // as a press shrinks it to 0.75. That disc is the face; elsewhere a touch only stops the song, so the
    // rest of the pane is a rim that looks like no key.
    oven.bake(btn_nav_glass_bg, [](Drawing& d, int) {
        const double r = 0.75 * d.area().width / 2;
        d.add("pane", d.area(), {{"inner", d.area().width - 4}, {"r", r}})
            .label("Tap", {r, r - 25}, 25, look::ink)
            .label("for next", {r, r}, 25, look::ink)
            .label("bar", {r, r + 25}, 25, look::ink);
    });
}

std::string drawing_of(Instrument instrument) {
    std::string name(instruments[instrument].name);
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return fmt::format("instruments/{:02}-{}", int{instrument}, name);
}

void bake_instruments(const Oven& oven) {
    oven.bake(btn_inst_icon, [](Drawing& d, int frame) {
        d.key(look::paper, 36).place(drawing_of(frame + 1), d.at(116), 208);
    });
    oven.bake(neighbour_label,
              [](Drawing& d, int frame) { d.label(instruments[frame + 1].name, d.centre(), 42, look::ink); });

    // Each name undoes its own fit, so that they all stand alike on their icons. It is drawn white, and its
    // outline keeps it legible on a pale icon that the light show may have lit in any note's colour.
    oven.bake(inst_icon_label_new, [](Drawing& d, int frame) {
        const layout::NameFit usual;
        const layout::NameFit fit = layout::name_fit(frame + 1);
        d.outlined_label(instruments[frame + 1].name, d.centre(), 41, rt::white, rt::black, 6);
        d.transform({usual.scale.x / fit.scale.x, usual.scale.y / fit.scale.y}, {0, -fit.drop / fit.scale.y});
    });
}

void bake_generators(const Oven& oven) {
    oven.bake(btn_rhythm_new, symbol_key("chords", "Rhythm", 33));
    oven.bake(btn_solo_new, symbol_key("melody", "Solo", 33));
    oven.bake(btn_rule, [](Drawing& d, int) { d.key(rt::white); });
    oven.bake(rule_label, [](Drawing& d, int frame) {
        const std::string_view name = scales[frame].name;
        d.label("Scale", d.at(127), 33, rt::white);
        if (const auto space = name.find(' '); space == std::string_view::npos) {
            d.label(name, d.at(60), 44, rt::white);
        } else {
            d.label(name.substr(0, space), d.at(38), 40, rt::white)
                .label(name.substr(space + 1), d.at(79), 40, rt::white);
        }
    });
    oven.bake(btn_key, [](Drawing& d, int frame) {
        write_note(d.key(look::dark_key).label("Key", d.at(127), 33, rt::white), frame, d.at(60), 66);
    });
}

void bake_panel_controls(const Oven& oven) {
    oven.bake(
        dark_stepper, [](Drawing& d, int) { d.plate(d.area(), 22, look::dark_key); }, 2);
    oven.bake(
        pale_stepper, [](Drawing& d, int) { d.plate(d.area(), 22, look::paper); }, 2);
    oven.bake(
        down_label, [](Drawing& d, int) { d.place(symbol("minus"), d.centre(), 52); }, 2);
    oven.bake(
        up_label, [](Drawing& d, int) { d.place(symbol("plus"), d.centre(), 52); }, 2);
    const rt::Colour sign_ink = ink_under_every_colour(rt::symbol_contrast);
    oven.bake(
        instvol_down_label, [=](Drawing& d, int) { d.place(symbol("minus"), d.centre(), 52, sign_ink); }, 2);
    oven.bake(
        instvol_up_label, [=](Drawing& d, int) { d.place(symbol("plus"), d.centre(), 52, sign_ink); }, 2);

    oven.bake(btn_instscreen_clear,
              [](Drawing& d, int) { d.key(look::dark_key).place(symbol("bin"), d.at(57), 70); });
    oven.bake(clear_label, line_of("Clear", 40, rt::white));
    oven.bake(btn_clear_bar, explained_key("Clear bar", "this bar on this octave", look::paper));
    oven.bake(btn_clear_inst, explained_key("Clear instrument", "all five bars", look::paper));
    oven.bake(btn_clear_song, explained_key("Clear song", "all 23 instruments", look::paper));
    oven.bake(btn_clearconfirm_yes, text_key("Yes, clear it", look::danger));
    oven.bake(btn_clearconfirm_no, text_key("No, keep it", look::paper));

    oven.bake(btn_tut_help, symbol_key("help", "Help", 39));
    oven.bake(btn_hint, symbol_key("bulb", "Hint", 39));
    oven.bake(btn_moreapps, symbol_key("apps", "More apps", 39));

    oven.bake(wwwemail, symbol_key("globe", "Web", 27));
    oven.bake(facebook, symbol_key("people", "Facebook", 27));
    oven.bake(twitter, symbol_key("speech", "Twitter", 27));
    oven.bake(googleplus, symbol_key("circle_plus", "Google+", 27));
}

}  // namespace

void bake_controls(const Oven& oven) {
    bake_toolbar(oven);
    bake_highlight(oven, btn_highlight, 1, 43);
    bake_highlight(oven, toolbar_highlight, 0.5, 36);
    bake_highlight(oven, stepper_highlight, 0.33, 26);
    bake_navigation(oven);
    bake_instruments(oven);
    bake_generators(oven);
    bake_panel_controls(oven);
}

}  // namespace zemblo
