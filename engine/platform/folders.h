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
