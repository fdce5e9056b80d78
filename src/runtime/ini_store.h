#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ini_section.h"
#include "runtime/storage.h"

namespace rt {

/// An INI file that is read once, kept in memory and saved at the cost of what changed. Whatever the file
/// holds that nobody asks for is kept as it is. The store counts on being the file's only writer.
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

    /// Nothing, if the file has no such section.
    IniSection* find(std::string_view name);
    /// Adds the section if the file has none.
    IniSection& section(std::string_view name);

    /// Puts every change on storage. If the process dies meanwhile, each value is its old or its new one.
    void save();

    /// Whether a change is not on storage yet.
    bool has_unsaved() const;
    /// Why, after a save: the file could not be read, or the last save failed.
    const std::optional<Failure>& failure() const { return failure_; }

private:
    void parse(std::string_view text);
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
};

}  // namespace rt
