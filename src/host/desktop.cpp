/*
 * Answers for the computer through the system's list of network interfaces, and opens addresses
 * through SDL, logging a failure.
 */
#include "host/desktop.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "host/owned.h"

namespace zemblo {

bool Desktop::has_network() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, freeifaddrs> interfaces{first};

    for (const ifaddrs* at = first; at; at = at->ifa_next) {
        const bool has_address =
            at->ifa_addr && (at->ifa_addr->sa_family == AF_INET || at->ifa_addr->sa_family == AF_INET6);
        // Loopback can run with no connection at all, so it does not count.
        if (has_address && (at->ifa_flags & IFF_RUNNING) && !(at->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

void Desktop::open_address(const std::string& address, Target /*target*/) {
    if (SDL_OpenURL(address.c_str()) != 0) log_(fmt::format("cannot open {}: {}", address, SDL_GetError()));
}

}  // namespace zemblo
