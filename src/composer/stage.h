#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "composer/button.h"
#include "model/app_state.h"

namespace zemblo {

class ViewSet {
public:
    constexpr ViewSet() = default;
    constexpr ViewSet(View view) : bits_(1U << static_cast<int>(view)) {}

    constexpr bool contains(View view) const { return (bits_ & ViewSet{view}.bits_) != 0; }
    constexpr ViewSet operator|(ViewSet other) const {
        other.bits_ |= bits_;
        return other;
    }

private:
    unsigned bits_ = 0;
};

inline constexpr ViewSet grid_views = ViewSet{View::viewer_grid} | View::master_grid;
inline constexpr ViewSet confirm_views =
    ViewSet{View::confirm_bar} | View::confirm_instrument | View::confirm_song;
inline constexpr ViewSet clear_views = confirm_views | View::clear_screen;
/// Those with the instrument screen's right-hand column.
inline constexpr ViewSet panel_views = clear_views | View::instrument_screen;
/// All but the working overlay, which is a cover over one of these.
inline constexpr ViewSet every_view = grid_views | panel_views;

/// Holds everything on the composer screen, each thing with the views it belongs to.
class Stage {
public:
    using Painter = std::function<void(rt::DisplayList&)>;

    Stage(rt::Screen& screen, Button::Action stop_clocks)
        : screen_(screen), stop_clocks_(std::move(stop_clocks)) {}

    rt::Object& add(ViewSet views, rt::Object object) {
        return enlist(views, screen_.add(std::move(object)));
    }
    rt::Object& add(ViewSet views, Button button) {
        return enlist(views, add_button(screen_, std::move(button), stop_clocks_));
    }
    /// Takes an object out of every view for good. What it has deferred still runs.
    void remove(rt::Object& object);

    /// Runs before every drawing of those views, to bring objects in line with the app state.
    void each_frame(ViewSet views, std::function<void()> arrange) {
        arrangers_.push_back({views, std::move(arrange)});
    }
    /// Runs when the controller paints those views, in the order added.
    void paint(ViewSet views, Painter painter) { painters_.push_back({views, std::move(painter)}); }
    void paint(ViewSet views, const rt::Sprite& sprite);

    /// Makes a view's objects the active ones. The working overlay only adds its own.
    void show(View view);
    /// The view on screen. The app state's is ahead of it from a request until the next drawing.
    View shown() const { return shown_; }

    void arrange() const;
    void draw(rt::DisplayList& list) const;

private:
    template <class T>
    struct InViews {
        ViewSet views;
        T item;
    };

    rt::Object& enlist(ViewSet views, rt::Object& object);

    rt::Screen& screen_;
    Button::Action stop_clocks_;
    View shown_ = View::viewer_grid;
    std::vector<InViews<rt::Object*>> objects_;
    std::vector<InViews<std::function<void()>>> arrangers_;
    std::vector<InViews<Painter>> painters_;
};

}  // namespace zemblo
