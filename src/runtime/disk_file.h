#pragma once

#include <filesystem>

#include "runtime/storage.h"

namespace rt {

/// A file on disk. A replacement is made as a new file beside the one it replaces, then renamed over it.
class DiskFile final : public Storage {
public:
    explicit DiskFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// Removes what replacements that were cut short have left in the file's folder. Only for the copy that
    /// holds the folder's lock, once, as it opens its store: to anyone else, a temporary may be that of a
    /// replacement under way.
    void clear_leftovers();

    std::string name() const override { return path_.string(); }
    std::string read() override;
    bool patch(std::span<const Patch> patches, std::size_t size) override;
    void replace(std::span<const std::string_view> pieces) override;

private:
    std::filesystem::path path_;
};

}  // namespace rt
