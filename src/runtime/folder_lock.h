#pragma once

#include <sys/file.h>

#include "runtime/descriptor.h"

namespace rt {

/// A claim on a folder that lasts until the object goes or the process dies. It leaves no file behind.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : folder_(folder, O_RDONLY | O_DIRECTORY),
          taken_elsewhere_(::flock(folder_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

    /// False also on a file system that has no locks: that is no reason to refuse to start.
    bool taken_elsewhere() const { return taken_elsewhere_; }

private:
    Descriptor folder_;
    bool taken_elsewhere_;
};

}  // namespace rt
