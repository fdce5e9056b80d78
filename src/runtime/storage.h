#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace rt {

/// The bytes of one file. An operation that fails throws a std::system_error, whose what() gives the reason
/// in words for the user: it names what refused, where that is not the file. A write that returns is in the
/// file, where a kill of the process cannot undo it; a replacement is on the device too, and a patch, or a
/// staged file and its commit, once a sync that began after it has returned.
class Storage {
public:
    struct Patch {
        std::size_t offset;
        std::string_view bytes;
    };

    /// A patch that is cut short, or a file that grew, is cut at a multiple of this, the smallest sector that
    /// disks have.
    static constexpr std::size_t sector = 512;

    virtual ~Storage() = default;

    /// What to call the file when talking to the user.
    virtual std::string name() const = 0;

    /// A file that does not exist reads as empty.
    virtual std::string read() = 0;

    /// Overwrites bytes in place, and grows the file by those that start at its end. Returns false, having
    /// written nothing, if the file is gone or is not `size` bytes long. It grows the file first, and a patch
    /// that fails cuts it back to `size`, which needs no room: the file is as it was, but for the overwrites
    /// made before the failure, if any, each value old or new.
    virtual bool patch(std::span<const Patch> patches, std::size_t size) = 0;

    /// Makes the pieces, one after another, the whole file: all of them or none.
    virtual void replace(std::span<const std::string_view> pieces) = 0;

    /// Writes the pieces as a new file of their own, to take the file's place at `commit`, and forgets any
    /// other staged before. The file itself is left as it is.
    virtual void stage(std::span<const std::string_view> pieces) = 0;
    /// Puts the staged file in the file's place, once a sync has put it on the device.
    virtual void commit() = 0;
    /// Forgets the staged file, if there is one.
    virtual void discard() = 0;

    /// Puts on the device what patches have written to the file, a staged file and a commit. Safe on a
    /// thread of its own while another writes, as it may take the disk's time.
    virtual void sync() = 0;
};

}  // namespace rt
