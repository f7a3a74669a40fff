// Imports a user's own game data: copies every file that the game knows by name, from a folder tree into the current
// folder, under its lower-case name and never over an existing file. May run on a thread of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// How an import keeps in touch with whoever started it.
struct importmeta {
    std::function<void(const std::string& folder)> progress;
    std::function<bool()> cancelled;
};

enum class ImportResult { Failed = -1, Nothing = 0, Skipped = 1, Imported = 2 };

// Imports a tree, logging each file, and then mends the imported palette. The result is Imported when any file was,
// else Failed when any did, else Nothing.
ImportResult ImportDataFromPath(const std::string& path, const importmeta& meta);

// The same without the palette.
ImportResult ImportFilesFromDir(const std::string& folder, const importmeta& meta);

// Copies one file of `size` bytes. A copy that fails or is cancelled leaves nothing behind.
ImportResult ImportDataFromFile(const std::string& path, int64_t size, const importmeta& meta);
