#pragma once

#include <cstdint>
#include <random>

namespace rt {

class Random {
public:
    virtual ~Random() = default;

    /// A whole number from 0 to `limit` - 1, each as likely as the others.
    virtual int below(int limit) = 0;
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    // Not std::uniform_int_distribution: a seed should give the same run with any standard library.
    int below(int limit) override { return static_cast<int>(engine_() % static_cast<std::uint64_t>(limit)); }

private:
    std::mt19937_64 engine_;
};

}  // namespace rt
