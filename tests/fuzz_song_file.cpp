// Whatever is in the song file, it must open, take an edit, and give that edit back with all else unchanged.

#include <cstdint>
#include <cstdlib>

#include "headless/memory_file.h"
#include "support/opened_song.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zemblo;
    MemoryFile file(std::string(data, data + size));
    OpenedSong opened(file);
    opened.edit(0, 0);
    opened.state.tempo.step(1);
    opened.edit(0, 0);

    const OpenedSong again(file);
    const bool same = again.song.grids == opened.song.grids && again.state.tempo == opened.state.tempo &&
                      again.state.instrumentvol == opened.state.instrumentvol &&
                      again.state.mastervolume == opened.state.mastervolume &&
                      again.state.firstload == opened.state.firstload;
    if (!same) std::abort();
    return 0;
}
