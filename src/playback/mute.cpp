/*
 * Toggles the current instrument's bank between loaded and unloaded and tells the highlight; the
 * toggle goes by the bank, lift by the highlight.
 */
#include "playback/mute.h"

#include "playback/row_sound.h"

namespace zemblo {

void Mute::timeline_mute_inst() {
    set_muted(audio_.bank_loaded(bank_of(state_.instrument)));
}

void Mute::lift() {
    if (highlight_.mute_shown()) set_muted(false);
}

void Mute::set_muted(bool muted) {
    if (muted) {
        audio_.unload_bank(bank_of(state_.instrument));
    } else {
        audio_.load_bank(bank_of(state_.instrument));
    }
    highlight_.show_mute(muted);
}

}  // namespace zemblo
