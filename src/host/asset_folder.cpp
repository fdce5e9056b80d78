/*
 * Finds the asset folder, and writes or checks a list of the CRC-32 sums of its files. Sealing
 * records a sum for each regular file and closes the list with an end mark; verifying recomputes
 * the sums and throws at the first mismatch.
 */
#include "host/asset_folder.h"

#include <fmt/core.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>

namespace zemblo {
namespace {

namespace fs = std::filesystem;

constexpr const char* list_name = "checksums";
constexpr const char* end_mark = "end";

std::optional<uLong> checksum(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    uLong sum = crc32(0, nullptr, 0);
    std::array<char, 1 << 16> block;
    // The last block is usually short and sets the stream's fail state, so the loop goes by the
    // bytes read, not by the stream.
    while (in.read(block.data(), block.size()).gcount() > 0) {
        sum = crc32(sum, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(in.gcount()));
    }
    return sum;
}

[[noreturn]] void refuse(const fs::path& file) {
    throw std::runtime_error(fmt::format("{} is missing or damaged", file.string()));
}

}  // namespace

fs::path find_assets() {
    const fs::path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
    // A program in /usr/bin looks in /usr/share/zemblo-assets first, then in an assets folder
    // beside itself.
    const fs::path installed = program_folder.parent_path() / "share" / "zemblo-assets";
    return fs::exists(installed) ? installed : program_folder / "assets";
}

void seal_assets(const fs::path& folder) {
    // The set sorts the paths, so the list does not depend on the order in which the folder is
    // walked.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != list_name) files.insert(entry.path());
    }

    std::ofstream list(folder / list_name);
    for (const fs::path& file : files) {
        const auto sum = checksum(file);
        if (!sum) refuse(file);
        list << file.lexically_relative(folder).string() << ' ' << *sum << '\n';
    }
    if (!(list << end_mark << '\n').flush()) refuse(folder / list_name);
}

void verify_assets(const fs::path& folder) {
    std::ifstream list(folder / list_name);
    std::string name;
    for (uLong sum = 0; list >> name >> sum;) {
        // A file that cannot be opened gives no sum, which equals no number, so it is refused too.
        if (checksum(folder / name) != sum) refuse(folder / name);
    }
    // The mark has no sum after it, so reading stops with its name still held. A list that is
    // absent or cut short ends on another name.
    if (name != end_mark) refuse(folder / list_name);
}

}  // namespace zemblo
