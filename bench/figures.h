#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace zemblo {

/// What a benchmark found, where that is not the time it took. The closing table looks figures up by name.
inline void report(benchmark::State& state, const std::string& figure, double value) {
    state.counters[figure] = value;
}

/// All 230 grids, each with a line of music, as Zemblo writes them.
const std::string& full_store();

}  // namespace zemblo
