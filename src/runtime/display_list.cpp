#include "runtime/display_list.h"

#include <algorithm>

namespace rt {

Letterbox::Letterbox(Size canvas, Size display)
    : scale_(std::min(display.width / canvas.width, display.height / canvas.height)),
      corner_(display.centre() - canvas.centre() * scale_) {}

void DisplayList::begin(Size canvas, Size display) {
    canvas_ = canvas;
    display_ = display;
    items_.clear();
}

void DisplayList::draw(Sprite sprite) {
    const int frames = sprite.picture->frames;
    sprite.frame = (sprite.frame % frames + frames) % frames;
    items_.push_back({Layer::canvas, sprite});
}

}  // namespace rt
