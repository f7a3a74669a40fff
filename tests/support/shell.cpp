/*
 * Runs command lines through popen and collects what they print. output_of builds on run_shell and
 * turns a nonzero status, or death by a signal, into an exception.
 */
#include "tests/support/shell.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <stdexcept>

ShellResult run_shell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run: " + command);
    std::string output;
    std::array<char, 16384> chunk;
    while (const size_t count = fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), count);
    // Only after reading to the end, since a command may block on a full pipe.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

Bytes output_of(const std::string& command) {
    const ShellResult result = run_shell(command);
    if (result.status != 0) throw std::runtime_error("failed: " + command);
    return {result.output.begin(), result.output.end()};
}
