#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "headless/headless_app.h"

namespace zemblo {

/// One page of the tutorial.
struct Lesson {
    /// The area that a row of named objects spans, from the first to the last.
    struct Controls {
        std::string_view first;
        std::string_view last = first;
    };
    using Focus = std::variant<Controls, rt::Rect>;

    std::string_view title;
    std::array<std::string_view, 2> lines;
    /// What is picked out. With nothing, the whole screen is.
    std::vector<Focus> focus{};
    /// What the user would do to get here from the page before.
    std::function<void(HeadlessApp&)> lead_up{};
};

/// The course and then the extra tips. They begin on an empty song and follow on from one another.
std::vector<Lesson> lessons();

}  // namespace zemblo
