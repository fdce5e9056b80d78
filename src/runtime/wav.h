#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace rt {

// The one sound format in use: mono, 16 bits, at the mixer's rate, behind a plain 44-byte header.
// Both functions throw a std::runtime_error that names the file.

std::vector<std::int16_t> read_wav(const std::filesystem::path& file);
void write_wav(const std::filesystem::path& file, std::span<const std::int16_t> pcm);

}  // namespace rt
