#pragma once

#include <array>
#include <span>

namespace rt {

/// Keeps a signal inside the ceiling by turning it down just before a peak arrives. A signal that stays
/// under the ceiling passes bit for bit, `delay` samples later.
class Limiter {
public:
    static constexpr float ceiling = 0.98F;
    static constexpr int block = 64;
    static constexpr int delay = 2 * block;

    void process(std::span<float> signal);

private:
    void plan_next_block();

    std::array<float, delay> waiting_{};
    int cursor_ = 0;
    float peak_ = 0;           ///< Of the block that is coming in.
    float previous_room_ = 1;  ///< The most gain that the block before it can take.
    float gain_ = 1;
    float target_ = 1;  ///< The gain at the end of the block that is going out.
    float slope_ = 0;
};

}  // namespace rt
