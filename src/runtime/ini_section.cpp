#include "runtime/ini_section.h"

#include <utility>

#include "runtime/ini_syntax.h"

namespace rt {
namespace {

bool same_value(std::string_view a, std::string_view b) {
    if (a == b) return true;
    const auto number = ini::parse_number(a);
    return number && number == ini::parse_number(b);
}

}  // namespace

std::optional<double> IniSection::number(std::string_view key) {
    const Entry* entry = entry_of(key);
    return entry ? ini::parse_number(text_at(entry->value)) : std::nullopt;
}

void IniSection::write(std::string_view key, std::string_view value) {
    Entry* entry = entry_of(key);
    if (!entry) {
        end_last_line();
        const std::size_t line = text_.size();
        text_.append(key).append("=").append(value).append("\n");
        index_lines(line);
        changes_.resized = true;
        return;
    }

    const Span old = entry->value;
    if (same_value(text_at(old), value)) return;
    text_.replace(old.start, old.size, value);
    entry->value.size = static_cast<std::uint32_t>(value.size());
    if (entry->value.size == old.size) {
        changes_.overwritten.push_back(old);
        return;
    }

    for (Entry& later : slots_) {
        if (later.key.start <= old.start) continue;
        later.key.start += entry->value.size - old.size;
        later.value.start += entry->value.size - old.size;
    }
    changes_.resized = true;
}

void IniSection::end_last_line() {
    if (text_.empty() || text_.ends_with('\n')) return;
    text_.push_back('\n');
    changes_.resized = true;
}

IniSection::Entry* IniSection::entry_of(std::string_view key) {
    if (slots_.empty()) {
        slots_.resize(16);
        index_lines(0);
    }
    Entry& slot = slot_for(key);
    return slot.key.size > 0 ? &slot : nullptr;
}

/// The slot that holds a key, or the free one where it belongs.
IniSection::Entry& IniSection::slot_for(std::string_view key) {
    for (std::size_t probe = std::hash<std::string_view>{}(key);; ++probe) {
        Entry& slot = slots_[probe & (slots_.size() - 1)];
        if (slot.key.size == 0 || text_at(slot.key) == key) return slot;
    }
}

void IniSection::index_lines(std::size_t from) {
    const auto span_of = [this](std::string_view part) {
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
    slot = entry;

    if (3 * entries_ < 2 * slots_.size()) return;
    for (const Entry& kept : std::exchange(slots_, std::vector<Entry>(2 * slots_.size()))) {
        if (kept.key.size > 0) slot_for(text_at(kept.key)) = kept;
    }
}

}  // namespace rt
