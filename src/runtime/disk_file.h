#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "runtime/storage.h"

namespace rt {

/// A file on disk. A replacement is made as a new file beside the one it replaces, then renamed over it.
///
/// Until it is claimed, each call works on whatever the name leads to then, as any reader's would. Once
/// claimed, it reads and writes only the file that it claimed, or the replacement that took its place.
class DiskFile final : public Storage {
public:
    explicit DiskFile(std::filesystem::path path);
    ~DiskFile() override;

    /// Claims the folder that names the file, and the file that the name leads to now, until this object
    /// goes or the process dies: no other claim on either succeeds meanwhile, whatever link or hard link it
    /// names them by. Where the name leads nowhere only the folder is claimed: a plain file is then made by
    /// the first save, and a broken link stays unreadable. Returns what another claim holds, if one does,
    /// having kept nothing.
    ///
    /// Throws if the folder cannot be opened, or if a file beyond a link out of the folder cannot be locked:
    /// a copy that names that file from its own folder would not see this one. Locks that a file system
    /// refuses are no reason to refuse a plain file, which the folder's claim keeps.
    ///
    /// Made before anything is read or written through this object: a sync under way needs the claim.
    std::optional<std::filesystem::path> claim();

    /// Removes what replacements that were cut short have left beside the file, in the folder that names it
    /// and, once claimed, beside the file claimed. Meant for the holder of the claim, once, as it opens its
    /// store: to anyone else, a temporary may be that of a replacement under way.
    void clear_leftovers();

    std::string name() const override { return path_.string(); }
    std::string read() override;
    bool patch(std::span<const Patch> patches, std::size_t size) override;
    void replace(std::span<const std::string_view> pieces) override;
    void stage(std::span<const std::string_view> pieces) override;
    void commit() override;
    void discard() override;
    void sync() override;

private:
    struct Claim;
    struct NewFile;

    NewFile write_new_file(std::span<const std::string_view> pieces) const;
    void put_in_place(NewFile& made);
    /// The staged file, which is this object's no longer.
    std::unique_ptr<NewFile> take_staged();

    std::filesystem::path path_;
    std::unique_ptr<Claim> claim_;
    /// Held to change the claimed file, the staged one and the folder to sync, and to take them for a sync.
    std::mutex swapping_;
    std::unique_ptr<NewFile> staged_;
    /// Where a commit has renamed a file that no sync has made last yet.
    std::optional<std::filesystem::path> renamed_in_;
};

}  // namespace rt
