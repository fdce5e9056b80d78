#pragma once

#include <array>

#include "model/app_state.h"
#include "runtime/picture.h"

/// The size, origin and frames of every picture. The build draws each one to fit what it says here.
namespace zemblo::pictures {

using rt::Picture;

constexpr Picture centred(std::string_view name, rt::Size size, int frames = 1, double bleed = 0) {
    return {name, size, size.centre(), frames, bleed};
}

constexpr Picture cornered(std::string_view name, rt::Size size, int frames = 1, double bleed = 0) {
    return {name, size, {}, frames, bleed};
}

/// Room under a key for its shadow.
inline constexpr double shadow = 8;

constexpr Picture key(std::string_view name, rt::Size size, int frames = 1) {
    return centred(name, size, frames, shadow);
}

/// A line of text that is drawn at a button's centre and shows `drop` below it.
constexpr Picture caption(std::string_view name, double drop, int frames = 1) {
    return {name, {280, 64}, {140, 32 - drop}, frames};
}

inline constexpr rt::Size whole_canvas{2732, 1696};
inline constexpr rt::Size half_canvas{1366, 848};
inline constexpr rt::Size toolbar_key{160, 144};
inline constexpr rt::Size wide_key{340, 280};
inline constexpr rt::Size icon_key{280, 280};
inline constexpr rt::Size small_key{164, 160};
inline constexpr rt::Size stepper_key{96, 112};
inline constexpr int each_instrument = Instrument::count;

// Backings. They fill the tall canvas.
inline constexpr Picture screenbg_1 = cornered("screenbg_1", whole_canvas, each_instrument);
inline constexpr Picture page_bg = cornered("page_bg", whole_canvas);
inline constexpr Picture instscreen_bg = cornered("instscreen_bg", half_canvas);
inline constexpr Picture working_bg = cornered("working_bg", half_canvas);
inline constexpr Picture instscreen_bar_bg = cornered("instscreen_bar_bg", {350, 1712});
inline constexpr Picture player_bg = cornered("player_bg", {1816, 188});
inline constexpr Picture mastergrid_bg = centred("mastergrid_bg", wide_key);
inline constexpr Picture inst_btn_bg_bg = centred("inst_btn_bg_bg", icon_key);

// The grids. A cell's frames are empty, start and hold; the arrays go by row, from B down to C.
inline constexpr Picture tab_bg = cornered("tab_bg", {1600, 1200}, 2, 8);

constexpr std::array<Picture, 12> cells(const std::array<std::string_view, 12>& names, double side) {
    std::array<Picture, 12> rows;
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = cornered(names[row], {side, side}, 3);
    return rows;
}

inline constexpr auto grid = cells({"grid_b", "grid_as", "grid_a", "grid_gs", "grid_g", "grid_fs", "grid_f",
                                    "grid_e", "grid_ds", "grid_d", "grid_cs", "grid_c"},
                                   100);
inline constexpr auto grid_small =
    cells({"grid_small_b", "grid_small_as", "grid_small_a", "grid_small_gs", "grid_small_g", "grid_small_fs",
           "grid_small_f", "grid_small_e", "grid_small_ds", "grid_small_d", "grid_small_cs", "grid_small_c"},
          20);
inline constexpr Picture beat_marker = cornered("beat_marker", {50, 1230});
inline constexpr Picture mastergrid_border = cornered("mastergrid_border", {320, 240}, 1, 6);
inline constexpr Picture bar_ind_on = cornered("bar_ind_on", {320, 72}, 5);
inline constexpr Picture bar_ind_off = cornered("bar_ind_off", {320, 72}, 5);
inline constexpr Picture oct_ind_on = cornered("oct_ind_on", {60, 240}, 5);
inline constexpr Picture oct_ind_off = cornered("oct_ind_off", {60, 240}, 5);
/// Twelve note names, then the sounds of Drums, then those of Perc.
inline constexpr Picture note_labels{"note_labels", {180, 96}, {120, 48}, 36};
inline constexpr Picture key_highlight{"key_highlight", {1796, 100}, {36, -2}};

// The toolbar.
inline constexpr Picture btn_play_all = key("btn_play_all", toolbar_key);
inline constexpr Picture btn_play_all_bar = key("btn_play_all_bar", toolbar_key);
inline constexpr Picture btn_stop = key("btn_stop", toolbar_key);
inline constexpr Picture btn_rewind = key("btn_rewind", toolbar_key);
inline constexpr Picture btn_copy = key("btn_copy", toolbar_key);
inline constexpr Picture btn_paste = key("btn_paste", toolbar_key);
inline constexpr Picture btn_mute_inst = key("btn_mute_inst", toolbar_key);
inline constexpr Picture btn_play_inst_bar = key("btn_play_inst_bar", toolbar_key);
inline constexpr Picture btn_play = key("btn_play", toolbar_key);
inline constexpr Picture play_label = caption("play_label", 44);
inline constexpr Picture playloop_label = caption("playloop_label", 44);
inline constexpr Picture stop_label = caption("stop_label", 44);
inline constexpr Picture rewind_label = caption("rewind_label", 44);
inline constexpr Picture copy_label = caption("copy_label", 44);
inline constexpr Picture paste_label = caption("paste_label", 44);
inline constexpr Picture mute_label = caption("mute_label", 39.6);
inline constexpr Picture playinstloop_label = caption("playinstloop_label", 44);
inline constexpr Picture playinst_label = caption("playinst_label", 44);

// The pulsing rings, in the three shapes of what they go round.
inline constexpr int pulse_frames = 16;
inline constexpr Picture btn_highlight = centred("btn_highlight", {302, 302}, pulse_frames);
inline constexpr Picture toolbar_highlight = centred("toolbar_highlight", {368, 336}, pulse_frames);
inline constexpr Picture stepper_highlight = centred("stepper_highlight", {340, 388}, pulse_frames);

// Moving about.
inline constexpr Picture btn_bar_prev = key("btn_bar_prev", wide_key);
inline constexpr Picture btn_bar_next = key("btn_bar_next", wide_key);
inline constexpr Picture btn_octave_up = key("btn_octave_up", wide_key);
inline constexpr Picture btn_octave_down = key("btn_octave_down", wide_key);
inline constexpr Picture btn_mastergrid = key("btn_mastergrid", wide_key);
/// A disc in a rim. It shrinks to its corner when pressed.
inline constexpr Picture btn_nav_glass_bg = cornered("btn_nav_glass_bg", {140, 140});
/// Right, left, down, up.
inline constexpr Picture nav_chevron{"nav_chevron", {160, 160}, {80, 96}, 4};

// Instruments.
inline constexpr Picture btn_inst_icon = key("btn_inst_icon", icon_key, each_instrument);
inline constexpr Picture inst_icon_label_new = caption("inst_icon_label_new", 110, each_instrument);
inline constexpr Picture neighbour_label = caption("neighbour_label", 104, each_instrument);

// Generators.
inline constexpr Picture btn_rhythm_new = key("btn_rhythm_new", small_key);
inline constexpr Picture btn_solo_new = key("btn_solo_new", small_key);
/// The scale button has a frame for each scale, a face for the key's tint. The scale's name lies over it in
/// an ink of its own, which the tint would otherwise take.
inline constexpr Picture btn_rule = key("btn_rule", small_key, rule_number);
inline constexpr Picture rule_label = centred("rule_label", small_key, rule_number);
inline constexpr Picture btn_key = key("btn_key", small_key, key_number);

// Steppers. A panel's title lies in its bleed: "Song", "Tempo" and "Master" are the frames of mastervol_bg.
inline constexpr Picture vol_bg = cornered("vol_bg", {300, 140}, 1, 48);
inline constexpr Picture mastervol_bg = cornered("mastervol_bg", {300, 140}, 3, 48);
inline constexpr Picture dark_stepper = centred("dark_stepper", stepper_key);
inline constexpr Picture pale_stepper = centred("pale_stepper", stepper_key);
inline constexpr Picture down_label = centred("down_label", {64, 64});
inline constexpr Picture up_label = centred("up_label", {64, 64});
/// The instrument's volume signs, which wear its colour on paper keys.
inline constexpr Picture instvol_down_label = centred("instvol_down_label", {64, 64});
inline constexpr Picture instvol_up_label = centred("instvol_up_label", {64, 64});

// Clearing. The dialog lies under the choice that it answers, with room for its question above Yes.
inline constexpr Picture btn_instscreen_clear = key("btn_instscreen_clear", {280, 160});
inline constexpr Picture clear_label = caption("clear_label", 46);
inline constexpr Picture clearbar_bg = cornered("clearbar_bg", {2350, 370});
inline constexpr Picture btn_clear_bar = key("btn_clear_bar", {480, 160});
/// Drawn left of where it is made, next to Clear bar, as both clear within one instrument. Its dialog is
/// placed there.
inline constexpr Picture btn_clear_inst{"btn_clear_inst", {480, 160}, {425, 80}, 1, shadow};
inline constexpr Picture btn_clear_song = key("btn_clear_song", {480, 160});
inline constexpr Picture deleteconfirm_bg{"deleteconfirm_bg", {550, 570}, {-60, -250}, 1, shadow};
inline constexpr Picture btn_clearconfirm_yes{"btn_clearconfirm_yes", {470, 160}, {0, -90}, 1, shadow};
inline constexpr Picture btn_clearconfirm_no{"btn_clearconfirm_no", {470, 160}, {0, -90}, 1, shadow};

// Help, and the other screens.
inline constexpr Picture btn_tut_help = key("btn_tut_help", icon_key);
inline constexpr Picture btn_hint = key("btn_hint", icon_key);
inline constexpr Picture btn_moreapps = key("btn_moreapps", icon_key);
inline constexpr Picture tut_1 = cornered("tut_1", {2000, 1400}, 28);
inline constexpr Picture btn_tut_next = key("btn_tut_next", {300, 160});
inline constexpr Picture btn_tut_skip = key("btn_tut_skip", {300, 160});
inline constexpr Picture hint_bg = centred("hint_bg", {2400, 760});
/// Dark, then pale.
inline constexpr Picture btn_hint_back = key("btn_hint_back", {400, 160}, 2);
inline constexpr Picture dev = key("dev", {140, 140});

// Links and services. The links stand 150 apart; their captions are to be legible on a 1024 wide window.
constexpr Picture link(std::string_view name) {
    return {name, {142, 128}, {51, 0}, 1, shadow};
}

inline constexpr Picture wwwemail = link("wwwemail");
inline constexpr Picture facebook = link("facebook");
inline constexpr Picture twitter = link("twitter");
inline constexpr Picture googleplus = link("googleplus");
inline constexpr Picture stamp = centred("stamp", {200, 200});
inline constexpr Picture logo = centred("logo", {700, 200});
inline constexpr Picture techsupport = key("techsupport", {440, 160});
inline constexpr Picture tw_tweet = key("tw_tweet", {440, 160});
inline constexpr rt::Size service_key{520, 180};
inline constexpr Picture social_control = key("social_control", service_key);
inline constexpr Picture fb_login = key("fb_login", service_key);
inline constexpr Picture fb_perm = key("fb_perm", service_key);
inline constexpr Picture fb_post = key("fb_post", service_key);
inline constexpr Picture btn_loadads_new = key("btn_loadads_new", service_key);
inline constexpr Picture btn_showads_new = key("btn_showads_new", service_key);

}  // namespace zemblo::pictures
