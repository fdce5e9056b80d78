#pragma once

#include "runtime/debug_log.h"
#include "services/clients.h"

namespace zemblo {

/// The computer that the program runs on.
class Desktop final : public Device {
public:
    explicit Desktop(rt::DebugLog log) : log_(std::move(log)) {}

    System system() const override { return System::other; }
    bool has_network() const override;
    /// The browser decides between a tab and a window, whatever the target.
    void open_address(const std::string& address, Target target) override;

private:
    rt::DebugLog log_;
};

}  // namespace zemblo
