#pragma once

#include <string>
#include <variant>
#include <vector>

#include "runtime/colour.h"
#include "runtime/geometry.h"
#include "runtime/picture.h"

namespace rt {

/// The canvas is measured in layout units and letterboxed into the display, and cut off at its edges. A
/// backing is measured as the canvas is, but reaches on over the letterbox. The overlay is measured in
/// display pixels and fills it.
enum class Layer { canvas, backing, overlay };

struct Sprite {
    const Picture* picture = nullptr;
    int frame = 0;
    Point position{};
    Scale scale{};
    Colour tint = white;
    double opacity = 1;

    bool operator==(const Sprite&) const = default;
};

/// A plain rectangle with round corners.
struct Box {
    Rect area;
    double radius = 0;
    Colour colour;
    double opacity = 1;

    bool operator==(const Box&) const = default;
};

/// Lines of text, parted by "#" and centred both ways on a point.
struct Text {
    std::string text;
    const Font* font = nullptr;
    Point centre;
    double scale = 1;
    Colour colour = white;

    bool operator==(const Text&) const = default;
};

inline constexpr char line_break = '#';
/// From one line to the next, in font sizes.
inline constexpr double line_spacing = 1.366;

/// Where the canvas lies in the display: as large as fits, and centred.
class Letterbox {
public:
    Letterbox(Size canvas, Size display);

    double scale() const { return scale_; }
    /// The whole display, in canvas units.
    Rect display_area() const {
        const Point corner = to_canvas({});
        return {corner.x, corner.y, display_.width / scale_, display_.height / scale_};
    }
    Point to_display(Point on_canvas) const { return corner_ + on_canvas * scale_; }
    Point to_canvas(Point on_display) const { return (on_display - corner_) * (1 / scale_); }

private:
    Size display_;
    double scale_;
    Point corner_;
};

/// One frame's drawing, back to front. It is a plain value: tests read it, and the host compares it with
/// the last one to find out whether there is anything to present.
class DisplayList {
public:
    struct Item {
        Layer layer;
        std::variant<Sprite, Box, Text> shape;

        bool operator==(const Item&) const = default;
    };

    /// Empties the list for a new frame, keeping its memory.
    void begin(Size canvas, Size display);

    /// A frame beyond the picture's last wraps round.
    void draw(Sprite sprite);
    /// Stretches the sprite so that each of its sides that meets an edge of the canvas, or lies beyond it,
    /// reaches the edge of the display: no letterbox shows beside a backing that fills the canvas.
    void draw_backing(Sprite sprite);
    void draw(const Box& box, Layer layer = Layer::canvas) { items_.push_back({layer, box}); }
    void draw(Text text, Layer layer = Layer::canvas) { items_.push_back({layer, std::move(text)}); }

    Size canvas() const { return canvas_; }
    Size display() const { return display_; }
    const std::vector<Item>& items() const { return items_; }

    bool operator==(const DisplayList&) const = default;

private:
    Size canvas_;
    Size display_;
    std::vector<Item> items_;
};

}  // namespace rt
