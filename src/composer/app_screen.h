#pragma once

#include <functional>
#include <optional>

#include "runtime/screen.h"

namespace zemblo {

enum class ScreenId { composer, tutorial, hint, developer };

/// Asks for a move to a screen, which happens when the frame has ended.
using GoTo = std::function<void(ScreenId)>;

/// How a display is used.
struct DisplaySetup {
    explicit DisplaySetup(rt::Size pixels = {1366, 768})
        : display(pixels),
          tall(pixels.width / pixels.height < 1.77),
          canvas{2732, tall ? 1696.0 : 1536.0},
          dpxm(pixels.width > 1366 ? 2 : 1),
          dpym(dpxm) {}

    std::optional<rt::Size> banner_room() const { return tall ? std::optional{display} : std::nullopt; }

    rt::Size display;
    bool tall;  ///< The canvas has a strip at its foot, for the link buttons and a banner.
    rt::Size canvas;
    // What text on the overlay is scaled by. The two are always equal.
    int dpxm;
    int dpym;
};

/// The set-up that all four screens share.
class AppScreen : public rt::Screen {
public:
    rt::Size set_up(rt::Size display) override {
        setup_ = DisplaySetup{display};
        return setup_.canvas;
    }

protected:
    const DisplaySetup& setup() const { return setup_; }

private:
    DisplaySetup setup_;
};

}  // namespace zemblo
