#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace rt {

/// The bytes of one file. An operation that fails throws a std::system_error, whose what() gives the reason
/// in words for the user: it names what refused, where that is not the file. A write that returns is durable.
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
};

}  // namespace rt
