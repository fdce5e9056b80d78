#pragma once

#include <filesystem>

#include "runtime/storage.h"

namespace rt {

class DiskFile final : public Storage {
public:
    explicit DiskFile(std::filesystem::path path) : path_(std::move(path)) {}

    std::string name() const override { return path_.string(); }
    std::string read() override;
    bool patch(std::span<const Patch> patches, std::size_t size) override;
    void replace(std::span<const std::string_view> pieces) override;

private:
    std::filesystem::path path_;
};

}  // namespace rt
