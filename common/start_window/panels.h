// The desktop's own panels for choosing a file or a folder. They are modal, and for the main thread only.
#pragma once

#include <optional>
#include <string>

// What stands behind `wm_filechooser`, with the same arguments and results. A path to save to always ends in
// exactly ".type", and the user has agreed to overwrite whatever is there.
int run_file_panel(const std::string& folder, const std::string& name, const std::string& type, bool for_opening,
                   std::string& choice);

// Shows hidden folders too. None when the user cancels.
std::optional<std::string> run_folder_panel(const char* title, const char* button, const char* message);
