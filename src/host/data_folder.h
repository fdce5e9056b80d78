#pragma once

#include <filesystem>
#include <string_view>

namespace zemblo {

/// The folder for this user's data, made for this user alone if it is not there: under $XDG_DATA_HOME, or
/// ~/.local/share.
std::filesystem::path data_folder(std::string_view app_name);

}  // namespace zemblo
