#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rt {

/// A mono recording at the mixer's rate. It must outlive every voice that plays it.
class Sample {
public:
    Sample(std::string name, std::span<const std::int16_t> pcm) : name_(std::move(name)) {
        padded_.reserve(pcm.size() + padding);
        padded_.push_back(0);
        padded_.insert(padded_.end(), pcm.begin(), pcm.end());
        padded_.resize(pcm.size() + padding);
    }

    const std::string& name() const { return name_; }
    std::size_t length() const { return padded_.size() - padding; }

    /// The four points around `index` that cubic interpolation needs. Beyond either end they are silence.
    const std::int16_t* points_around(std::size_t index) const { return padded_.data() + index; }

private:
    static constexpr std::size_t padding = 3;

    std::string name_;
    std::vector<std::int16_t> padded_;
};

}  // namespace rt
