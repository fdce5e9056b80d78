// Preloaded into the real program, this makes a save stall the frame loop for STALL_MS milliseconds, in place
// of however long the disk would take.

#include <chrono>
#include <cstdlib>
#include <thread>

extern "C" int fsync(int /*file*/) {
    return 0;
}

extern "C" int fdatasync(int /*file*/) {
    const char* length = std::getenv("STALL_MS");
    std::this_thread::sleep_for(std::chrono::milliseconds(length ? std::strtol(length, nullptr, 10) : 0));
    return 0;
}
