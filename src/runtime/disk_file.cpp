#include "runtime/disk_file.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "runtime/descriptor.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

/// Many times the largest file we write. Anything larger is not ours, and might not fit in memory.
constexpr std::uintmax_t largest_file = 128 << 20;

/// What a replacement's temporary is called after the file it replaces, before any number.
constexpr std::string_view temporary_ending = ".tmp";
/// How many names a replacement tries for its temporary. Only someone else's files stand in the way, and past
/// this many it is no accident.
constexpr int temporary_names = 1000;

/// The reason alone, as the file is named wherever a failure is told.
std::system_error plainly(const fs::filesystem_error& error) {
    return std::system_error(error.code());
}

Descriptor opened(const fs::path& path, int flags) {
    return Descriptor(checked(::open(path.c_str(), flags | O_CLOEXEC)));
}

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

/// Whether a name is one that a replacement of `file` gives its temporary.
bool is_temporary_of(const fs::path& file, std::string_view name) {
    const std::string stem = file.filename().string() + std::string(temporary_ending);
    return name.starts_with(stem) &&
           std::ranges::all_of(name.substr(stem.size()), [](unsigned char c) { return std::isdigit(c); });
}

/// Makes a new file beside the target, of this replacement's own. It is made exclusively, which never
/// follows a link: whatever else stands at a name, left there by someone else, is passed over.
Descriptor create_temporary(const fs::path& target, fs::path& temporary) {
    const std::string stem = target.string() + std::string(temporary_ending);
    const auto refused = [&](int error) {
        return std::system_error(error, std::generic_category(),
                                 fmt::format("cannot make a new file in {}", target.parent_path().string()));
    };
    for (int number = 0; number < temporary_names; ++number) {
        temporary = number == 0 ? stem : stem + std::to_string(number);
        const int created = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created >= 0) return Descriptor(created);
        if (errno == EACCES || errno == EPERM) throw refused(errno);
        if (errno != EEXIST) checked(created);
    }
    throw refused(EEXIST);
}

/// Makes a rename last, on the file systems that can.
void sync_folder(const fs::path& path) {
    const Descriptor folder = opened(path, O_RDONLY | O_DIRECTORY);
    const int result = ::fsync(folder.get());
    if (errno != EINVAL) checked(result);
}

}  // namespace

void DiskFile::clear_leftovers() {
    // A folder that cannot be listed holds nothing that we could clear.
    std::error_code unlisted;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_.parent_path(), unlisted)) {
        // What a replacement cut short left behind. The rename had not happened, so the file is whole
        // without it. Never a link, which may bear the name but is not ours, and never the file itself,
        // which a link of that name may lead to.
        std::error_code gone;
        if (is_temporary_of(path_, entry.path().filename().string()) &&
            fs::is_regular_file(entry.symlink_status(gone)) && !fs::equivalent(entry.path(), path_, gone)) {
            ::unlink(entry.path().c_str());
        }
    }
}

std::string DiskFile::read() try {
    if (!fs::exists(fs::symlink_status(path_))) return {};
    const std::uintmax_t size = fs::file_size(path_);  // throws for a folder, a device or a broken link
    if (size > largest_file) throw std::system_error(std::make_error_code(std::errc::file_too_large));

    const Descriptor file = opened(path_, O_RDONLY);
    std::string bytes(size, '\0');
    std::size_t filled = 0;
    while (const auto count = checked(::read(file.get(), bytes.data() + filled, size - filled)))
        filled += count;
    bytes.resize(filled);
    return bytes;
} catch (const fs::filesystem_error& error) {
    throw plainly(error);
}

bool DiskFile::patch(std::span<const Patch> patches, std::size_t size) try {
    if (!fs::exists(path_) || fs::file_size(path_) != size) return false;

    const Descriptor file = opened(path_, O_WRONLY);
    for (const Patch& patch : patches) write_at(file, patch.offset, patch.bytes);
    checked(::fdatasync(file.get()));
    return true;
} catch (const fs::filesystem_error& error) {
    throw plainly(error);
}

void DiskFile::replace(std::span<const std::string_view> pieces) try {
    const fs::path target = target_of(path_);
    const fs::file_status old = fs::status(target);
    // A rename would get round a file that its owner has made read-only.
    if (fs::exists(old)) checked(::access(target.c_str(), W_OK));

    fs::path temporary;
    const Descriptor file = create_temporary(target, temporary);
    try {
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
} catch (const fs::filesystem_error& error) {
    throw plainly(error);
}

}  // namespace rt
