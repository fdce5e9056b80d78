#include "runtime/ini_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/ini_syntax.h"

namespace rt {
namespace {

bool has_changed(const IniSection& section) {
    const IniSection::Changes& changes = section.changes();
    return changes.respelt || changes.tail_changed || !changes.overwritten.empty();
}

bool lacks_lines(IniSection& section) {
    return section.in_file() < section.text().size();
}

/// A value across two sectors could be left half old and half new.
bool across_sectors(std::size_t start, std::size_t size) {
    return size > 0 && start / Storage::sector != (start + size - 1) / Storage::sector;
}

/// Whether a value of the lines, which are to lie in the file from `at` on, would lie across two sectors.
bool has_value_across_sectors(std::string_view lines, std::size_t at) {
    for (std::string_view rest = lines; !rest.empty();) {
        const std::string_view line = ini::first_line(rest);
        const auto found = ini::parse_assignment(line);
        if (found && across_sectors(at + (found->value.data() - lines.data()), found->value.size()))
            return true;
        rest.remove_prefix(line.size());
    }
    return false;
}

}  // namespace

/// How the syncs have ended since the last look.
struct IniStore::SyncsEnded {
    std::uint64_t covered = 0;  ///< Every patch up to this one has had its sync, whether it failed or not.
    std::optional<std::string> refusal;  ///< Why the first sync that failed did.
    std::uint64_t refused_for = 0;       ///< The last patch that a failed sync was to cover.
};

/// Syncs the file on a thread of its own, one sync after another. Each covers every patch written before it
/// began; a patch written during one gets the next. It touches nothing but the storage's sync.
class IniStore::Syncer {
public:
    explicit Syncer(Storage& storage) : storage_(storage) {}

    /// Runs the syncs still wanted first.
    ~Syncer() {
        {
            const std::scoped_lock lock(mutex_);
            ending_ = true;
        }
        wanted_.notify_one();
        thread_.join();
    }

    Syncer(const Syncer&) = delete;
    Syncer& operator=(const Syncer&) = delete;

    /// After patch `patch`, of those counted from 1.
    void want(std::uint64_t patch) {
        {
            const std::scoped_lock lock(mutex_);
            wanted_for_ = patch;
        }
        wanted_.notify_one();
    }

    SyncsEnded take() {
        const std::scoped_lock lock(mutex_);
        return take_locked();
    }

    /// Once every sync wanted has ended. Nothing, if they have not by then.
    std::optional<SyncsEnded> wait(Clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        const auto all_ended = [this] { return ended_.covered == wanted_for_; };
        // The farthest time of all would overflow the clock's conversions.
        if (deadline == Clock::time_point::max()) {
            all_ended_.wait(lock, all_ended);
        } else if (!all_ended_.wait_until(lock, deadline, all_ended)) {
            return std::nullopt;
        }
        return take_locked();
    }

private:
    SyncsEnded take_locked() {
        SyncsEnded taken = ended_;
        ended_.refusal.reset();
        return taken;
    }

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wanted_.wait(lock, [this] { return ending_ || started_for_ < wanted_for_; });
            if (started_for_ == wanted_for_) return;
            const std::uint64_t covering = started_for_ = wanted_for_;
            lock.unlock();
            std::optional<std::string> refusal;
            try {
                storage_.sync();
            } catch (const std::exception& error) {
                refusal = error.what();
            }
            lock.lock();
            ended_.covered = covering;
            if (refusal) {
                if (!ended_.refusal) ended_.refusal = std::move(refusal);
                ended_.refused_for = covering;
            }
            all_ended_.notify_all();
        }
    }

    Storage& storage_;
    std::mutex mutex_;
    std::condition_variable wanted_;     ///< A sync is wanted, or the end.
    std::condition_variable all_ended_;  ///< A sync has ended.
    std::uint64_t wanted_for_ = 0;
    std::uint64_t started_for_ = 0;
    SyncsEnded ended_;
    bool ending_ = false;
    std::thread thread_{[this] { run(); }};  ///< Last, to start once the rest is made.
};

IniStore::IniStore(Storage& storage, FailureHandler on_failure, std::function<void()> on_saved_again,
                   std::function<void()> before_writing)
    : storage_(storage),
      on_failure_(std::move(on_failure)),
      on_saved_again_(std::move(on_saved_again)),
      before_writing_(std::move(before_writing)),
      sections_(1) {
    try {
        parse(storage_.read());
        for (IniSection& section : sections_) section.mark_in_file();
    } catch (const std::system_error& error) {
        failure_ = {Failure::Kind::read, storage_.name(), error.what()};
        on_failure_(*failure_);
    }
}

IniStore::~IniStore() = default;

// Only a line with a bracket can be a header, so the search leaps from one bracket to the next.
void IniStore::parse(std::string_view text) {
    // What a write cut short has left at the end is no line of the file's: the next save writes it without.
    if (const std::string_view last = text.substr(text.find_last_of(ini::line_ends) + 1);
        !ini::is_whole_line(last)) {
        text.remove_suffix(last.size());
        rearranged_ = true;
    }
    IniSection* current = &sections_.front();
    std::size_t taken = 0;
    for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at)) {
        const std::size_t line_start = text.find_last_of(ini::line_ends, at) + 1;
        const std::string_view line = ini::first_line(text.substr(line_start));
        at = line_start + line.size();
        const auto name = ini::parse_header(line);
        if (!name) continue;

        current->append_lines(text.substr(taken, line_start - taken));
        taken = at;
        current = find(*name);
        if (current) {
            rearranged_ = true;  // a section that comes twice is joined into one
        } else {
            current = &add_section(*name, line);
        }
    }
    current->append_lines(text.substr(taken));
}

IniSection* IniStore::find(std::string_view name) {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
}

IniSection& IniStore::section(std::string_view name) {
    if (IniSection* found = find(name)) return *found;
    return add_section(name, fmt::format("[{}]\n", name));
}

IniSection& IniStore::add_section(std::string_view name, std::string_view header) {
    IniSection& added = sections_.emplace_back();
    added.append_lines(header);
    by_name_.emplace(name, &added);
    return added;
}

void IniStore::save() {
    const bool failing = failure_.has_value();
    if ((!failing && !has_changes()) || (failing && failure_->kind == Failure::Kind::read)) return;
    try {
        // After a failed write or sync nobody knows what reached the disk, so all of it is written again.
        if (failing || !write_in_place()) {
            replace_file();
        } else {
            values_written_ = want_sync();
        }
    } catch (const std::system_error& error) {
        failure_ = {Failure::Kind::write, storage_.name(), error.what()};
        if (!failing) on_failure_(*failure_);
        return;
    }
    for (IniSection& section : sections_) section.forget_changes();
    failure_.reset();
    if (failing && on_saved_again_) on_saved_again_();
}

void IniStore::take_syncs() {
    if (syncer_) take(syncer_->take());
    put_in_waiting_lines();
}

bool IniStore::wait_for_syncs(Clock::time_point deadline) {
    for (;;) {
        if (syncer_) {
            const std::optional<SyncsEnded> ended = syncer_->wait(deadline);
            if (!ended) return false;
            take(*ended);
        }
        const std::uint64_t before = written_;
        put_in_waiting_lines();
        if (written_ == before && staged_at_ == 0) return true;
    }
}

void IniStore::take(const SyncsEnded& ended) {
    on_device_ = std::max(ended.covered, replaced_at_);
    // A sync that a replacement has overtaken failed to put on the device what is there already.
    if (!ended.refusal || ended.refused_for <= replaced_at_ || failure_) return;
    failure_ = {Failure::Kind::write, storage_.name(), *ended.refusal};
    on_failure_(*failure_);
}

bool IniStore::has_unsaved() const {
    return has_changes() || on_device_ < values_written_ ||
           (failure_ && failure_->kind == Failure::Kind::write);
}

bool IniStore::has_changes() const {
    return std::ranges::any_of(sections_, has_changed);
}

Storage& IniStore::writing() {
    if (before_writing_) before_writing_();
    return storage_;
}

std::uint64_t IniStore::want_sync() {
    if (!syncer_) syncer_ = std::make_unique<Syncer>(storage_);
    syncer_->want(++written_);
    return written_;
}

/// Writes each section's changed span in place, and what is added to the last one and after it at the end.
/// False if that cannot be done safely, having written nothing.
bool IniStore::write_in_place() {
    // What is added to the last section that the file holds anything of, and all after it, goes at its end.
    const auto last_in_file =
        std::ranges::find_if(sections_.rbegin(), sections_.rend(), [](const IniSection& section) {
            return section.in_file() > 0;
        }).base();
    if (rearranged_ || last_in_file == sections_.begin()) return false;
    // What the file grows by begins on a line of its own.
    if (std::any_of(last_in_file - 1, sections_.end(),
                    [](const IniSection& section) { return section.changes().tail_changed; })) {
        (last_in_file - 1)->end_last_line();
    }

    std::size_t size = 0;
    for (const IniSection& section : sections_) size += section.in_file();
    std::vector<Storage::Patch> patches;
    std::vector<IniSection*> grown;
    std::size_t offset = 0;
    std::size_t end = size;
    for (auto section = sections_.begin(); section != sections_.end(); ++section) {
        const IniSection::Changes& changes = section->changes();
        if (changes.respelt) return false;

        std::size_t first = section->in_file();
        std::size_t last = 0;
        for (const IniSection::Span value : changes.overwritten) {
            if (across_sectors(offset + value.start, value.size)) return false;
            first = std::min<std::size_t>(first, value.start);
            last = std::max<std::size_t>(last, value.end());
        }
        if (first < last) {
            patches.push_back(
                {offset + first, std::string_view(section->text()).substr(first, last - first)});
        }

        if (section < last_in_file - 1) {
            // Left out of the file until a replacement, unless the file would then read otherwise.
            if (changes.tail_reads_otherwise) return false;
        } else if (changes.tail_changed) {
            section->end_last_line();
            const std::string_view tail = std::string_view(section->text()).substr(section->in_file());
            if (has_value_across_sectors(tail, end)) return false;
            patches.push_back({end, tail});
            end += tail.size();
            grown.push_back(&*section);
        }
        offset += section->in_file();
    }
    if (!writing().patch(patches, size)) return false;
    for (IniSection* section : grown) section->mark_in_file();
    return true;
}

std::vector<std::string_view> IniStore::whole_text() {
    std::vector<std::string_view> pieces;
    for (IniSection& section : sections_) {
        section.end_last_line();
        pieces.emplace_back(section.text());
    }
    return pieces;
}

void IniStore::replace_file() {
    writing().replace(whole_text());
    for (IniSection& section : sections_) section.mark_in_file();
    rearranged_ = false;
    staged_at_ = 0;
    replaced_at_ = on_device_ = values_written_ = written_;
}

/// Takes the lines that wait into the file, by a replacement of which nothing runs long on this thread: the
/// new file is staged once every sync has ended, and put in place once its own sync has ended well, unless a
/// save has written to the file meanwhile. What cannot be staged waits for a later save.
void IniStore::put_in_waiting_lines() {
    try {
        if (staged_at_ != 0) {
            if (on_device_ < staged_at_) return;
            const bool still_whole = !failure_ && written_ == staged_at_;
            staged_at_ = 0;
            if (!still_whole) return writing().discard();
            writing().commit();
            for (IniSection& section : sections_) section.mark_in_file();
            want_sync();  // for the folder, which the rename changed
            return;
        }
        if (failure_ || on_device_ < written_ || has_changes() || stage_refused_at_ == values_written_ ||
            std::ranges::none_of(sections_, lacks_lines)) {
            return;
        }
        writing().stage(whole_text());
        // Ending a last line without a line end was all that changed, and the staged file holds it.
        for (IniSection& section : sections_) section.forget_changes();
        staged_at_ = want_sync();
    } catch (const std::system_error&) {
        // The file holds all that it reads as; only its spelling waits.
        stage_refused_at_ = values_written_;
        staged_at_ = 0;
    }
}

}  // namespace rt
