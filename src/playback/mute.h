#pragma once

#include "model/app_state.h"
#include "runtime/audio.h"

namespace zemblo {

/// Mutes the current instrument. There is no flag: an instrument is muted while its bank is unloaded, so
/// whatever loads the banks ends a mute.
class Mute {
public:
    class Highlight {
    public:
        virtual ~Highlight() = default;
        virtual void show_mute(bool shown) = 0;
        virtual bool mute_shown() const = 0;
    };

    Mute(const AppState& state, rt::Audio& audio, Highlight& highlight)
        : state_(state), audio_(audio), highlight_(highlight) {}

    /// The toggle.
    void timeline_mute_inst();
    /// Ends a mute that the highlight shows. Not a toggle: a note label may have loaded the bank meanwhile.
    void lift();

private:
    void set_muted(bool muted);

    const AppState& state_;
    rt::Audio& audio_;
    Highlight& highlight_;
};

}  // namespace zemblo
