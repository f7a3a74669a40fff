// The folders of the XDG Base Directory convention, and those of the installation.
#include "engine/platform/folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {

// Works out the home, executable and data folders from the environment, the password database and
// /proc, and creates folders level by level. Environment values go through absolute_folder, so an
// unusable one counts as absent and the next source is tried. Bgetsupportdir joins the pieces:
// data_home, which may fall back on Bgethomedir, gives the path, and make_private_folders creates
// it.
constexpr mode_t kPrivateFolder = 0700;

// XDG asks that an empty or relative value be treated as none.
std::optional<std::string> absolute_folder(const char* value) {
    if (!value || value[0] != '/') return std::nullopt;
    // Closing slashes are trimmed, "/data//" to "/data", but a lone "/" stays.
    std::string folder = value;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::optional<std::string> data_home() {
    if (auto folder = absolute_folder(std::getenv("XDG_DATA_HOME"))) return folder;
    if (const auto home = Bgethomedir()) return (std::filesystem::path(*home) / ".local/share").string();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Bgethomedir() {
    if (auto home = absolute_folder(std::getenv("HOME"))) return home;
    const passwd* user = getpwuid(getuid());
    return user ? absolute_folder(user->pw_dir) : std::nullopt;
}

std::optional<std::string> Bgetappdir() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return executable.parent_path().string();
}

std::optional<std::string> Bgetsupportdir(bool shared) {
    if (shared) return INSTALLED_DATA_FOLDER;
    std::optional<std::string> folder = data_home();
    // A failure shows later, when the program makes its own folder inside.
    if (folder) make_private_folders(*folder);
    return folder;
}

std::optional<FolderFailure> make_private_folders(const std::string& folder) {
    std::filesystem::path so_far;
    for (const auto& part : std::filesystem::path(folder)) {
        so_far /= part;
        // For "/a/b" this tries "/", "/a" and "/a/b" in turn. Creating first and looking only
        // after EEXIST copes with a folder that another process makes meanwhile.
        if (mkdir(so_far.c_str(), kPrivateFolder) == 0) continue;
        // Copied at once, because is_directory below may overwrite errno.
        int error = errno;
        if (error == EEXIST) {
            std::error_code ignored;
            if (std::filesystem::is_directory(so_far, ignored)) continue;
            error = ENOTDIR;
        }
        return FolderFailure{so_far.string(), error};
    }
    return std::nullopt;
}
