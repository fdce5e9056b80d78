#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/instruments.h"
#include "runtime/sample.h"

namespace zemblo {

/// Every sample of every instrument, in memory.
class SampleSet {
public:
    /// Called from several threads at once.
    using Loader = std::function<std::vector<std::int16_t>(const std::string& name)>;

    explicit SampleSet(const Loader& load);
    /// Reads the files that the build baked.
    static SampleSet from_folder(const std::filesystem::path& folder);

    /// Samples are numbered from 1.
    const rt::Sample& at(Instrument instrument, int number) const { return samples_[instrument][number - 1]; }

private:
    PerInstrument<std::vector<rt::Sample>> samples_;
};

}  // namespace zemblo
