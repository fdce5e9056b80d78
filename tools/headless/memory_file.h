#pragma once

#include <system_error>

#include "runtime/storage.h"

namespace zemblo {

struct MemoryFile final : rt::Storage {
    explicit MemoryFile(std::string text = {}) : bytes(std::move(text)) {}

    std::string name() const override { return "memory"; }
    std::string read() override { return bytes; }

    bool patch(std::span<const Patch> patches, std::size_t size) override {
        if (full || size != bytes.size()) return false;
        for (const Patch& patch : patches) bytes.replace(patch.offset, patch.bytes.size(), patch.bytes);
        ++patched;
        return true;
    }

    void replace(std::span<const std::string_view> pieces) override {
        if (full) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        bytes.clear();
        for (const std::string_view piece : pieces) bytes += piece;
        ++replaced;
    }

    void sync() override {}

    std::string bytes;
    bool full = false;
    int patched = 0;
    int replaced = 0;
};

/// The song file of someone who has been through the tutorial and done nothing else.
inline constexpr const char* past_the_tutorial = "[master]\nfirstload=0\n";

}  // namespace zemblo
