// Preloaded into the real program, this makes the disk slow in place of however slow it is: each write stalls
// its caller for STALL_MS milliseconds, and each sync to the device takes SYNC_MS.

#include <dlfcn.h>
#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

void wait_for(const char* setting) {
    const char* length = std::getenv(setting);
    std::this_thread::sleep_for(std::chrono::milliseconds(length ? std::strtol(length, nullptr, 10) : 0));
}

}  // namespace

extern "C" ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
    using Write = ssize_t (*)(int, const void*, size_t, off_t);
    static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "pwrite"));
    wait_for("STALL_MS");
    return real(fd, buf, n, offset);
}

extern "C" int fsync(int /*file*/) {
    wait_for("SYNC_MS");
    return 0;
}

extern "C" int fdatasync(int /*file*/) {
    wait_for("SYNC_MS");
    return 0;
}
