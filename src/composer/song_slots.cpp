/*
 * Builds the song stepper, whose keys work in two parts. The press starts the overlay, rewinds
 * and, for Next, saves; the deferred part then moves to the neighbouring slot, reports it, loads
 * it and resets the clearing state. From slot 3, Next saves 3 and loads 4.
 */
#include "composer/song_slots.h"

#include "composer/stepper_panel.h"

namespace zemblo {

void add_song_slots(Stage& stage, AppState& state, SongStore& store, Clearing& clearing, Transport& transport,
                    WorkingOverlay& overlay, Analytics& analytics) {
    const auto slot_button = [&](const char* name, int direction, bool saves) {
        return Button{
            .name = name,
            .stops_clocks = true,
            .press =
                [&, saves] {
                    overlay.begin();
                    transport.rewind_to_start();
                    // This has to come before the deferred part, while inisection still names the
                    // slot being left.
                    if (saves) store.save_new();
                },
            .deferred =
                [&, direction] {
                    state.inisection = state.inisection + direction;
                    analytics.slot_event(state.inisection);
                    // The number must have changed by now, or the old slot would be loaded again.
                    store.load_slot();
                    for (const Instrument instrument : Instrument::all()) clearing.cleardone(instrument);
                    clearing.cleardone();
                },
        };
    };

    // Only Next saves the slot it leaves. Nothing hangs on that: every change was saved when it was made.
    add_stepper_panel(stage, {
                                 .title = StepperPanel::song,
                                 .place = layout::song_stepper,
                                 .number = [&] { return std::to_string(state.inisection); },
                                 .down = slot_button("btn_song_prev", -1, /*saves=*/false),
                                 .up = slot_button("btn_song_next", +1, /*saves=*/true),
                             });
}

}  // namespace zemblo
