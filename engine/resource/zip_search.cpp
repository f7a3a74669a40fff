// The wildcard search over a folder on disk and the members of all archives.
#include <sys/stat.h>

#include <algorithm>

#include "engine/base/paths.h"
#include "engine/resource/zip.h"
#include "engine/resource/zip_index.h"

namespace {

struct Search {
    std::string wildst;         // the wildcard
    size_t wildstpathleng = 0;  // the length of its folder part, separator included
    FolderHandle hfind;         // that folder; null once it has been listed
    size_t members_left = 0;    // the index is walked from its end
};

Search search;

bool is_listed(const Bdirent& entry) {
    if (S_ISDIR(entry.mode)) return entry.name != ".";
    return (S_ISREG(entry.mode) || S_ISCHR(entry.mode)) && !entry.name.starts_with('.');
}

std::optional<std::string> next_folder_entry() {
    if (!search.hfind) return std::nullopt;
    const std::string_view mask = std::string_view(search.wildst).substr(search.wildstpathleng);
    while (const Bdirent* entry = Breaddir(search.hfind)) {
        if (!is_listed(*entry) || !wildmatch(entry->name, mask)) continue;
        std::string path = search.wildst.substr(0, search.wildstpathleng).append(entry->name);
        if (S_ISDIR(entry->mode)) path += '/';
        if (path.size() <= kMaxMemberName) return path;
    }
    search.hfind.reset();
    return std::nullopt;
}

std::optional<std::string> next_member() {
    search.members_left = std::min(search.members_left, zip::members().size());  // the index may have been emptied
    while (search.members_left > 0) {
        const std::string& name = zip::members()[--search.members_left].name;
        if (wildmatch(name, search.wildst)) return kMemberMark + name;
    }
    return std::nullopt;
}

}  // namespace

void kzfindfilestart(std::string_view wildcard) {
    search = {};
    if (wildcard.empty() || wildcard.size() > kMaxMemberName) return;
    const size_t separator = wildcard.find_last_of("/\\");
    search.wildst = wildcard;
    search.wildstpathleng = separator == std::string_view::npos ? 0 : separator + 1;
    search.hfind = Bopendir(search.wildstpathleng > 0 ? search.wildst.substr(0, search.wildstpathleng) : ".");
    search.members_left = zip::members().size();
}

std::optional<std::string> kzfindfile() {
    if (auto entry = next_folder_entry()) return entry;
    return next_member();
}

bool wildmatch(std::string_view name, std::string_view pattern) {
    return Bwildmatch(zip::folded(name), zip::folded(pattern));
}
