// Setting up the search path and the current folder at start-up.
#include "common/data_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/folders.h"
#include "engine/resource/search_path.h"

namespace {

constexpr const char* kProductFolder = "/QVKorvax";
constexpr const char* kPortableMarker = "user_profiles_disabled";
constexpr int kFolderMissing = -2;  // from addsearchpath

}  // namespace

void add_installed_data_folders() {
    if (const auto folder = Bgetappdir()) addsearchpath(*folder);
    if (const auto folder = Bgetsupportdir(true)) addsearchpath(*folder + kProductFolder);
}

void add_current_folder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (!error) addsearchpath(folder.string());
}

void enter_user_folder() {
    if (access(kPortableMarker, F_OK) == 0) {
        add_current_folder();
        return;
    }
    const auto support_folder = Bgetsupportdir(false);
    if (!support_folder) return;

    const std::string folder = *support_folder + kProductFolder;
    int result = addsearchpath(folder);
    if (result == kFolderMissing && mkdir(folder.c_str(), S_IRWXU) == 0) result = addsearchpath(folder);
    if (result == 0 && chdir(folder.c_str()) != 0) wrenkprintf("Could not change to %s.\n", folder.c_str());
}
