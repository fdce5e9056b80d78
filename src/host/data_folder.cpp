#include "host/data_folder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace zemblo {
namespace {

namespace fs = std::filesystem;

/// Nothing, for a setting that is missing, empty or relative: the XDG rules say to ignore those.
fs::path absolute_setting(const char* name) {
    const char* value = std::getenv(name);
    const fs::path path = value ? value : "";
    return path.is_absolute() ? path : fs::path();
}

}  // namespace

fs::path data_folder(std::string_view app_name) {
    fs::path base = absolute_setting("XDG_DATA_HOME");
    if (base.empty()) {
        const fs::path home = absolute_setting("HOME");
        if (home.empty()) throw std::runtime_error("there is no folder to keep songs in: HOME is not set");
        base = home / ".local/share";
    }
    fs::path folder = base / app_name;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("there is no folder to keep songs in: {}: {}", folder.string(), error.message()));
    }
    return folder;
}

}  // namespace zemblo
