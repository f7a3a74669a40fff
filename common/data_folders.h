// Where the game and the editor look for data, and where they keep the user's files.
#pragma once

#include <optional>
#include <string>

// Adds the executable's folder and the shared data folder to the search path.
void add_installed_data_folders();

// Makes the per-user folder the current one, creating it when necessary, so that settings, logs, saved games and
// screenshots go there. A file "user_profiles_disabled" in the current folder keeps the program where it is.
// When the folder cannot be made or entered the program stays where it is, and the answer says which folder and why,
// for the program to log once its log is open.
[[nodiscard]] std::optional<std::string> enter_user_folder();

// Adds the current folder to the search path, so that its files are still found after leaving it.
void add_current_folder();
