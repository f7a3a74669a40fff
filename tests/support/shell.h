// Runs the outside tools that judge our output: zip, ImageMagick, sox, ffmpeg.
#pragma once

#include <string>

#include "engine/base/bytes.h"

struct ShellResult {
    int status;          // the exit status, or -1 when a signal ended the command
    std::string output;  // standard output
};

ShellResult run_shell(const std::string& command);

// The standard output of a command that must succeed; throws when it does not.
Bytes output_of(const std::string& command);
