#pragma once

namespace zemblo {

/// Holds SDL open. From its making, SIGINT and SIGTERM arrive as quit events.
class SdlLibrary {
public:
    SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    ~SdlLibrary();
};

}  // namespace zemblo
