#pragma once

namespace zemblo {

// The signals that ask a program to end: interrupt, terminate, hang up and quit.

/// Makes those signals end the program at once, with a failure status: for while it has no work to settle,
/// and may be waiting on something that nobody is there to answer.
void end_at_once_on_signals();

/// From its making, those signals are only noted, so that the program can settle its work and save before
/// it goes.
class EndSignals {
public:
    EndSignals();
    EndSignals(const EndSignals&) = delete;

    /// Whether one has come.
    bool caught() const;
};

}  // namespace zemblo
