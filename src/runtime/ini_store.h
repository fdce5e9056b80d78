#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ini_section.h"
#include "runtime/storage.h"

namespace rt {

/// An INI file that is read once, kept in memory and saved at the cost of what changed. Whatever the file
/// holds that nobody asks for is kept as it is. The store counts on being the file's only writer.
///
/// A save writes into the file before it returns, and leaves the sync to the device to a thread of its own,
/// as the disk may take a long while: until that sync has ended well, what it covers counts as unsaved.
///
/// A save patches values in place and adds lines at the end of the file, where a new section goes. A line
/// added to an earlier section cannot be put in place without moving all that follows it, so one that reads
/// as its absence does waits: a replacement takes it into the file once every sync has ended, and is synced
/// beside the frames too. Until then the file holds all that it reads as. Anything else replaces the file,
/// and so does the first save to a file that ends in what a write cut short left there.
class IniStore {
public:
    using Clock = std::chrono::steady_clock;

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

    /// `on_saved_again` is told when a save succeeds after one that failed. `before_writing` is told before
    /// each write to the file, on the thread that makes it: what the store then holds unsaved is what a write
    /// that never returns leaves unsaved.
    IniStore(Storage& storage, FailureHandler on_failure, std::function<void()> on_saved_again = {},
             std::function<void()> before_writing = {});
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
    /// Waits for every sync started, and takes in how they ended; and for the lines that wait, put in. False
    /// if the device has not answered by `deadline`.
    bool wait_for_syncs(Clock::time_point deadline = Clock::time_point::max());

    /// Whether a change is not on storage yet, or is not known to be on the device.
    bool has_unsaved() const;
    /// Why, after a save: the file could not be read, or the last save failed.
    const std::optional<Failure>& failure() const { return failure_; }
    /// What to call the file when talking to the user.
    std::string file() const { return storage_.name(); }

private:
    class Syncer;
    struct SyncsEnded;

    void parse(std::string_view text);
    bool has_changes() const;
    void take(const SyncsEnded& ended);
    IniSection& add_section(std::string_view name, std::string_view header);
    bool write_in_place();
    std::vector<std::string_view> whole_text();
    void replace_file();
    void put_in_waiting_lines();
    std::uint64_t want_sync();
    /// The storage, for a write that `before_writing` has been told of.
    Storage& writing();

    Storage& storage_;
    FailureHandler on_failure_;
    std::function<void()> on_saved_again_;
    std::function<void()> before_writing_;
    std::deque<IniSection> sections_;  ///< In the file's order. The first is whatever precedes any header.
    std::map<std::string, IniSection*, std::less<>> by_name_;
    std::optional<Failure> failure_;
    bool rearranged_ = false;  ///< The sections do not lie in the file as they do here.
    /// Counts the writes: patches, and what puts waiting lines in. Each wants a sync that begins after it. A
    /// replacement is on the device already, with all that was written before it, whatever becomes of their
    /// syncs.
    std::uint64_t written_ = 0;
    std::uint64_t on_device_ = 0;       ///< Of `written_`, as far as is known.
    std::uint64_t replaced_at_ = 0;     ///< Of `written_`, those that the last replacement covered.
    std::uint64_t values_written_ = 0;  ///< The last of `written_` that changed a value.
    std::uint64_t staged_at_ = 0;       ///< The write of the file staged to take in the waiting lines, or 0.
    std::optional<std::uint64_t> stage_refused_at_;  ///< `values_written_` when a staging failed.
    std::unique_ptr<Syncer> syncer_;                 ///< Started by the first patch.
};

}  // namespace rt
