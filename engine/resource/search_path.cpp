// Finding loose files through the current folder and the search path.
#include "engine/resource/search_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"

// Resolves loose file names against the current folder and then the added folders, and opens what
// it finds. The folder list is the shared state: addsearchpath puts entries in front, and both
// lookups walk it from there, so the newest folder wins. The opening functions take their path
// from findfrompath.
int32_t pathsearchmode = 0;

namespace {

std::vector<std::string> folders;

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// The open() flags for an fopen() mode. Of several letters the last decides.
int open_flags(std::string_view mode) {
    const size_t letter = mode.find_last_of("rwa");
    if (letter == std::string_view::npos) return O_RDONLY;
    const bool updates = mode.substr(letter + 1).starts_with('+');
    if (mode[letter] == 'r') return updates ? O_RDWR : O_RDONLY;
    return (updates ? O_RDWR : O_WRONLY) | O_CREAT | (mode[letter] == 'w' ? O_TRUNC : 0);
}

}  // namespace

int addsearchpath(std::string_view path) {
    std::string folder(path);
    struct stat status {};
    // Only a missing path gives -2; every other failure of stat gives -1.
    if (stat(folder.c_str(), &status) != 0) return errno == ENOENT ? -2 : -1;
    if (!S_ISDIR(status.st_mode)) return -1;

    // Lookups join folder and name by plain concatenation, so "maps" has to become "maps/" here.
    if (!folder.ends_with('/')) folder += '/';
    folders.insert(folders.begin(), folder);
    wrenkprintf("Added %s to search path.\n", folder.c_str());
    return 0;
}

const std::vector<std::string>& search_paths() {
    return folders;
}

std::optional<std::string> findfrompath(std::string_view name) {
    // When nothing stands at the literal path, the normal lookup still follows.
    if (pathsearchmode != 0 && exists(std::string(name))) return std::string(name);

    std::string relative(without_leading(name, "/"));
    Bcorrectfilename(relative, false);
    if (exists("./" + relative)) return "./" + relative;
    for (const std::string& folder : folders)
        if (exists(folder + relative)) return folder + relative;
    return std::nullopt;
}

std::optional<int> unreachable_from_path(std::string_view name) {
    std::string relative(without_leading(name, "/"));
    Bcorrectfilename(relative, false);
    std::vector<std::string> candidates = {"./" + relative};
    for (const std::string& folder : folders) candidates.push_back(folder + relative);
    for (const std::string& path : candidates) {
        struct stat link {};
        // lstat examines a link itself while access follows it, so a dangling link passes here and
        // fails on the next line, which supplies the errno.
        if (lstat(path.c_str(), &link) != 0) continue;
        if (access(path.c_str(), F_OK) != 0) return errno;
    }
    return std::nullopt;
}

int openfrompath(std::string_view name, int flags, mode_t permissions) {
    const std::optional<std::string> path = findfrompath(name);
    return path ? open(path->c_str(), flags, permissions) : -1;
}

FILE* fopenfrompath(std::string_view name, const char* mode) {
    const int descriptor = openfrompath(name, open_flags(mode), kOwnerOnly);
    if (descriptor < 0) return nullptr;
    FILE* stream = fdopen(descriptor, mode);
    // Once fdopen succeeds the stream owns the descriptor; until then it must be closed here or it
    // would leak.
    if (!stream) close(descriptor);
    return stream;
}
