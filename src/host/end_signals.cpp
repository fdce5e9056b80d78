#include "host/end_signals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace zemblo {
namespace {

// A handler may run on any thread, and only a lock-free atomic is safe to touch from one.
std::atomic<bool> any_caught = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void note(int /*signal*/) {
    any_caught = true;
}

void end(int /*signal*/) {
    _exit(EXIT_FAILURE);
}

void handle_with(void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

}  // namespace

void end_at_once_on_signals() {
    // Not restarted, so that a wait is cut short: a runtime that holds signals back until a call returns
    // would otherwise never end a copy that waits on its box.
    handle_with(end, 0);
}

EndSignals::EndSignals() {
    handle_with(note, SA_RESTART);  // the other threads' calls go on as if nothing had come
}

bool EndSignals::caught() const {
    return any_caught;
}

}  // namespace zemblo
