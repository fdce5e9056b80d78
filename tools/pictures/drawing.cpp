/*
 * Builds one picture as a growing string of SVG elements, which svg() finally wraps in a document.
 * The shapes and labels pass their values as fields to add(), which fills in a template from disk,
 * while place() inserts a whole source file. SVG paints in document order, so a later call covers
 * an earlier one, and transform() moves only what is already there.
 */
#include "pictures/drawing.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "composer/look.h"

namespace zemblo {
namespace {

// Two digits a channel keep the leading zeros: red 13, green 16 and blue 23 give "#0d1017".
std::string hex(rt::Colour colour) {
    return fmt::format("#{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue);
}

}  // namespace

// Numbers become text here, so a template's placeholder can't carry a number format such as ".2f".
Drawing::Field::Field(const char* field_name, double number) : Field(field_name, fmt::to_string(number)) {}

Drawing::Field::Field(const char* field_name, rt::Colour colour) : Field(field_name, hex(colour)) {}

Drawing& Drawing::add(std::string_view name, rt::Rect area, std::initializer_list<Field> fields) {
    const std::initializer_list<Field> common{
        {"night", look::night},
        {"dark_key", look::dark_key},
        {"paper", look::paper},
        {"width", picture_.size.width},
        {"height", picture_.size.height},
        {"left", area.x},
        {"top", area.y},
        {"across", area.width},
        {"down", area.height},
    };
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    // Copying an initializer_list copies no fields, only a view of them; both arrays outlive the
    // loop.
    for (const auto& list : {fields, common}) {
        for (const Field& field : list) values.push_back(fmt::arg(field.name, field.value));
    }
    // The template is parsed at run time: a placeholder without a matching field throws, and a
    // literal brace must be doubled.
    elements_ += fmt::vformat(read(fmt::format("templates/{}", name)), values);
    return *this;
}

// The source is inserted unparsed, so its braces stay single, unlike a template's. Parts painted
// in currentColor take the colour. A centre of 100 and a side of 72 span 64 to 136.
Drawing& Drawing::place(std::string_view source, rt::Point centre, double side, rt::Colour colour) {
    elements_ +=
        fmt::format(R"(<svg x="{0}" y="{1}" width="{2}" height="{2}" color="{3}">{4}</svg>)",
                    centre.x - side / 2, centre.y - side / 2, side, hex(colour), read(std::string(source)));
    return *this;
}

Drawing& Drawing::key(rt::Colour fill, double radius) {
    return add("key", area(), {{"fill", fill}, {"radius", radius}});
}

Drawing& Drawing::plate(rt::Rect area, double radius, rt::Colour fill, double opacity) {
    return add("plate", area, {{"radius", radius}, {"fill", fill}, {"opacity", opacity}});
}

// An SVG stroke straddles its path, so the path moves in by half the thickness: 3 units for a
// thickness of 6.
Drawing& Drawing::ring(rt::Rect area, double radius, double thickness, rt::Colour colour, double opacity) {
    return add("ring", area.grown(-thickness / 2),
               {{"radius", radius}, {"thickness", thickness}, {"colour", colour}, {"opacity", opacity}});
}

Drawing& Drawing::label(std::string_view text, rt::Point centre, double size, rt::Colour colour) {
    return outlined_label(text, centre, size, colour, colour, 0);
}

Drawing& Drawing::outlined_label(std::string_view text, rt::Point centre, double size, rt::Colour colour,
                                 rt::Colour outline, double width) {
    return add("label", {},
               {{"text", std::string(text)},
                {"x", centre.x},
                {"y", centre.y},
                {"size", size},
                {"fill", colour},
                {"outline", outline},
                {"outline_width", width}});
}

// The origin stays put under the scaling: with origin 50, scale 0.85 and no shift, the offset is
// 7.5, and 50 maps to 42.5 + 7.5 = 50. A second call wraps the first, so it acts on the result.
Drawing& Drawing::transform(rt::Scale scale, rt::Point shift) {
    const rt::Point origin = picture_.origin;
    elements_ =
        fmt::format(R"svg(<g transform="matrix({} 0 0 {} {} {})">{}</g>)svg", scale.x, scale.y,
                    origin.x * (1 - scale.x) + shift.x, origin.y * (1 - scale.y) + shift.y, elements_);
    return *this;
}

std::string Drawing::svg() const {
    // The style lets a placed drawing reach out of its square, as the trombone's slide does.
    const rt::Rect inked = area().grown(picture_.bleed);
    // With no aspect ratio to preserve, the drawing fills its bitmap exactly, even where rounding
    // changed the proportions.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">)"
        "<style>svg {{ overflow: visible }}</style>{}</svg>",
        inked.x, inked.y, inked.width, inked.height, elements_);
}

std::string Drawing::read(const std::string& source) const {
    const std::filesystem::path file = sources_ / (source + ".svg");
    std::ostringstream text;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file throws just
    // as a missing one does.
    if (!(text << std::ifstream(file).rdbuf()))
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return text.str();
}

}  // namespace zemblo
