/*
 * Rewrites paths, matches names against masks and reads folders through the system's directory
 * streams. Bcanonicalisefilename only makes a path absolute and leaves the rest to
 * Bcorrectfilename, which works on the text alone: a ".." removes the part before it even if that
 * part is a symbolic link.
 */
#include "engine/base/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "engine/base/text.h"

struct OpenFolder {
    DIR* stream;
    // Breaddir refills this one entry at each call, so a pointer from an earlier call shows the
    // newest data.
    Bdirent entry;
};

namespace {

constexpr size_t kMostPathParts = 64;

// Takes a copy, because Bstrtoken writes terminators into the text it splits.
std::vector<std::string> normal_parts(std::string path) {
    std::vector<std::string> parts;
    char* cursor = path.data();
    while (parts.size() < kMostPathParts) {
        const char* token = Bstrtoken(nullptr, "/", &cursor, true);
        if (!token) break;
        const std::string_view part = token;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (part != ".") {
            parts.emplace_back(part);
        }
    }
    return parts;
}

bool matches_whole(std::string_view name, std::string_view pattern) {
    for (; !pattern.empty(); pattern.remove_prefix(1)) {
        if (pattern.front() == '*') {
            const std::string_view rest = pattern.substr(1);
            // Tries the rest of the mask at each remaining character. If none fits, the name
            // counts as used up, and only further stars can still match: "ab" fits "ab*", but
            // "abc" does not fit "*d".
            for (size_t skipped = 0; skipped < name.size(); ++skipped) {
                if (matches_whole(name.substr(skipped), rest)) return true;
            }
            name = {};
        } else if (!name.empty() && (pattern.front() == '?' || starts_with_ignoring_case(name, pattern.substr(0, 1)))) {
            name.remove_prefix(1);
        } else {
            return false;
        }
    }
    return name.empty();
}

}  // namespace

void Bcorrectfilename(std::string& path, bool remove_file_name) {
    const bool absolute = path.starts_with('/');
    const bool names_folder = path.ends_with('/');
    std::vector<std::string> parts = normal_parts(path);
    if (remove_file_name && !names_folder && !parts.empty()) parts.pop_back();

    path = absolute ? "/" : "";
    for (const std::string& part : parts) {
        // The first part is known by its address, not its text, so "a/a" keeps its slash.
        if (&part != &parts.front()) path += '/';
        path += part;
    }
    if ((names_folder || remove_file_name) && path != "/") path += '/';
}

int Bcanonicalisefilename(std::string& path, bool remove_file_name) {
    std::string absolute = path;
    if (!path.starts_with('/')) {
        std::array<char, kLongestPath + 1> current{};
        if (!getcwd(current.data(), current.size())) return -1;
        absolute = current.data();
        if (!absolute.ends_with('/')) absolute += '/';
        absolute += path;
    }
    Bcorrectfilename(absolute, remove_file_name);
    // Measured after normalising, so a long path that ".." parts shorten enough still passes.
    if (absolute.size() > kLongestPath) return -1;
    path = absolute;
    return 0;
}

std::string_view file_name_of(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool Bwildmatch(std::string_view name, std::string_view pattern) {
    return pattern.empty() || matches_whole(name, pattern);
}

FolderHandle Bopendir(const std::string& path) {
    DIR* stream = opendir(path.c_str());
    return FolderHandle(stream ? new OpenFolder{stream} : nullptr);
}

const Bdirent* Breaddir(const FolderHandle& folder) {
    const dirent* next = readdir(folder->stream);
    if (!next) return nullptr;
    // Set before the entry is examined, so that a dangling link still yields its name, with zeros
    // for the rest.
    folder->entry = {next->d_name};
    if (struct stat status{}; fstatat(dirfd(folder->stream), next->d_name, &status, 0) == 0) {
        folder->entry = {next->d_name, status.st_mode, status.st_size, status.st_mtime};
    }
    return &folder->entry;
}

int Bclosedir(OpenFolder* folder) {
    closedir(folder->stream);
    delete folder;
    return 0;
}

std::vector<std::string> Bgetsystemdrives() {
    return {};
}
