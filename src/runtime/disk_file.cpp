#include "runtime/disk_file.h"

#include <sys/stat.h>

#include <cstdio>

#include "runtime/descriptor.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

/// Many times the largest file we write. Anything larger is not ours, and might not fit in memory.
constexpr std::uintmax_t largest_file = 128 << 20;

void write_at(const Descriptor& file, std::size_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written =
            checked(::pwrite(file.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset)));
        bytes.remove_prefix(written);
        offset += written;
    }
}

/// The file that a replacement takes the place of.
fs::path target_of(const fs::path& path) {
    // A rename would swap a link for a file.
    return fs::is_symlink(path) ? fs::canonical(path) : fs::absolute(path);
}

/// Where a replacement is written before it takes the file's place.
fs::path temporary_of(const fs::path& target) {
    return target.string() + ".tmp";
}

/// Makes a rename last, on the file systems that can.
void sync_folder(const fs::path& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    const int result = ::fsync(folder.get());
    if (errno != EINVAL) checked(result);
}

}  // namespace

std::string DiskFile::read() {
    // What a replacement cut short left behind. The rename had not happened, so the file is whole without it.
    if (!fs::is_symlink(path_) || fs::exists(path_)) ::unlink(temporary_of(target_of(path_)).c_str());

    if (!fs::exists(fs::symlink_status(path_))) return {};
    const std::uintmax_t size = fs::file_size(path_);  // throws for a folder, a device or a broken link
    if (size > largest_file) throw std::system_error(std::make_error_code(std::errc::file_too_large));

    const Descriptor file(path_, O_RDONLY);
    std::string bytes(size, '\0');
    std::size_t filled = 0;
    while (const auto count = checked(::read(file.get(), bytes.data() + filled, size - filled)))
        filled += count;
    bytes.resize(filled);
    return bytes;
}

bool DiskFile::patch(std::span<const Patch> patches, std::size_t size) {
    if (!fs::exists(path_) || fs::file_size(path_) != size) return false;

    const Descriptor file(path_, O_WRONLY);
    for (const Patch& patch : patches) write_at(file, patch.offset, patch.bytes);
    checked(::fdatasync(file.get()));
    return true;
}

void DiskFile::replace(std::span<const std::string_view> pieces) {
    const fs::path target = target_of(path_);
    const fs::file_status old = fs::status(target);
    // A rename would get round a file that its owner has made read-only.
    if (fs::exists(old)) checked(::access(target.c_str(), W_OK));

    const fs::path temporary = temporary_of(target);
    const int created = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (created < 0 && (errno == EACCES || errno == EPERM)) throw FolderRefused(errno, target.parent_path());
    checked(created);
    try {
        const Descriptor file(created);
        // Unchecked: a file system that has no permissions refuses this.
        if (fs::exists(old)) ::fchmod(file.get(), static_cast<mode_t>(old.permissions()));
        std::size_t offset = 0;
        for (const std::string_view piece : pieces) {
            write_at(file, offset, piece);
            offset += piece.size();
        }
        checked(::fsync(file.get()));
        checked(std::rename(temporary.c_str(), target.c_str()));
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    sync_folder(target.parent_path());
}

}  // namespace rt
