#pragma once

#include <filesystem>

namespace zemblo {

/// The pictures, samples and fonts: beside the program in a build tree, or in its share folder when
/// installed.
std::filesystem::path find_assets();

/// Records a checksum of every file in the folder. The build does this last.
void seal_assets(const std::filesystem::path& folder);

/// Throws, naming the file, if one is missing or damaged. Pictures load on first use, and this way a bad one
/// stops the app at the start and not in the middle of a song.
void verify_assets(const std::filesystem::path& folder);

}  // namespace zemblo
