#pragma once

#include <cstddef>

namespace zemblo {

/// How many allocations this thread has made since it began. Everything that `new` allocates is counted;
/// under a sanitizer, whatever `malloc` allocates too.
std::size_t allocations_made();

}  // namespace zemblo
