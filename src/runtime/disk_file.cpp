#include "runtime/disk_file.h"

#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <utility>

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

struct stat status_of(const Descriptor& file) {
    struct stat found {};
    checked(::fstat(file.get(), &found));
    return found;
}

bool same_file(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Why the file could not be locked for this descriptor alone, or 0. EWOULDBLOCK: another claim holds it.
int lock(const Descriptor& file) {
    return ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

/// The file that a name leads to, opened, or nothing where nothing at all stands at the name. Throws why
/// what stands there cannot be read: a folder, a device, a broken link.
std::optional<Descriptor> open_existing(const fs::path& path, int flags) {
    // Without waiting, in case a pipe stands there.
    const int number = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat link {};
    if (number < 0 && errno == ENOENT && ::lstat(path.c_str(), &link) != 0) return std::nullopt;
    Descriptor file(checked(number));
    const struct stat found = status_of(file);
    if (S_ISDIR(found.st_mode)) throw std::system_error(std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(found.st_mode)) throw std::system_error(std::make_error_code(std::errc::not_supported));
    return file;
}

/// All that the file holds.
std::string read_whole(const Descriptor& file) {
    const auto size = static_cast<std::uintmax_t>(status_of(file).st_size);
    if (size > largest_file) throw std::system_error(std::make_error_code(std::errc::file_too_large));
    std::string bytes(size, '\0');
    std::size_t filled = 0;
    while (const auto count = checked(
               ::pread(file.get(), bytes.data() + filled, size - filled, static_cast<off_t>(filled)))) {
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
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
fs::path target_of(const fs::path& path, std::error_code& gone) {
    // A rename would swap a link for a file.
    return fs::is_symlink(path, gone) ? fs::canonical(path, gone) : fs::absolute(path, gone);
}

fs::path target_of(const fs::path& path) {
    std::error_code gone;
    fs::path target = target_of(path, gone);
    if (gone) throw std::system_error(gone);
    return target;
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
        const int created = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

/// Removes the temporaries that replacements of `file` cut short have left beside it. Never a link, which may
/// bear the name but is not ours, and never the song file, which a link of that name may lead to.
void clear_temporaries_of(const fs::path& file, const fs::path& song_file) {
    // A folder that cannot be listed holds nothing that we could clear.
    std::error_code unlisted;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), unlisted)) {
        // The rename had not happened, so the file is whole without it.
        std::error_code gone;
        if (is_temporary_of(file, entry.path().filename().string()) &&
            fs::is_regular_file(entry.symlink_status(gone)) &&
            !fs::equivalent(entry.path(), song_file, gone)) {
            ::unlink(entry.path().c_str());
        }
    }
}

/// How often a claim looks again for the file that its name leads to, when a replacement has moved it
/// between the opening and the lock. Only a name replaced over and over again, on purpose, takes more.
constexpr int claim_attempts = 100;

/// Removes a new file that is not to take the old one's place after all, and throws why the call before
/// failed.
[[noreturn]] void given_up(const fs::path& temporary) {
    const int refusal = errno;
    ::unlink(temporary.c_str());
    throw std::system_error(refusal, std::generic_category());
}

}  // namespace

struct DiskFile::Claim {
    explicit Claim(const fs::path& named_in) : folder(named_in, O_RDONLY | O_DIRECTORY) {}

    Descriptor folder;
    /// Where the file lies, or will be made.
    fs::path target;
    /// Locked: nothing, where the name led nowhere. Shared with a sync under way, which a replacement may
    /// overtake.
    std::shared_ptr<const Descriptor> file;
    /// Why what stood at the name could not be opened, or 0.
    int unreadable = 0;
    /// Why the file could be opened only for reading, or 0.
    int unwritable = 0;
};

/// A new file written beside the one that it is to replace.
struct DiskFile::NewFile {
    fs::path target;
    fs::path temporary;
    std::shared_ptr<const Descriptor> file;
};

DiskFile::DiskFile(fs::path path) : path_(std::move(path)) {}

DiskFile::~DiskFile() {
    discard();
}

std::optional<fs::path> DiskFile::claim() try {
    claim_.reset();
    const fs::path folder = path_.parent_path();
    auto taking = std::make_unique<Claim>(folder);
    // A file system that has no locks is no reason to refuse a plain folder, as before there were any.
    if (lock(taking->folder) == EWOULDBLOCK) return folder;

    for (int attempt = 0; attempt < claim_attempts; ++attempt) {
        taking->target = fs::absolute(path_);
        std::optional<Descriptor> opening;
        try {
            try {
                opening = open_existing(path_, O_RDWR);
            } catch (const std::system_error& error) {
                const int refused = error.code().value();
                // Refused for its mode, its file system, or as immutable: it can still be read.
                if (refused != EACCES && refused != EROFS && refused != EPERM) throw;
                opening = open_existing(path_, O_RDONLY);
                taking->unwritable = refused;
            }
        } catch (const std::system_error& error) {
            taking->unreadable = error.code().value();
        }
        if (!opening) break;
        taking->file = std::make_shared<const Descriptor>(std::move(*opening));

        std::error_code moved;
        taking->target = target_of(path_, moved);
        const int refusal = lock(*taking->file);
        if (refusal == EWOULDBLOCK) return taking->target;
        std::error_code unknown;
        if (refusal != 0 && !fs::equivalent(taking->target.parent_path(), folder, unknown)) {
            throw std::system_error(
                refusal, std::generic_category(),
                fmt::format("cannot lock {}, which {} leads to", taking->target.string(), path_.string()));
        }
        // A replacement may have put another file in its place since it was opened, or the link have led
        // elsewhere as the target was found.
        const auto still_leads_there = [&](const fs::path& name) {
            struct stat named {};
            return ::stat(name.c_str(), &named) == 0 && same_file(named, status_of(*taking->file));
        };
        if (!moved && still_leads_there(path_) && still_leads_there(taking->target)) break;
        taking->file.reset();
        taking->unwritable = 0;
        if (attempt + 1 == claim_attempts) {
            throw std::system_error(
                EAGAIN, std::generic_category(),
                fmt::format("cannot lock {}, which is replaced again and again", path_.string()));
        }
    }
    claim_ = std::move(taking);
    return std::nullopt;
} catch (const fs::filesystem_error& error) {
    throw plainly(error);
}

void DiskFile::clear_leftovers() {
    clear_temporaries_of(path_, path_);
    if (claim_ && claim_->file && claim_->target != fs::absolute(path_))
        clear_temporaries_of(claim_->target, path_);
}

std::string DiskFile::read() try {
    if (!claim_) {
        const std::optional<Descriptor> file = open_existing(path_, O_RDONLY);
        return file ? read_whole(*file) : std::string();
    }
    if (claim_->unreadable != 0) throw std::system_error(claim_->unreadable, std::generic_category());
    return claim_->file ? read_whole(*claim_->file) : std::string();
} catch (const fs::filesystem_error& error) {
    throw plainly(error);
}

bool DiskFile::patch(std::span<const Patch> patches, std::size_t size) try {
    std::optional<Descriptor> named;
    if (!claim_) named = open_existing(path_, O_WRONLY);
    const Descriptor* file = claim_ ? claim_->file.get() : named ? &*named : nullptr;
    if (file == nullptr) return false;
    const struct stat found = status_of(*file);
    if (found.st_nlink == 0 || static_cast<std::size_t>(found.st_size) != size) return false;
    if (claim_ && claim_->unwritable != 0)
        throw std::system_error(claim_->unwritable, std::generic_category());

    try {
        for (const bool growing : {true, false}) {
            for (const Patch& patch : patches) {
                if ((patch.offset >= size) == growing) write_at(*file, patch.offset, patch.bytes);
            }
        }
    } catch (const std::system_error&) {
        // Unchecked: where even this fails, the next save writes the whole file again, as after any failure.
        [[maybe_unused]] const int cut = ::ftruncate(file->get(), static_cast<off_t>(size));
        throw;
    }
    return true;
} catch (const fs::filesystem_error& error) {
    throw plainly(error);
}

DiskFile::NewFile DiskFile::write_new_file(std::span<const std::string_view> pieces) const {
    NewFile made;
    made.target = claim_ ? claim_->target : target_of(path_);
    const fs::file_status old = fs::status(made.target);
    // A rename would get round a file that its owner has made read-only.
    if (fs::exists(old)) checked(::access(made.target.c_str(), W_OK));

    Descriptor file = create_temporary(made.target, made.temporary);
    try {
        // Locked before it takes the old file's place, so that the claim goes with the name. Unchecked: a
        // file system without locks refuses, and a claim that needs them has been refused at its start.
        if (claim_) lock(file);
        // Unchecked: a file system that has no permissions refuses this.
        if (fs::exists(old)) ::fchmod(file.get(), static_cast<mode_t>(old.permissions()));
        std::size_t offset = 0;
        for (const std::string_view piece : pieces) {
            write_at(file, offset, piece);
            offset += piece.size();
        }
    } catch (const std::system_error&) {
        ::unlink(made.temporary.c_str());
        throw;
    }
    made.file = std::make_shared<const Descriptor>(std::move(file));
    return made;
}

/// Renames a new file, on the device already, over the one it replaces.
void DiskFile::put_in_place(NewFile& made) {
    if (std::rename(made.temporary.c_str(), made.target.c_str()) != 0) given_up(made.temporary);
    if (claim_) {
        const std::scoped_lock swap(swapping_);
        claim_->file = made.file;
        claim_->unwritable = 0;
    }
}

void DiskFile::replace(std::span<const std::string_view> pieces) try {
    discard();
    NewFile made = write_new_file(pieces);
    if (::fsync(made.file->get()) != 0) given_up(made.temporary);
    put_in_place(made);
    sync_folder(made.target.parent_path());
} catch (const fs::filesystem_error& error) {
    throw plainly(error);
}

void DiskFile::stage(std::span<const std::string_view> pieces) try {
    discard();
    auto made = std::make_unique<NewFile>(write_new_file(pieces));
    const std::scoped_lock swap(swapping_);
    staged_ = std::move(made);
} catch (const fs::filesystem_error& error) {
    throw plainly(error);
}

std::unique_ptr<DiskFile::NewFile> DiskFile::take_staged() {
    const std::scoped_lock swap(swapping_);
    return std::move(staged_);
}

void DiskFile::commit() {
    const std::unique_ptr<NewFile> made = take_staged();
    if (!made) return;
    put_in_place(*made);
    const std::scoped_lock swap(swapping_);
    renamed_in_ = made->target.parent_path();
}

void DiskFile::discard() {
    if (const std::unique_ptr<NewFile> made = take_staged()) ::unlink(made->temporary.c_str());
}

void DiskFile::sync() {
    std::shared_ptr<const Descriptor> file;
    std::shared_ptr<const Descriptor> staged;
    std::optional<fs::path> renamed_in;
    {
        const std::scoped_lock take(swapping_);
        if (claim_) file = claim_->file;
        if (staged_) staged = staged_->file;
        renamed_in = std::exchange(renamed_in_, std::nullopt);
    }
    // A sync that fails is followed by a replacement, which syncs the folder itself.
    if (staged) checked(::fsync(staged->get()));
    if (file) {
        checked(::fdatasync(file->get()));
    } else if (!claim_) {
        if (const std::optional<Descriptor> named = open_existing(path_, O_RDONLY))
            checked(::fdatasync(named->get()));
    }
    if (renamed_in) sync_folder(*renamed_in);
}

}  // namespace rt
