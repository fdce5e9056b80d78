#include "playback/sample_set.h"

#include <future>

#include "playback/row_sound.h"
#include "runtime/wav.h"

namespace zemblo {

// The instruments load side by side: one after another, they are a third of the time the app takes to start.
SampleSet::SampleSet(const Loader& load) {
    const auto load_instrument = [&](Instrument instrument) {
        for (int number = 1; number <= sample_count(instrument); ++number) {
            const std::string name = sample_name(instrument, number);
            samples_[instrument].emplace_back(name, load(name));
        }
    };
    PerInstrument<std::future<void>> loading;
    for (const Instrument instrument : Instrument::all()) {
        loading[instrument] = std::async(std::launch::async, load_instrument, instrument);
    }
    for (std::future<void>& loaded : loading.items) loaded.get();
}

SampleSet SampleSet::from_folder(const std::filesystem::path& folder) {
    return SampleSet([&](const std::string& name) { return rt::read_wav(folder / (name + ".wav")); });
}

}  // namespace zemblo
