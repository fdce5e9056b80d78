/*
 * Reads and writes sound files by copying the header and the samples as raw bytes. Both directions
 * build the header from the sample count alone, and reading accepts a file only if its header
 * equals the one built for its size.
 */
#include "runtime/wav.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <fstream>
#include <stdexcept>

#include "runtime/time.h"

namespace rt {
namespace {

static_assert(std::endian::native == std::endian::little, "the file's bytes are used as they lie");

struct Header {
    using Tag = std::array<char, 4>;

    // 100 samples give 236 and 200. `riff_bytes` must stay declared before `data_bytes`, which is
    // computed from it.
    explicit Header(std::size_t samples)
        : riff_bytes(static_cast<std::uint32_t>(36 + 2 * samples)), data_bytes(riff_bytes - 36) {}
    bool operator==(const Header&) const = default;

    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t riff_bytes;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    std::uint32_t format_bytes = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = sample_rate;
    std::uint32_t bytes_per_second = 2 * sample_rate;
    std::uint16_t bytes_per_sample = 2;
    std::uint16_t bits = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t data_bytes;
};
// Padding between the members would shift the fields in the file.
static_assert(sizeof(Header) == 44);

}  // namespace

std::vector<std::int16_t> read_wav(const std::filesystem::path& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    // A file shorter than the header gets no samples, as the subtraction would wrap round; reading
    // its header then fails.
    std::vector<std::int16_t> pcm(error || bytes < sizeof(Header) ? 0 : (bytes - sizeof(Header)) / 2);

    Header header{0};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(2 * pcm.size()));
    // Another rate or channel count, or a further chunk, makes the headers differ and is refused
    // as well.
    if (!in || header != Header{pcm.size()}) {
        throw std::runtime_error(fmt::format("{} is missing or damaged", file.string()));
    }
    return pcm;
}

void write_wav(const std::filesystem::path& file, std::span<const std::int16_t> pcm) {
    const Header header{pcm.size()};
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size_bytes()));
    // A failed open or write leaves the stream failed, so this one test covers them too.
    if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace rt
