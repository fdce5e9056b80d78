#pragma once

namespace zemblo {

/// Holds SDL open. It leaves signals alone: a quit event means that the user has closed the window.
class SdlLibrary {
public:
    SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    ~SdlLibrary();
};

}  // namespace zemblo
