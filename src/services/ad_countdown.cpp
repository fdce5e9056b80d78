/*
 * Counts frames towards the next interstitial in two phases: a short wait before the first show,
 * then a timed countdown before each later one. A show stops the countdown, so `arm` must be
 * called before another can fall due.
 */
#include "services/ad_countdown.h"

namespace zemblo {
namespace {

constexpr double full_countdown = 2000;
constexpr int longest_load = 2000;
constexpr int first_show_after = 100;
constexpr int timed_phase = 3000;

}  // namespace

void AdCountdown::arm() {
    if (!startadtimer) adtimer = full_countdown;
    startadtimer = true;
}

void AdCountdown::stop() {
    startadtimer = false;
    adtimer = full_countdown;
}

AdCountdown::Verdict AdCountdown::step(bool interstitial_ready) {
    if (!interstitial_ready) {
        interLoading = true;
        ++adloadtimer;
        ++thisloadtimer;
    }
    if (!startadtimer) return Verdict::wait;

    const auto due = [this](Verdict verdict) {
        stop();
        adloadtimer = 0;
        thisloadtimer = timed_phase;
        return verdict;
    };
    if (adloadtimer >= longest_load) return due(Verdict::show);
    if (thisloadtimer >= timed_phase) {
        // Cleared in each armed frame of this phase, so only frames spent stopped can add up to
        // `longest_load`.
        adloadtimer = 0;
        adtimer -= delta_speed;
        return adtimer <= 0 ? due(Verdict::show) : Verdict::wait;
    }
    // An armed frame adds 1 if an interstitial is ready and 2 if not: from 0, the show comes in
    // the 102nd frame or as early as the 51st.
    if (thisloadtimer > first_show_after) return due(Verdict::show_first);
    ++thisloadtimer;
    return Verdict::wait;
}

}  // namespace zemblo
