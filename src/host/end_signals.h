#pragma once

namespace zemblo {

/// From its making, the signals that ask a program to end (interrupt, terminate, hang up, quit) are only
/// noted, so that it can settle its work and save before it goes.
class EndSignals {
public:
    EndSignals();
    EndSignals(const EndSignals&) = delete;

    /// The signal that came first, or 0.
    int caught() const;
};

}  // namespace zemblo
