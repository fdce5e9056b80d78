#include "support/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

// The sanitizers bring their own `new` and `delete`: ThreadSanitizer's cannot be replaced, and
// AddressSanitizer's catch a `delete` of what `malloc` gave, which a replacement would hide. So under them
// the count comes from the hook that their allocator calls, and elsewhere from replacing `new`.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZEMBLO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZEMBLO_SANITIZED 1
#endif
#endif

namespace {

thread_local std::size_t made = 0;

}  // namespace

namespace zemblo {

std::size_t allocations_made() {
    return made;
}

}  // namespace zemblo

#if defined(ZEMBLO_SANITIZED)

#include <sanitizer/allocator_interface.h>

extern "C" void __sanitizer_malloc_hook(const volatile void* /*ptr*/, std::size_t /*size*/) {
    ++made;
}

#else

// The library's other forms of `new` and `delete` come to these, but for the aligned ones, which are
// replaced here too. What `malloc` gave, the library's `delete` gives back with `free`.
void* operator new(std::size_t size) {
    ++made;
    if (void* allocated = std::malloc(size == 0 ? 1 : size)) return allocated;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    ++made;
    const auto align = static_cast<std::size_t>(alignment);
    // The size must be a whole number of the alignment, and not none.
    const std::size_t whole = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    if (void* allocated = std::aligned_alloc(align, whole)) return allocated;
    throw std::bad_alloc();
}

void operator delete(void* allocated) noexcept {
    std::free(allocated);
}

void operator delete(void* allocated, std::size_t /*size*/) noexcept {
    std::free(allocated);
}

void operator delete(void* allocated, std::align_val_t /*alignment*/) noexcept {
    std::free(allocated);
}

void operator delete(void* allocated, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(allocated);
}

#endif
