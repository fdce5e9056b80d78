#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// One section of an INI file. It keeps its text exactly as it was read, header and comments included, and
/// edits values where they stand. Of two lines with one key, the later counts.
class IniSection {
public:
    struct Span {
        std::uint32_t start = 0;
        std::uint32_t size = 0;

        std::uint32_t end() const { return start + size; }
        /// By where they start, for spans that do not overlap.
        bool operator<(Span other) const { return start < other.start; }
    };

    /// How the text differs from what was last saved.
    struct Changes {
        std::vector<Span> overwritten;  ///< Values that the file holds, changed and of the same width.
        bool respelt = false;           ///< Values changed to another width, which moves what follows them.
        bool tail_changed = false;      ///< Lines added, or changed, past what the file holds.
        bool tail_reads_otherwise = false;  ///< Of the lines past it, one reads otherwise than no line did.
    };

    /// The value of a key, if all of it reads as a finite number.
    std::optional<double> number(std::string_view key);
    /// A number that is there already keeps its spelling. True if the key now reads otherwise than it did,
    /// where a key that was missing read as `absent`.
    bool write(std::string_view key, std::string_view value, std::string_view absent);

    /// Adds lines as they stand in a file. Only before the first use of a key.
    void append_lines(std::string_view lines) { text_.append(lines); }
    void end_last_line();

    /// With every value written so far in its place.
    const std::string& text();
    const Changes& changes() const { return changes_; }
    void forget_changes() { changes_ = {}; }

    /// How much of the text, from its start, the file holds. What lies past it are lines added since.
    std::size_t in_file() const { return in_file_; }
    /// Once the file holds all of the text.
    void mark_in_file() { in_file_ = text().size(); }

private:
    struct Entry {
        Span key;
        Span value;
    };

    std::string_view text_at(Span span) const { return {text_.data() + span.start, span.size}; }
    std::string_view value_of(const Entry& entry) const;
    Entry* entry_of(std::string_view key);
    Entry& slot_for(std::string_view key);
    void index_lines(std::size_t from);
    void index(Entry entry);

    std::string text_;
    std::size_t in_file_ = 0;
    Changes changes_;
    /// New values of another width than the old, by the old one's place. Each would move all the text after
    /// it, so they are put in the text all together when it is next asked for.
    std::map<Span, std::string> respellings_;

    // A flat hash table, built when the section is first used: most of a large file never is. A standard map
    // would copy every key, and take several times the memory of the text.
    std::vector<Entry> slots_;
    std::size_t entries_ = 0;
};

}  // namespace rt
