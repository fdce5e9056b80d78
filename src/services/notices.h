#pragma once

#include <string>

#include "model/app_state.h"
#include "runtime/cards.h"

namespace zemblo {

/// What the services have to say on a card.
class Notices {
public:
    Notices(const AppState& state, rt::Cards& cards) : state_(state), cards_(cards) {}

    /// Only for a developer who has asked for diagnostics.
    void diagnostic(std::string text) {
        if (state_.showmsg) cards_.show({"Diagnostics", std::move(text)});
    }

    void not_set_up(std::string service) {
        cards_.show({std::move(service), "This service is not set up in this build of Zemblo."});
    }

private:
    const AppState& state_;
    rt::Cards& cards_;
};

}  // namespace zemblo
