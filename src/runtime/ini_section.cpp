/*
 * Looks up and edits the assignments in one block of text through a hash table of offsets into it.
 * The first lookup builds the table. A value of unchanged width is overwritten at once, while one
 * of another width waits in respellings_ until text() splices it in and indexes everything afresh.
 * Meanwhile changes_ gathers what a saver needs to choose between patching the file and replacing
 * it.
 */
#include "runtime/ini_section.h"

#include <algorithm>
#include <utility>

#include "runtime/ini_syntax.h"

namespace rt {
namespace {

bool same_value(std::string_view a, std::string_view b) {
    if (a == b) return true;
    const auto number = ini::parse_number(a);
    // Without the first test, two different texts that are not numbers would both parse to nothing
    // and count as equal.
    return number && number == ini::parse_number(b);
}

}  // namespace

std::optional<double> IniSection::number(std::string_view key) {
    const Entry* entry = entry_of(key);
    return entry ? ini::parse_number(value_of(*entry)) : std::nullopt;
}

bool IniSection::write(std::string_view key, std::string_view value, std::string_view absent) {
    const bool reads_otherwise = !same_value(absent, value);
    Entry* entry = entry_of(key);
    if (!entry) {
        end_last_line();
        const std::size_t line = text_.size();
        text_.append(key).append("=").append(value).append("\n");
        index_lines(line);
        changes_.tail_changed = true;
        changes_.tail_reads_otherwise |= reads_otherwise;
        return reads_otherwise;
    }

    if (same_value(value_of(*entry), value)) return false;
    const Span old = entry->value;
    const bool in_tail = old.start >= in_file_;
    if (in_tail) {
        changes_.tail_changed = true;
        changes_.tail_reads_otherwise |= reads_otherwise;
    }
    // Looked up before the widths are compared, because value_of prefers a waiting value and would
    // hide one written into the text.
    if (const auto respelt = respellings_.find(old); respelt != respellings_.end()) {
        respelt->second = value;
    } else if (value.size() == old.size) {
        text_.replace(old.start, old.size, value);
        if (!in_tail) changes_.overwritten.push_back(old);
    } else {
        respellings_.emplace(old, value);
        changes_.respelt = true;
    }
    return true;
}

void IniSection::end_last_line() {
    if (text_.empty() || text_.ends_with('\n')) return;
    text_.push_back('\n');
    changes_.tail_changed = true;
}

const std::string& IniSection::text() {
    if (respellings_.empty()) return text_;

    std::string text;
    text.reserve(text_.size());
    std::size_t taken = 0;
    // The map runs in text order: for "a=5" turned to 12, this copies "a=", adds "12" and resumes
    // after the 5.
    for (const auto& [old, value] : respellings_) {
        text.append(text_, taken, old.start - taken).append(value);
        taken = old.end();
    }
    text_ = std::move(text.append(text_, taken));
    respellings_.clear();

    // The splice moved the text, so every stored span is stale.
    std::ranges::fill(slots_, Entry{});
    entries_ = 0;
    index_lines(0);
    return text_;
}

std::string_view IniSection::value_of(const Entry& entry) const {
    const auto respelt = respellings_.find(entry.value);
    return respelt == respellings_.end() ? text_at(entry.value) : respelt->second;
}

IniSection::Entry* IniSection::entry_of(std::string_view key) {
    if (slots_.empty()) {
        slots_.resize(16);
        index_lines(0);
    }
    Entry& slot = slot_for(key);
    // A key of size 0 marks a free slot.
    return slot.key.size > 0 ? &slot : nullptr;
}

/// The slot that holds a key, or the free one where it belongs.
IniSection::Entry& IniSection::slot_for(std::string_view key) {
    for (std::size_t probe = std::hash<std::string_view>{}(key);; ++probe) {
        // The mask needs a power of two, which 16 and each doubling keep; the probing ends because
        // index() leaves slots free.
        Entry& slot = slots_[probe & (slots_.size() - 1)];
        if (slot.key.size == 0 || text_at(slot.key) == key) return slot;
    }
}

void IniSection::index_lines(std::size_t from) {
    const auto span_of = [this](std::string_view part) {
        // Works only while the parsed parts are views into text_ itself.
        return Span{static_cast<std::uint32_t>(part.data() - text_.data()),
                    static_cast<std::uint32_t>(part.size())};
    };
    for (std::string_view rest = std::string_view(text_).substr(from); !rest.empty();) {
        const std::string_view line = ini::first_line(rest);
        if (const auto found = ini::parse_assignment(line))
            index({span_of(found->key), span_of(found->value)});
        rest.remove_prefix(line.size());
    }
}

void IniSection::index(Entry entry) {
    Entry& slot = slot_for(text_at(entry.key));
    if (slot.key.size == 0) ++entries_;
    // Replaces an earlier line's entry, so the later one counts.
    slot = entry;

    // Grows at two thirds full: of 16 slots, the 11th key brings 32.
    if (3 * entries_ < 2 * slots_.size()) return;
    for (const Entry& kept : std::exchange(slots_, std::vector<Entry>(2 * slots_.size()))) {
        if (kept.key.size > 0) slot_for(text_at(kept.key)) = kept;
    }
}

}  // namespace rt
