/*
 * Turns a SoundFont into numbered WAV files: each instrument's keys are rendered, shaped, levelled
 * and written in turn. All the sounds of an instrument are recorded before levelling, since a kit
 * is levelled by its loudest one.
 */
#include <filesystem>
#include <vector>

#include "model/instruments.h"
#include "playback/row_sound.h"
#include "runtime/wav.h"
#include "samples/level.h"
#include "samples/shaping.h"
#include "samples/sources.h"
#include "samples/synthesiser.h"
#include "tool_main.h"

namespace zemblo {
namespace {

// The sounds keep the order of the source's keys, which decides their file numbers. A silent take
// makes shaped() throw.
std::vector<Audio> record(const Source& source, const std::filesystem::path& soundfont) {
    Synthesiser synthesiser(soundfont, source.preset, source.render_rate);
    std::vector<Audio> sounds;
    for (const int key : source.keys) sounds.push_back(shaped(synthesiser.render(key, take_length)));
    return sounds;
}

void bake(Instrument instrument, const std::filesystem::path& soundfont,
          const std::filesystem::path& folder) {
    const std::vector<Audio> sounds = record(source_of(instrument), soundfont);
    const std::vector<Pcm> samples = is_pitched(instrument) ? levelled_notes(sounds) : levelled_kit(sounds);
    // Files count from 1 and the vector from 0, so the source needs at least sample_count() keys.
    for (int number = 1; number <= sample_count(instrument); ++number) {
        rt::write_wav(folder / (sample_name(instrument, number) + ".wav"), samples[number - 1]);
    }
}

}  // namespace
}  // namespace zemblo

int main(int argc, char** argv) {
    using namespace zemblo;
    return tool_main(argc, argv, {"soundfont", "output folder"}, [](const Paths& paths) {
        std::filesystem::create_directories(paths[1]);
        for (const Instrument instrument : Instrument::all()) bake(instrument, paths[0], paths[1]);
    });
}
