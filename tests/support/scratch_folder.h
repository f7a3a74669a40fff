// An empty working folder for one test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

// Makes a new temporary folder the current one; on destruction goes back and removes it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Write a file, making its folders as needed.
void put_file(const std::filesystem::path& path, ByteSpan bytes);
void put_file(const std::filesystem::path& path, std::string_view text);

// The contents of a file; empty when there is none.
Bytes file_bytes(const std::filesystem::path& path);
std::string file_text(const std::filesystem::path& path);

// Where the build put the two programs and the sample data.
std::filesystem::path program_folder();
