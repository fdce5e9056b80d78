#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace rt {

/// The bytes of one file. An operation that fails throws a std::system_error, whose what() gives the reason
/// in words for the user: it names what refused, where that is not the file. A write that returns is in the
/// file, where a kill of the process cannot undo it; a replacement is on the device too, and a patch once a
/// sync that began after it has returned.
class Storage {
public:
    struct Patch {
        std::size_t offset;
        std::string_view bytes;
    };

    /// A patch that is cut short is cut at a multiple of this, the smallest sector that disks have.
    static constexpr std::size_t sector = 512;

    virtual ~Storage() = default;

    /// What to call the file when talking to the user.
    virtual std::string name() const = 0;

    /// A file that does not exist reads as empty.
    virtual std::string read() = 0;

    /// Overwrites bytes in place. Returns false, having written nothing, if the file is gone or is not `size`
    /// bytes long.
    virtual bool patch(std::span<const Patch> patches, std::size_t size) = 0;

    /// Makes the pieces, one after another, the whole file: all of them or none.
    virtual void replace(std::span<const std::string_view> pieces) = 0;

    /// Puts on the device what patches have written to the file. Safe on a thread of its own while another
    /// patches and replaces, as it may take the disk's time.
    virtual void sync() = 0;
};

}  // namespace rt
