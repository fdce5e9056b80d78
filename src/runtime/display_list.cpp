/*
 * Gathers the items of a frame and fits the canvas into the display. The sizes given at the start
 * of the frame must be set before a backing is drawn, as its stretching depends on them.
 */
#include "runtime/display_list.h"

#include <algorithm>

namespace rt {

// The smaller ratio lets the whole canvas fit: 100 by 100 on a 300 by 200 display is scaled by 2,
// with its corner at 50, 0.
Letterbox::Letterbox(Size canvas, Size display)
    : display_(display),
      scale_(std::min(display.width / canvas.width, display.height / canvas.height)),
      corner_(display.centre() - canvas.centre() * scale_) {}

void DisplayList::begin(Size canvas, Size display) {
    canvas_ = canvas;
    display_ = display;
    items_.clear();
}

void DisplayList::draw(Sprite sprite) {
    const int frames = sprite.picture->frames;
    // Wraps negative frames too: of 4, frame -1 becomes 3.
    sprite.frame = (sprite.frame % frames + frames) % frames;
    items_.push_back({Layer::canvas, sprite});
}

void DisplayList::draw_backing(Sprite sprite) {
    const Picture& picture = *sprite.picture;
    const Rect area = picture.bounds(sprite.position, sprite.scale);
    const Rect display = Letterbox(canvas_, display_).display_area();
    // Only an edge that reaches the canvas's edge is pushed out to the display's.
    const double left = area.x <= 0 ? std::min(area.x, display.x) : area.x;
    const double top = area.y <= 0 ? std::min(area.y, display.y) : area.y;
    const double right =
        area.right() >= canvas_.width ? std::max(area.right(), display.right()) : area.right();
    const double bottom =
        area.bottom() >= canvas_.height ? std::max(area.bottom(), display.bottom()) : area.bottom();

    sprite.scale = {(right - left) / picture.size.width, (bottom - top) / picture.size.height};
    sprite.position =
        Point{left, top} + Point{picture.origin.x * sprite.scale.x, picture.origin.y * sprite.scale.y};
    draw(sprite);
    items_.back().layer = Layer::backing;
}

}  // namespace rt
