/*
 * Turns a display list into stamps, compares them with those of the last paint, and redraws the
 * image only where they differ. `paint` drives it all: the `place` overloads add stamps in list
 * order, `differences` gathers the areas that changed, and `repaint` rebuilds each one from the
 * backdrop up. The image and the stamps carry over between calls and must stay in step, since each
 * comparison trusts that the image shows the old stamps.
 */
#include "host/painter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>
#include <utility>

namespace zemblo {
namespace {

/// With more areas than this, walking the stamps once for each costs more than it saves.
constexpr std::size_t most_areas = 24;

// Merged areas may come to overlap others in the list. That costs some repainting twice but does
// no harm, as each repaint starts again from the backdrop.
void add_area(std::vector<PixelArea>& areas, PixelArea area) {
    if (area.empty()) return;
    const auto touching =
        std::ranges::find_if(areas, [&](PixelArea other) { return !(other & area).empty(); });
    if (touching != areas.end()) {
        *touching = *touching | area;
    } else if (areas.size() < most_areas) {
        areas.push_back(area);
    } else {
        // At the limit the last area grows to take in the new one, so no change is lost, though
        // unchanged pixels between them are repainted too.
        areas.back() = areas.back() | area;
    }
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

std::vector<PixelArea> Painter::paint(const rt::DisplayList& list) {
    const rt::Size display = list.display();
    const bool resized =
        image_.width() != rounded(display.width) || image_.height() != rounded(display.height);
    // This must come before the spaces are made, because `space_of` clips to the image's area.
    if (resized) {
        image_ = Bitmap(rounded(display.width), rounded(display.height));
        art_.clear();
    }

    std::vector<Stamp> before = std::exchange(stamps_, {});
    const Space canvas = space_of(list.canvas(), display);
    // Shares the canvas's scale and offset but is clipped to the whole image, so backing shapes
    // can reach into the bars around the canvas.
    const Space backing{canvas.letterbox, image_.area()};
    const Space overlay = space_of(display, display);
    for (const rt::DisplayList::Item& item : list.items()) {
        const Space& space = item.layer == rt::Layer::canvas    ? canvas
                             : item.layer == rt::Layer::backing ? backing
                                                                : overlay;
        std::visit([&](const auto& shape) { this->place(shape, space); }, item.shape);
    }

    // A new image holds nothing of the old stamps, so comparing lists would miss areas that still
    // need painting.
    std::vector<PixelArea> changed = resized ? std::vector{image_.area()} : differences(before);
    for (const PixelArea area : changed) repaint(area);
    before.clear();
    art_.trim();
    return changed;
}

PixelArea Painter::Space::to_pixels(rt::Rect area) const {
    const rt::Point corner = letterbox.to_display(area.corner());
    return PixelArea::nearest(
        {corner.x, corner.y, area.width * letterbox.scale(), area.height * letterbox.scale()});
}

Painter::Space Painter::space_of(rt::Size size, rt::Size display) const {
    Space space{{size, display}, {}};
    space.clip = space.to_pixels({0, 0, size.width, size.height}) & image_.area();
    return space;
}

void Painter::place(const rt::Sprite& sprite, const Space& space) {
    const PixelArea area = space.to_pixels(sprite.picture->inked_bounds(sprite.position, sprite.scale));
    // Leaves before the cache is asked for a picture with no width or height.
    if (area.empty()) return;
    stamps_.push_back({art_.picture(*sprite.picture, sprite.frame, area.width(), area.height()), area.left,
                       area.top, area & space.clip, sprite.tint, sprite.opacity});
}

void Painter::place(const rt::Box& box, const Space& space) {
    const PixelArea area = space.to_pixels(box.area);
    stamps_.push_back({art_.box(area.width(), area.height(), rounded(box.radius * space.letterbox.scale())),
                       area.left, area.top, area & space.clip, box.colour, box.opacity});
}

void Painter::place(const rt::Text& text, const Space& space) {
    const double size = text.font->size * text.scale * space.letterbox.scale();
    // Lines are placed by their centres, so the first moves up half a line spacing for each break.
    // With two breaks it starts one full spacing above the text's centre, and the second line
    // falls on it.
    const auto breaks = static_cast<double>(std::ranges::count(text.text, rt::line_break));
    rt::Point centre =
        space.letterbox.to_display(text.centre) - rt::Point{0, rt::line_spacing * size * breaks / 2};

    std::istringstream lines(text.text);
    for (std::string line; std::getline(lines, line, rt::line_break); centre.y += rt::line_spacing * size) {
        // Small text on a small display could round to size 0, so it is kept to at least 1.
        const ArtCache::Art art = art_.line(*text.font, std::max(rounded(size), 1), line);
        const int left = rounded(centre.x - art->width() / 2.0);
        const int top = rounded(centre.y - art->height() / 2.0);
        const PixelArea area{left, top, left + art->width(), top + art->height()};
        stamps_.push_back({art, left, top, area & space.clip, text.colour, 1});
    }
}

// A pixel can only have changed if a stamp that covers it did. The lists are matched up from both ends, so
// that one stamp coming or going does not count against all that follow it.
std::vector<PixelArea> Painter::differences(const std::vector<Stamp>& before) const {
    std::span<const Stamp> old = before;
    std::span<const Stamp> now = stamps_;
    // If A B C becomes A X B C, this strips C and B, leaving A against A X, and only X's area is
    // repainted.
    while (!old.empty() && !now.empty() && old.back() == now.back()) {
        old = old.first(old.size() - 1);
        now = now.first(now.size() - 1);
    }

    std::vector<PixelArea> areas;
    for (std::size_t i = 0; i < std::max(old.size(), now.size()); ++i) {
        if (i < old.size() && i < now.size() && old[i] == now[i]) continue;
        if (i < old.size()) add_area(areas, old[i].visible);
        if (i < now.size()) add_area(areas, now[i].visible);
    }
    return areas;
}

// Blending adds to what is already there, so the area is first reset and then every stamp that
// touches it is drawn again, in list order.
void Painter::repaint(PixelArea area) {
    image_.fill(area, backdrop_);
    for (const Stamp& stamp : stamps_) {
        const PixelArea part = stamp.visible & area;
        if (!part.empty()) image_.blend(*stamp.art, stamp.left, stamp.top, part, stamp.tint, stamp.opacity);
    }
}

}  // namespace zemblo
