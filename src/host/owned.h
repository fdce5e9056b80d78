#pragma once

#include <memory>

namespace zemblo {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// A handle from a C library, given back through that library's own function.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace zemblo
