#pragma once

#include <functional>
#include <optional>
#include <string>

#include "composer/layout.h"
#include "runtime/screen.h"
#include "runtime/time.h"

namespace zemblo {

inline constexpr double buttonspeed = 0.05;  // seconds
inline constexpr double press_delay = buttonspeed * rt::frame_rate;
inline constexpr double next_frame = 0.01 * rt::frame_rate;

/// How a button shows that it has been pressed. What is not given stays as it is at rest.
struct ButtonLook {
    std::optional<double> scale{};
    std::optional<int> depth{};
};

inline constexpr ButtonLook shrinks{.scale = 0.75};
inline constexpr ButtonLook swells{.scale = 1.5};
inline constexpr ButtonLook swells_in_front{.scale = 1.5, .depth = layout::highlight_depth};

/// Art over a button's picture, such as its name or sign. The button draws it in front of itself, at the
/// caption's own scale, so that it neither grows nor shrinks with a press nor goes behind a pressed button.
struct Caption {
    const rt::Picture* picture = nullptr;
    rt::Point offset{};  ///< From the button's position.
    // What changes with the app state is asked for at every drawing.
    std::function<rt::Scale()> scale = [] { return rt::Scale{1}; };
    std::function<int()> frame = [] { return 0; };
    std::function<rt::Colour()> tint = [] { return rt::white; };
};

/// A button acts in two parts. `press` runs at once, with the pressed look. `deferred` runs when the look
/// ends, by which time whatever the press asked for has been drawn. A second press before then runs `press`
/// again and puts the one `deferred` off.
struct Button {
    using Action = std::function<void()>;

    std::string name{};  ///< The picture's, unless given.
    const rt::Picture* picture = nullptr;
    rt::Point position{};
    int depth = layout::control_depth;
    ButtonLook look = shrinks;
    double delay = press_delay;
    std::optional<Caption> caption{};
    bool acts_on_release = false;
    bool stops_clocks = false;
    Action press{};
    std::function<void(rt::Point)> press_at{};  ///< As `press`, for a button that cares where it was touched.
    Action deferred{};
};

rt::Object& add_button(rt::Screen& screen, Button button, Button::Action stop_clocks = {});

/// A button that acts at once, with no pressed look and nothing deferred.
rt::Object& add_plain_button(rt::Screen& screen, const rt::Picture& picture, rt::Point position,
                             Button::Action press);

}  // namespace zemblo
