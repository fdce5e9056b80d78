#include "host/end_signals.h"

#include <csignal>
#include <initializer_list>

namespace zemblo {
namespace {

volatile std::sig_atomic_t first_caught = 0;

void note(int signal) {
    if (first_caught == 0) first_caught = signal;
}

}  // namespace

EndSignals::EndSignals() {
    struct sigaction action {};
    action.sa_handler = note;
    action.sa_flags = SA_RESTART;  // the other threads' calls go on as if nothing had come
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

int EndSignals::caught() const {
    return first_caught;
}

}  // namespace zemblo
