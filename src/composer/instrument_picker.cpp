/*
 * Offers three ways to another instrument, two of which change it directly: an icon stands for a
 * fixed instrument, and a neighbour for one beside the current. Both get their behaviour from one
 * shared maker of buttons. On the press the sound is stopped and the notes are saved; in the
 * deferred part the instrument is changed and its notes are loaded. That order matters, because
 * the store is not told which instrument is meant. The third way, the large button, only switches
 * the view.
 */
#include "composer/instrument_picker.h"

#include <fmt/core.h>

#include "composer/pictures.h"

namespace zemblo {
namespace {

constexpr double neighbour_scale = 0.68;

}  // namespace

InstrumentPicker::InstrumentPicker(Stage& stage, AppState& state, SongStore& store, Voices& voices,
                                   Mute& mute, const IconTints& tints)
    : stage_(stage), state_(state), store_(store), voices_(voices), mute_(mute) {
    add_instrument_button();
    for (const Instrument instrument : Instrument::all()) add_icon(instrument, tints);
    add_neighbour("btn_inst_prev", "inst_icon_prev_labels", {2414, 1057}, -1);
    add_neighbour("btn_inst_next", "inst_icon_next_labels", {2630, 1057}, +1);
}

void InstrumentPicker::add_instrument_button() {
    rt::Object& button =
        stage_.add(every_view, Button{
                                   .name = "btn_inst",
                                   .picture = &pictures::btn_inst_icon,
                                   .position = layout::btn_inst,
                                   .caption = Caption{.picture = &pictures::inst_icon_label_new,
                                                      .scale = [] { return 0.95; },
                                                      .frame = [this] { return state_.instrument.index(); }},
                                   .deferred =
                                       [this] {
                                           // Leaving the instrument screen leads to the viewer
                                           // grid, even if the master grid was on view before.
                                           state_.show(state_.viewgrid == View::instrument_screen
                                                           ? View::viewer_grid
                                                           : View::instrument_screen);
                                       },
                               });
    // The caption asks for its frame through its own function, but the button's frame is a plain
    // value and has to be refreshed.
    stage_.each_frame(every_view, [this, &button] { button.frame = state_.instrument.index(); });
}

void InstrumentPicker::add_icon(Instrument instrument, const IconTints& tints) {
    constexpr View view = View::instrument_screen;
    const std::string name = fmt::format("instscreen_icon_{}", int{instrument});
    const layout::NameFit fit = layout::name_fit(instrument);

    // The target ignores the current instrument. Choosing the one already selected therefore still
    // saves and reloads it. The view does not change, so the user stays among the icons.
    Button button =
        change_button(name, layout::icon_position(instrument), -998, [instrument] { return instrument; });
    button.caption = Caption{.picture = &pictures::inst_icon_label_new,
                             .offset = {0, fit.drop},
                             .scale = [fit] { return fit.scale; },
                             .frame = [instrument] { return instrument.index(); }};
    rt::Object& icon = stage_.add(view, std::move(button));
    // Set once, since an icon never stands for another instrument. Only its tint changes from
    // frame to frame.
    icon.frame = instrument.index();
    stage_.each_frame(view, [&icon, &tints, instrument] { icon.tint = tints.of(instrument); });
}

void InstrumentPicker::add_neighbour(const char* name, const char* label_name, rt::Point position,
                                     int direction) {
    // Worked out at each call, so the picture and the change agree on the current instrument: at
    // 5, a direction of -1 gives 4 and +1 gives 6. It is copied into the callbacks because this
    // local ends with the method.
    const auto neighbour = [this, direction] { return Instrument{state_.instrument + direction}; };

    rt::Object& button = stage_.add(grid_views, change_button(name, position, -997, neighbour));
    // The label shares the button's position and scale, and its depth is one less so that it lies
    // over the picture.
    rt::Object& label =
        stage_.add(grid_views, rt::Object{label_name, &pictures::neighbour_label, position, -998});
    button.scale = label.scale = neighbour_scale;
    stage_.each_frame(grid_views,
                      [&button, &label, neighbour] { button.frame = label.frame = neighbour().index(); });
}

Button InstrumentPicker::change_button(std::string name, rt::Point position, int depth,
                                       std::function<Instrument()> target) {
    return {
        .name = std::move(name),
        .picture = &pictures::btn_inst_icon,
        .position = position,
        .depth = depth,
        .delay = next_frame,
        .press =
            [this] {
                // All of this runs while the old instrument is still the current one. Saving any
                // later would come after the change, when the notes no longer belong to the
                // selected instrument.
                mute_.lift();
                voices_.stop_all();
                store_.save_new();
            },
        .deferred =
            [this, target = std::move(target)] {
                // The target is asked only now, so a neighbour is counted from the instrument that
                // is current at this moment. Loading must follow the assignment, or the old
                // instrument's notes would come back. The screen switch is flagged last, when the
                // new notes are in place.
                state_.instrument = target();
                store_.load_new();
                state_.screenswitch = true;
            },
    };
}

}  // namespace zemblo
