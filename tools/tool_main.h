/*
 * Turns a command line into paths, hands them to the tool's own function and returns the exit
 * code. The tool runs only if there are as many paths as argument names; otherwise a usage line
 * goes to stderr. A std::exception from the tool is printed there too, and both cases return a
 * failure.
 */
#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <vector>

namespace zemblo {

using Paths = std::vector<std::filesystem::path>;

/// The main function of a tool whose arguments are all paths.
inline int tool_main(int argc, char** argv, std::initializer_list<const char*> arguments,
                     const std::function<void(const Paths&)>& run) {
    try {
        const Paths paths(argv + 1, argv + argc);
        if (paths.size() == arguments.size()) {
            run(paths);
            return EXIT_SUCCESS;
        }
        fmt::print(stderr, "usage: {}", argv[0]);
        for (const char* argument : arguments) fmt::print(stderr, " <{}>", argument);
        fmt::print(stderr, "\n");
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    }
    return EXIT_FAILURE;
}

}  // namespace zemblo
