#include "runtime/file_lock.h"

#include <fmt/core.h>
#include <sys/file.h>

namespace rt {
namespace {

namespace fs = std::filesystem;

/// Why the folder could not be locked, or 0.
int lock(const Descriptor& folder) {
    return ::flock(folder.get(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

}  // namespace

FileLock::FileLock(const fs::path& file) : naming_(file.parent_path(), O_RDONLY | O_DIRECTORY) {
    if (lock(naming_) == EWOULDBLOCK) {
        taken_elsewhere_ = file.parent_path();
        return;
    }
    // A file that is not there yet is made where it is named, and a broken link leads to nothing to write.
    std::error_code nowhere;
    const fs::path holder = fs::canonical(file, nowhere).parent_path();
    if (nowhere || fs::equivalent(holder, file.parent_path(), nowhere)) return;

    int refusal = 0;
    try {
        refusal = lock(holding_.emplace(holder, O_RDONLY | O_DIRECTORY));
    } catch (const std::system_error& error) {
        refusal = error.code().value();
    }
    if (refusal == EWOULDBLOCK) {
        taken_elsewhere_ = holder;
    } else if (refusal != 0) {
        throw std::system_error(refusal, std::generic_category(),
                                fmt::format("cannot lock {}, which holds the file that {} leads to",
                                            holder.string(), file.string()));
    }
}

}  // namespace rt
