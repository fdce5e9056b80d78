#pragma once

#include <functional>
#include <string_view>

namespace rt {

/// Takes lines meant for developers. The program sends them to the standard error.
using DebugLog = std::function<void(std::string_view line)>;

}  // namespace rt
