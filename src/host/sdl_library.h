#pragma once

#include <filesystem>

namespace zemblo {

/// Holds SDL open. From its making, SIGINT and SIGTERM arrive as quit events.
class SdlLibrary {
public:
    SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    ~SdlLibrary();
};

/// The folder for this user's data, made if it is not there.
std::filesystem::path data_folder(const char* app_name);

}  // namespace zemblo
