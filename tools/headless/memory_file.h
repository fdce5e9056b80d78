/*
 * Keeps a song file in a string, so that saving and loading need no disk. A staged text waits
 * beside the current one until a commit, a discard or a replace settles it. Separate counts tell
 * which way a save was made, and two flags make saves fail on demand.
 */
#pragma once

#include <optional>
#include <system_error>
#include <utility>

#include "runtime/storage.h"

namespace zemblo {

struct MemoryFile final : rt::Storage {
    explicit MemoryFile(std::string text = {}) : bytes(std::move(text)) {}

    std::string name() const override { return called; }
    std::string read() override { return bytes; }

    bool patch(std::span<const Patch> patches, std::size_t size) override {
        // Refuses before any byte changes. The size must equal the present length, so a save that
        // makes the text longer or shorter has to go another way.
        if (full || patches_refused || size != bytes.size()) return false;
        for (const Patch& patch : patches) bytes.replace(patch.offset, patch.bytes.size(), patch.bytes);
        ++patched;
        return true;
    }

    void replace(std::span<const std::string_view> pieces) override {
        // When full is set, joined throws before the assignment, so the old text, the staged text
        // and the count all stay as they were.
        bytes = joined(pieces);
        staged.reset();
        ++replaced;
    }

    void stage(std::span<const std::string_view> pieces) override { staged = joined(pieces); }
    void commit() override {
        if (!staged) return;
        // The exchange empties staged as its text moves out, so a second commit finds nothing and
        // is not counted.
        bytes = *std::exchange(staged, std::nullopt);
        ++committed;
    }
    void discard() override { staged.reset(); }

    void sync() override {}

    std::string bytes;
    std::string called = "memory";
    std::optional<std::string> staged;
    bool full = false;
    bool patches_refused = false;  ///< So that every save replaces the file.
    int patched = 0;
    int replaced = 0;
    int committed = 0;  ///< Staged files put in place.

private:
    std::string joined(std::span<const std::string_view> pieces) const {
        if (full) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        std::string whole;
        for (const std::string_view piece : pieces) whole += piece;
        return whole;
    }
};

/// The song file of someone who has been through the tutorial and done nothing else.
inline constexpr const char* past_the_tutorial = "[master]\nfirstload=0\n";

}  // namespace zemblo
