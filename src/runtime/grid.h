#pragma once

#include <array>
#include <cassert>

namespace rt {

struct GridPosition {
    int column = 0;
    int row = 0;

    bool operator==(const GridPosition&) const = default;
};

/// A fixed rectangle of values. Assignment copies the whole of it.
template <class T, int Width, int Height>
class Grid {
public:
    static constexpr bool contains(int column, int row) {
        return column >= 0 && column < Width && row >= 0 && row < Height;
    }

    T& at(int column, int row) { return cells_[index(column, row)]; }
    const T& at(int column, int row) const { return cells_[index(column, row)]; }

    void clear() { cells_.fill(T{}); }

    /// Fills this grid from the region of a larger one that starts at `corner`.
    template <int W, int H>
    void copy_from(const Grid<T, W, H>& larger, GridPosition corner) {
        for_each_position([&](int column, int row) {
            at(column, row) = larger.at(corner.column + column, corner.row + row);
        });
    }

    /// Writes this grid over the region of a larger one that starts at `corner`.
    template <int W, int H>
    void copy_into(Grid<T, W, H>& larger, GridPosition corner) const {
        for_each_position([&](int column, int row) {
            larger.at(corner.column + column, corner.row + row) = at(column, row);
        });
    }

    /// Column by column, each from its top.
    template <class Visit>
    static void for_each_position(Visit visit) {
        for (int column = 0; column < Width; ++column) {
            for (int row = 0; row < Height; ++row) visit(column, row);
        }
    }

    bool operator==(const Grid&) const = default;

private:
    static int index(int column, int row) {
        assert(contains(column, row));
        return column * Height + row;
    }

    std::array<T, std::size_t{Width} * Height> cells_{};
};

}  // namespace rt
