#pragma once

#include <algorithm>
#include <cmath>

namespace zemblo {

/// A tempo or volume, up to 1. Whole twentieths, so stepping never drifts.
template <int LowestTwentieth>
class Level {
public:
    constexpr Level() = default;
    /// The level nearest to any finite value.
    explicit Level(double value)
        : twentieths_(static_cast<int>(std::lround(std::clamp(value * 20, double{LowestTwentieth}, 20.0)))) {}

    constexpr double value() const { return twentieths_ / 20.0; }
    constexpr int percent() const { return 5 * twentieths_; }

    /// Moves by a number of twentieths, as far as the range allows.
    constexpr void step(int by) { twentieths_ = std::clamp(twentieths_ + by, LowestTwentieth, 20); }

    bool operator==(const Level&) const = default;

private:
    int twentieths_ = 10;
};

using Volume = Level<0>;
/// Never 0, which would freeze the clock.
using Tempo = Level<1>;

}  // namespace zemblo
