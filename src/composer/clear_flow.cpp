/*
 * Leads the user from the clear button through a choice to a confirmation, and then clears. Each
 * step mostly asks the app state for the next view, so the view on show is itself the record of
 * what was chosen. The table of choices ties each confirmation view to what it clears and where
 * its dialog stands, and the dialog, its question and Yes all look their row up by the view on
 * show. Only the press of Yes copies the answer into a member, for its deferred part to use.
 */
#include "composer/clear_flow.h"

#include <fmt/core.h>

#include <algorithm>

#include "composer/look.h"
#include "composer/pictures.h"

namespace zemblo {
namespace {

struct Choice {
    ClearWhich which;
    View confirmation;
    const rt::Picture* picture;
    double button_x;
    double dialog_x;
};

// The choice buttons keep references to these rows, which therefore need static storage. A further
// confirmation view needs a row here before it can be shown.
constexpr std::array<Choice, 3> choices{{
    {ClearWhich::bar, View::confirm_bar, &pictures::btn_clear_bar, 400, 65},
    {ClearWhich::instrument, View::confirm_instrument, &pictures::btn_clear_inst, 1200, 680},
    {ClearWhich::song, View::confirm_song, &pictures::btn_clear_song, 2100, 1765},
}};

struct DialogPlaces {
    rt::Point dialog;
    rt::Point yes;
    rt::Point no;
};

// The buttons keep a fixed offset from the dialog: for the bar, dialog_x is 65, so the dialog goes
// to (65, 120), Yes to (165, 450) and No to (165, 650).
constexpr DialogPlaces places_of(const Choice& choice) {
    return {{choice.dialog_x, 120}, {choice.dialog_x + 100, 450}, {choice.dialog_x + 100, 650}};
}

// The pictures are drawn to put each dialog under the choice that it answers.
static_assert(std::ranges::all_of(choices, [](const Choice& choice) {
    const DialogPlaces places = places_of(choice);
    // The centres are compared exactly, so button_x and dialog_x have to move together. A bar
    // button moved from 400 to 410 needs its dialog_x moved from 65 to 75, or the build fails.
    const double under = choice.picture->bounds({choice.button_x, 270}).centre().x;
    return pictures::deleteconfirm_bg.bounds(places.dialog).centre().x == under &&
           pictures::btn_clearconfirm_yes.bounds(places.yes).centre().x == under &&
           pictures::btn_clearconfirm_no.bounds(places.no).centre().x == under;
}));

// The view must be the confirmation of some row: the search result is dereferenced unchecked, and
// with no match that is undefined behaviour. Callers pass the view on show, from controls and
// hooks that are registered for confirm_views.
const Choice& choice_confirmed_in(View view) {
    return *std::ranges::find(choices, view, &Choice::confirmation);
}

// The toolbar and the pane stay live beside the dialog and can move the bar under it, so the question is
// asked afresh in every frame.
std::string question(ClearWhich which, const AppState& state) {
    const std::string_view instrument = instruments[state.instrument].name;
    // With no default case, a compiler can warn when a new ClearWhich is not handled here.
    switch (which) {
        case ClearWhich::bar:
            return fmt::format("Clear bar {}, octave {}#of {}?", int{state.bar}, octave_number(state.octave),
                               instrument);
        case ClearWhich::instrument: return fmt::format("Clear all five bars#of {}?", instrument);
        case ClearWhich::song:
            return fmt::format("Clear song {},#all {} instruments?", int{state.inisection},
                               Instrument::count);
    }
    return {};
}

}  // namespace

// The handlers added here hold `this` and references to the other parts, so the flow must keep its
// address, and the parts must live, for as long as the stage can call them.
ClearFlow::ClearFlow(Stage& stage, AppState& state, Clearing& clearing, Transport& transport,
                     Highlights& highlights, WorkingOverlay& overlay)
    : stage_(stage), state_(state) {
    add_clear_button(transport, highlights);
    add_choices();
    add_confirmation(clearing, overlay);
}

void ClearFlow::add_clear_button(Transport& transport, Highlights& highlights) {
    constexpr rt::Point position{2580, 220};
    Caption caption{.picture = &pictures::clear_label, .scale = [] { return 0.9; }};
    stage_.add(panel_views, Button{
                                .picture = &pictures::btn_instscreen_clear,
                                .position = position,
                                .look = {.scale = 1.25},
                                .caption = std::move(caption),
                                .stops_clocks = true,
                                .press =
                                    [&transport] {
                                        transport.set_loop(false);
                                        transport.timeline_stop();
                                    },
                                .deferred =
                                    [this, &highlights] {
                                        highlights.hide_toolbar();
                                        // Decided when the pressed look ends, not at the press,
                                        // and from the view last asked for. The clear screen gives
                                        // way to the instrument screen, and any other view to the
                                        // clear screen, so the same button opens and closes the
                                        // choices.
                                        state_.show(state_.viewgrid == View::clear_screen
                                                        ? View::instrument_screen
                                                        : View::clear_screen);
                                    },
                            });
}

void ClearFlow::add_choices() {
    stage_.add(clear_views,
               rt::Object{.picture = &pictures::clearbar_bg, .position = {15, 85}, .depth = -998});
    for (const Choice& choice : choices) {
        stage_.add(clear_views, Button{
                                    .picture = choice.picture,
                                    .position = {choice.button_x, 270},
                                    .deferred = [this, &choice] { state_.show(choice.confirmation); },
                                });
    }
}

void ClearFlow::add_confirmation(Clearing& clearing, WorkingOverlay& overlay) {
    rt::Object& dialog =
        stage_.add(confirm_views, rt::Object{.picture = &pictures::deleteconfirm_bg, .depth = -999});
    // Yes works in two parts so that the overlay can be drawn before the clear runs. The answer is
    // kept in clearwhich_ because the view on show may no longer be a confirmation by the time of
    // the deferred part, and the lookup would then find no row.
    rt::Object& yes =
        stage_.add(confirm_views, Button{
                                      .picture = &pictures::btn_clearconfirm_yes,
                                      .acts_on_release = true,
                                      .stops_clocks = true,
                                      .press =
                                          [this, &overlay] {
                                              // What the user is looking at decides, not a choice whose
                                              // dialog has yet to show.
                                              clearwhich_ = choice_confirmed_in(stage_.shown()).which;
                                              overlay.begin();
                                          },
                                      .deferred = [this, &clearing] { clearing.clear(clearwhich_); },
                                  });
    rt::Object& no =
        stage_.add(confirm_views, Button{
                                      .picture = &pictures::btn_clearconfirm_no,
                                      .deferred = [this] { state_.show(View::instrument_screen); },
                                  });

    // One dialog serves all three confirmations, so it is placed anew in each frame. The view on
    // show is used and not state_.viewgrid, which may already name a view that has no row in the
    // table.
    stage_.each_frame(confirm_views, [this, &dialog, &yes, &no] {
        const DialogPlaces places = places_of(choice_confirmed_in(stage_.shown()));
        dialog.position = places.dialog;
        yes.position = places.yes;
        no.position = places.no;
    });
    // As large as the captions on the buttons, and midway between the frame and Yes.
    stage_.paint(confirm_views, [this, &dialog, &yes](rt::DisplayList& list) {
        const rt::Rect area = dialog.drawn_area();
        list.draw(rt::Text{question(choice_confirmed_in(stage_.shown()).which, state_),
                           &look::font0,
                           {area.centre().x, (area.y + yes.drawn_area().y) / 2}});
    });
}

}  // namespace zemblo
