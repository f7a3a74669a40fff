// Setting up the search path and the current folder at start-up.
#include "common/data_folders.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/folders.h"
#include "engine/resource/search_path.h"

namespace {

constexpr const char* kProductFolder = "/QVKorvax";
constexpr const char* kPortableMarker = "user_profiles_disabled";

// None, or which folder could not be made and why: the first of its parents that could not be is the one to name,
// since a missing parent is all that the folder itself would report.
std::optional<std::string> make_user_folder(const std::string& folder) {
    const std::optional<FolderFailure> failure = make_private_folders(folder);
    if (!failure) return std::nullopt;
    const std::string reason = std::strerror(failure->error);
    return failure->folder == folder ? format_text("Could not make the folder %s: %s.", folder.c_str(), reason.c_str())
                                     : format_text("Could not make the folder %s: %s: %s.", folder.c_str(),
                                                   failure->folder.c_str(), reason.c_str());
}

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

std::optional<std::string> enter_user_folder() {
    if (access(kPortableMarker, F_OK) == 0) {
        add_current_folder();
        return std::nullopt;
    }
    const auto support_folder = Bgetsupportdir(false);
    if (!support_folder) return std::nullopt;

    const std::string folder = *support_folder + kProductFolder;
    if (addsearchpath(folder) != 0) {
        if (auto problem = make_user_folder(folder)) return problem;
        if (addsearchpath(folder) != 0) return format_text("Could not use the folder %s.", folder.c_str());
    }
    if (chdir(folder.c_str()) != 0)
        return format_text("Could not change to %s: %s.", folder.c_str(), std::strerror(errno));
    return std::nullopt;
}
