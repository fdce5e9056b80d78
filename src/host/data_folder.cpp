#include "host/data_folder.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace zemblo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view no_folder = "there is no folder to keep songs in";

/// Nothing, for a setting that is missing, empty or relative: the XDG rules say to ignore those.
fs::path absolute_setting(const char* name) {
    const char* value = std::getenv(name);
    const fs::path path = value ? value : "";
    return path.is_absolute() ? path : fs::path();
}

fs::path home() {
    const char* value = std::getenv("HOME");
    if (!value) throw std::runtime_error(fmt::format("{}: HOME is not set", no_folder));
    if (!*value) throw std::runtime_error(fmt::format("{}: HOME is empty", no_folder));
    if (!fs::path(value).is_absolute())
        throw std::runtime_error(
            fmt::format("{}: HOME is \"{}\", which is not an absolute path", no_folder, value));
    return value;
}

/// Makes each folder on the path that is missing, for this user alone, as the XDG rules ask. One that is
/// there keeps its mode.
void make_folders(const fs::path& path) {
    fs::path made;
    for (const fs::path& part : path) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0) continue;
        const int error = errno;
        std::error_code unknown;
        if (error != EEXIST || !fs::is_directory(made, unknown)) {
            throw std::runtime_error(
                fmt::format("{}: {}: {}", no_folder, made.string(),
                            std::generic_category().message(error == EEXIST ? ENOTDIR : error)));
        }
    }
}

}  // namespace

fs::path data_folder(std::string_view app_name) {
    fs::path base = absolute_setting("XDG_DATA_HOME");
    if (base.empty()) base = home() / ".local/share";
    fs::path folder = base / app_name;
    make_folders(folder);
    return folder;
}

}  // namespace zemblo
