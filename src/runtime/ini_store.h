#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ini_section.h"
#include "runtime/storage.h"

namespace rt {

/// An INI file that is read once, kept in memory and saved at the cost of what changed. Whatever the file
/// holds that nobody asks for is kept as it is. The store counts on being the file's only writer.
///
/// A save writes into the file before it returns, and leaves the sync to the device to a thread of its own,
/// as the disk may take a long while: until that sync has ended well, what it covers counts as unsaved.
class IniStore {
public:
    struct Failure {
        enum class Kind {
            read,   ///< The store is empty, and will never write over the file.
            write,  ///< The changes are still in memory, and the next save tries again.
        };

        Kind kind;
        std::string file;
        std::string reason;
    };

    /// Told of a failure once, and not again until a save has succeeded.
    using FailureHandler = std::function<void(const Failure&)>;

    /// `on_saved_again` is told when a save succeeds after one that failed.
    IniStore(Storage& storage, FailureHandler on_failure, std::function<void()> on_saved_again = {});
    /// Waits for the syncs under way.
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    /// Nothing, if the file has no such section.
    IniSection* find(std::string_view name);
    /// Adds the section if the file has none.
    IniSection& section(std::string_view name);

    /// Puts every change into the file, and starts a sync of it. If the process dies meanwhile, each value is
    /// its old or its new one.
    void save();
    /// Takes in how the syncs have ended, as often as a frame: one that failed is told as a failed save.
    void take_syncs();
    /// Waits for every sync started, and takes in how they ended.
    void wait_for_syncs();

    /// Whether a change is not on storage yet, or is not known to be on the device.
    bool has_unsaved() const;
    /// Why, after a save: the file could not be read, or the last save failed.
    const std::optional<Failure>& failure() const { return failure_; }

private:
    class Syncer;
    struct SyncsEnded;

    void parse(std::string_view text);
    bool has_changes() const;
    void take(const SyncsEnded& ended);
    IniSection& add_section(std::string_view name, std::string_view header);
    bool patch_file();
    void replace_file();

    Storage& storage_;
    FailureHandler on_failure_;
    std::function<void()> on_saved_again_;
    std::deque<IniSection> sections_;  ///< In the file's order. The first is whatever precedes any header.
    std::map<std::string, IniSection*, std::less<>> by_name_;
    std::optional<Failure> failure_;
    bool rearranged_ = false;  ///< The sections do not lie in the file as they do here.
    /// Counts the patches written; each wants a sync that begins after it. A replacement is on the device
    /// already, with all that was written before it, whatever becomes of their syncs.
    std::uint64_t written_ = 0;
    std::uint64_t on_device_ = 0;     ///< Of `written_`, as far as is known.
    std::uint64_t replaced_at_ = 0;   ///< Of `written_`, those that the last replacement covered.
    std::unique_ptr<Syncer> syncer_;  ///< Started by the first patch.
};

}  // namespace rt
