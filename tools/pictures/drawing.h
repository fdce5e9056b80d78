#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/colour.h"
#include "runtime/picture.h"

namespace zemblo {

/// Puts one picture together as SVG, from the sources in the assets folder. Its coordinates are canvas
/// units from the picture's top left corner.
class Drawing {
public:
    /// A value for a "{name}" in a template.
    struct Field {
        Field(const char* field_name, std::string text) : name(field_name), value(std::move(text)) {}
        Field(const char* field_name, double number);
        Field(const char* field_name, rt::Colour colour);

        const char* name;
        std::string value;
    };

    Drawing(std::filesystem::path sources, const rt::Picture& picture)
        : sources_(std::move(sources)), picture_(picture) {}

    const rt::Picture& picture() const { return picture_; }
    rt::Rect area() const { return {0, 0, picture_.size.width, picture_.size.height}; }
    rt::Point centre() const { return area().centre(); }
    /// A point on the picture's vertical axis.
    rt::Point at(double y) const { return {centre().x, y}; }

    /// Fills a template in. Besides the given fields it can use the palette, the picture's `width` and
    /// `height`, and `left`, `top`, `across` and `down` of the area.
    Drawing& add(std::string_view name, rt::Rect area, std::initializer_list<Field> fields);
    /// Places a whole drawing, such as "symbols/play", in a square.
    Drawing& place(std::string_view source, rt::Point centre, double side, rt::Colour colour = rt::white);

    /// The face of a button, with its shadow.
    Drawing& key(rt::Colour fill, double radius = 28);
    Drawing& plate(rt::Rect area, double radius, rt::Colour fill, double opacity = 1);
    /// An outline that lies just inside the area.
    Drawing& ring(rt::Rect area, double radius, double thickness, rt::Colour colour, double opacity = 1);
    Drawing& label(std::string_view text, rt::Point centre, double size, rt::Colour colour);
    /// The same, with an outline of that width round every stroke, under the fill.
    Drawing& outlined_label(std::string_view text, rt::Point centre, double size, rt::Colour colour,
                            rt::Colour outline, double width);
    /// Scales all that is drawn so far about the picture's origin, and then moves it.
    Drawing& transform(rt::Scale scale, rt::Point shift);

    const std::string& elements() const { return elements_; }
    /// The whole document, bleed included.
    std::string svg() const;

private:
    std::string read(const std::string& source) const;

    std::filesystem::path sources_;
    const rt::Picture& picture_;
    std::string elements_;
};

}  // namespace zemblo
