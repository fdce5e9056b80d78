#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display_list.h"
#include "runtime/touch.h"

namespace rt {

struct Card {
    struct Choice {
        std::string label;
        std::function<void()> action{};
    };

    std::string title;
    std::string body;  ///< Wrapped to fit. "#" starts a new line.
    std::vector<Choice> choices{{"OK"}};
};

struct CardStyle {
    const Font* font;
    Colour scrim;
    Colour paper;
    Colour ink;
};

/// The message box: modal cards, shown one at a time in the order they were asked for. A card takes every
/// touch until one of its choices is tapped, but the frames go on beneath it.
class Cards {
public:
    explicit Cards(CardStyle style) : style_(style) {}

    void show(Card card);
    bool showing() const { return !queue_.empty(); }

    void handle(const Touch& touch, Size canvas);
    void draw(DisplayList& list) const;

private:
    std::optional<std::size_t> choice_at(Point position, Size canvas) const;

    CardStyle style_;
    std::deque<Card> queue_;
    std::optional<std::size_t> pressed_choice_;
};

}  // namespace rt
