/*
 * Lays out modal cards and turns taps on them into actions. Text is wrapped once, as a card is
 * queued; after that the areas are worked out afresh from the front card and the canvas, by the
 * same functions for touches and for drawing, so that what is tapped is what is seen. A press is
 * remembered until the touch ends. Handling a press needs a card in the queue, while drawing copes
 * with none.
 */
#include "runtime/cards.h"

#include <algorithm>
#include <string_view>

namespace rt {
namespace {

constexpr double card_width = 1700;
constexpr double padding = 70;
constexpr double radius = 36;
constexpr double title_size = 64;
constexpr double title_height = 130;
constexpr double body_size = 46;
constexpr double line_height = line_spacing * body_size;
constexpr std::size_t line_length = 58;
constexpr Size choice_size{440, 150};
constexpr double choice_gap = 40;

/// Breaks long lines at a space, or anywhere between two characters if there is none, as in a file's path.
std::string wrapped(std::string_view text) {
    std::string result;
    while (text.size() > line_length) {
        // One byte more than fits, so that a space just after a full line of 58 still ends it.
        const std::string_view head = text.substr(0, line_length + 1);
        std::size_t end = head.find(line_break);
        // A break already in the text comes before any space, since the count of a line starts
        // again there.
        if (end == std::string_view::npos) end = head.rfind(' ');
        const bool at_separator = end != std::string_view::npos;
        if (!at_separator) {
            end = line_length;
            while (end > 1 && (text[end] & 0xC0) == 0x80) --end;  // the middle of a UTF-8 sequence
        }
        result.append(text.substr(0, end)).push_back(line_break);
        // The new break stands in for the space or old break, which is dropped; a cut inside a
        // word loses nothing.
        text.remove_prefix(at_separator ? end + 1 : end);
    }
    return result.append(text);
}

double body_height(const Card& card) {
    return line_height * static_cast<double>(1 + std::ranges::count(card.body, line_break));
}

Rect card_area(const Card& card, Size canvas) {
    // The three paddings lie above the title, between body and choices, and below the choices.
    const double height = 3 * padding + title_height + body_height(card) + choice_size.height;
    return {(canvas.width - card_width) / 2, (canvas.height - height) / 2, card_width, height};
}

Rect choice_area(const Card& card, Size canvas, std::size_t choice) {
    const Rect area = card_area(card, canvas);
    // Counted in steps from the middle: two choices get -0.5 and 0.5, so their centres lie 240 to
    // either side.
    const double from_middle = static_cast<double>(choice) - static_cast<double>(card.choices.size() - 1) / 2;
    return {area.centre().x + from_middle * (choice_size.width + choice_gap) - choice_size.width / 2,
            area.bottom() - padding - choice_size.height, choice_size.width, choice_size.height};
}

}  // namespace

void Cards::show(Card card) {
    card.body = wrapped(card.body);
    queue_.push_back(std::move(card));
}

void Cards::handle(const Touch& touch, Size canvas) {
    // A press beside the choices leaves this empty, so sliding onto one and letting go does
    // nothing.
    if (touch.pressed) pressed_choice_ = choice_at(*touch.pressed, canvas);

    // The card goes on the release, so that no half of the tap reaches the screen beneath.
    if (touch.released && pressed_choice_ && pressed_choice_ == choice_at(*touch.released, canvas)) {
        // Moved out because the pop destroys the card, and called after it, so that a card shown
        // by the action finds this one gone.
        const auto action = std::move(queue_.front().choices[*pressed_choice_].action);
        queue_.pop_front();
        if (action) action();
    }
    if (!touch.held) pressed_choice_.reset();
}

std::optional<std::size_t> Cards::choice_at(Point position, Size canvas) const {
    const Card& card = queue_.front();
    for (std::size_t choice = 0; choice < card.choices.size(); ++choice) {
        if (point_in(position, choice_area(card, canvas, choice))) return choice;
    }
    return std::nullopt;
}

void Cards::draw(DisplayList& list) const {
    if (!showing()) return;
    const Card& card = queue_.front();
    const Rect area = card_area(card, list.canvas());
    const auto write = [&](const std::string& text, Point centre, double size, Colour colour) {
        list.draw(Text{text, style_.font, centre, size / style_.font->size, colour});
    };

    const Size display = list.display();
    list.draw(Box{{0, 0, display.width, display.height}, 0, style_.scrim, 0.8}, Layer::overlay);
    list.draw(Box{area, radius, style_.paper});

    const Point top{area.centre().x, area.y + padding};
    write(card.title, top + Point{0, title_size / 2}, title_size, style_.ink);
    write(card.body, top + Point{0, title_height + body_height(card) / 2}, body_size, style_.ink);

    for (std::size_t choice = 0; choice < card.choices.size(); ++choice) {
        const Rect button = choice_area(card, list.canvas(), choice);
        list.draw(Box{button.grown(choice == pressed_choice_ ? -10 : 0), radius, style_.ink});
        write(card.choices[choice].label, button.centre(), body_size, style_.paper);
    }
}

}  // namespace rt
