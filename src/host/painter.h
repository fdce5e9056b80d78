#pragma once

#include <filesystem>
#include <vector>

#include "host/art_cache.h"
#include "runtime/display_list.h"

namespace zemblo {

/// Turns display lists into pixels. It repaints only where a list differs from the last, so a moving play
/// head or a pulsing ring costs next to nothing, with or without a graphics card.
class Painter {
public:
    /// The backdrop shows around the letterboxed canvas.
    Painter(std::filesystem::path assets, rt::Colour backdrop)
        : art_(std::move(assets)), backdrop_(backdrop) {}

    /// Returns the areas of the image that have changed.
    std::vector<PixelArea> paint(const rt::DisplayList& list);
    const Bitmap& image() const { return image_; }

private:
    /// Art in its place on the display.
    struct Stamp {
        ArtCache::Art art;
        int left;
        int top;
        PixelArea visible;
        rt::Colour tint;
        double opacity;

        bool operator==(const Stamp&) const = default;
    };

    /// How a layer's units map to the display, and the part of the display that it may paint.
    struct Space {
        rt::Letterbox letterbox;
        PixelArea clip;

        PixelArea to_pixels(rt::Rect area) const;
    };

    Space space_of(rt::Size size, rt::Size display) const;
    void place(const rt::Sprite& sprite, const Space& space);
    void place(const rt::Box& box, const Space& space);
    void place(const rt::Text& text, const Space& space);
    std::vector<PixelArea> differences(const std::vector<Stamp>& before) const;
    void repaint(PixelArea area);

    ArtCache art_;
    rt::Colour backdrop_;
    Bitmap image_;
    std::vector<Stamp> stamps_;
};

}  // namespace zemblo
