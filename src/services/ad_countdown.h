#pragma once

#include "runtime/time.h"

namespace zemblo {

/// Decides when an interstitial is due. The first comes some hundred frames in. Each later one comes 66⅔
/// seconds after the user next does something, so an app that is left alone shows no more.
struct AdCountdown {
    enum class Verdict { wait, show_first, show };

    /// What `adtimer` loses in a frame: 30 a second.
    static constexpr double delta_speed = 0.00012 * rt::frame_microseconds / 4;

    /// Starts the countdown, unless it is running.
    void arm();
    void stop();
    /// Runs for one frame.
    Verdict step(bool interstitial_ready);

    bool startadtimer = false;  ///< The countdown is running.
    double adtimer = 1000;
    int adloadtimer = 0;    ///< Frames in which no interstitial was ready.
    int thisloadtimer = 0;  ///< Counts up to the first show, which sets it beyond the first phase for good.
    bool interLoading = false;  ///< An interstitial has been asked for at some time.
};

}  // namespace zemblo
