// Where the programs find their data and keep the user's files. Paths are absolute, with no closing slash.
#pragma once

#include <optional>
#include <string>

// The user's home folder.
std::optional<std::string> Bgethomedir();

// The executable's folder.
std::optional<std::string> Bgetappdir();

// The folder under which a program has a subfolder of its own. With `shared`, the install prefix's data folder;
// otherwise the user's XDG data home, which is created when it is missing.
std::optional<std::string> Bgetsupportdir(bool shared);

// What kept a folder from being made: the first of it and its parents that could not be, and errno's reason.
struct FolderFailure {
    std::string folder;
    int error;
};

// Makes the folder and any of its parents that are missing, each for the owner alone. None when it is there at the
// end; a file in the way is ENOTDIR.
std::optional<FolderFailure> make_private_folders(const std::string& folder);
