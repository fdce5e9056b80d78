#pragma once

#include <string>
#include <string_view>

#include "runtime/geometry.h"

namespace rt {

/// What the logic knows of a picture. Its pixels are the host's business.
struct Picture {
    std::string_view name;
    Size size;
    Point origin{};  ///< The point that lands on an object's position, from the top left corner.
    int frames = 1;
    double bleed = 0;  ///< How far a shadow or a title reaches beyond the size. It takes no touches.

    constexpr Rect bounds(Point position, Scale scale = {}) const {
        return {position.x - origin.x * scale.x, position.y - origin.y * scale.y, size.width * scale.x,
                size.height * scale.y};
    }

    /// The bounds with the bleed around them: the area that the picture's file covers.
    constexpr Rect inked_bounds(Point position, Scale scale = {}) const {
        const Rect area = bounds(position, scale);
        return {area.x - bleed * scale.x, area.y - bleed * scale.y, area.width + 2 * bleed * scale.x,
                area.height + 2 * bleed * scale.y};
    }

    std::string file_name(int frame) const {
        return std::string(name) + '_' + std::to_string(frame) + ".png";
    }
};

struct Font {
    std::string_view file_name;
    double size;
};

}  // namespace rt
