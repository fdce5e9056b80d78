#pragma once

#include <array>

namespace zemblo {

/// A whole number from First to Last that wraps at both ends, so it can never be out of range.
template <int First, int Last>
class Cyclic {
public:
    static constexpr int count = Last - First + 1;

    constexpr Cyclic(int value = First) : index_(((value - First) % count + count) % count) {}
    constexpr operator int() const { return First + index_; }

    /// The place in the cycle, counted from 0.
    constexpr int index() const { return index_; }

    static constexpr std::array<Cyclic, count> all() {
        std::array<Cyclic, count> values;
        for (int i = 0; i < count; ++i) values[i] = First + i;
        return values;
    }

private:
    int index_;
};

/// An array with one element for each value of a Cyclic, and indexed by it.
template <class Number, class T>
struct Numbered {
    static constexpr Numbered filled(const T& value) {
        Numbered result;
        result.items.fill(value);
        return result;
    }

    constexpr T& operator[](Number number) { return items[number.index()]; }
    constexpr const T& operator[](Number number) const { return items[number.index()]; }
    bool operator==(const Numbered&) const = default;

    std::array<T, Number::count> items{};
};

}  // namespace zemblo
