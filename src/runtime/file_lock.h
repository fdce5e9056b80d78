#pragma once

#include <filesystem>
#include <optional>

#include "runtime/descriptor.h"

namespace rt {

/// A claim on a file, whichever path reaches it, that lasts until the object goes or the process dies. It is
/// taken on the folder that names the file and, where links lead out of that folder, on the folder that holds
/// the file itself. It leaves no file behind.
class FileLock {
public:
    /// Throws if the folder that names the file cannot be opened, or if the folder beyond a link cannot be
    /// locked: without that lock, a copy that names the file from there would not see this one.
    explicit FileLock(const std::filesystem::path& file);

    /// The folder that another copy holds, if one does. Nothing also on a file system that has no locks,
    /// for the folder that names the file: that is no reason to refuse to start.
    const std::optional<std::filesystem::path>& taken_elsewhere() const { return taken_elsewhere_; }

private:
    Descriptor naming_;
    std::optional<Descriptor> holding_;
    std::optional<std::filesystem::path> taken_elsewhere_;
};

}  // namespace rt
