// Merging the names of the loose folders, the archives and the group files into one sorted list.
#include "engine/resource/listing.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/resource/group_file.h"
#include "engine/resource/search_path.h"
#include "engine/resource/zip.h"

namespace {

struct Query {
    std::string subfolder;  // without a "/" at either end; empty for the root
    // Borrowed from the caller of klistpath, so a Query must not outlive that call.
    std::string_view mask;
    int32_t kinds;
};

std::string subfolder_of(std::string_view path) {
    // "./maps//" and "maps" both become "maps", and "/" becomes empty, which stands for the root.
    path = without_leading(path, "./");
    while (path.ends_with('/')) path.remove_suffix(1);
    return std::string(path);
}

void list_folder(PathList& list, const Query& query, const std::string& path, int32_t source) {
    const FolderHandle folder = Bopendir(path);
    // A folder that cannot be opened adds nothing, so a subfolder need not exist under every
    // search path.
    if (!folder) return;
    while (const Bdirent* entry = Breaddir(folder)) {
        if (entry->name == "." || entry->name == "..") continue;
        const int32_t kind = S_ISDIR(entry->mode) ? kListFolders : kListFiles;
        if ((query.kinds & kind) && Bwildmatch(entry->name, query.mask)) klistaddentry(list, entry->name, kind, source);
    }
}

void list_search_path(PathList& list, const Query& query) {
    int32_t source = kSourceCurrentFolder;
    list_folder(list, query, "./" + query.subfolder, source);
    // Each search path ranks one higher than the one before, so the earlier one keeps an equal
    // name. Nothing is put between the two parts, so a search path has to bring its own "/" at the
    // end.
    for (const std::string& folder : search_paths()) list_folder(list, query, folder + query.subfolder, ++source);
}

void list_archives(PathList& list, const Query& query) {
    const std::string folder = query.subfolder.empty() ? "" : query.subfolder + '/';
    const std::string marked_folder = kMemberMark + folder;
    kzfindfilestart(folder + std::string(query.mask));
    while (const std::optional<std::string> found = kzfindfile()) {
        // What is found carries the mark and the full path. With the subfolder "maps",
        // "maps/e1.map" behind the mark gives the file "e1.map" and "maps/old/" the folder "old",
        // while "maps/old/a.map" still has a "/" in its name and is dropped.
        if (!starts_with_ignoring_case(*found, marked_folder)) continue;
        std::string_view name = std::string_view(*found).substr(marked_folder.size());
        const int32_t kind = name.ends_with('/') ? kListFolders : kListFiles;
        if (kind == kListFolders) name.remove_suffix(1);
        const bool lies_directly_inside = !name.empty() && name.find('/') == std::string_view::npos;
        if ((query.kinds & kind) && lies_directly_inside) klistaddentry(list, name, kind, kSourceArchive);
    }
}

void list_groups(PathList& list, const Query& query) {
    if (!(query.kinds & kListFiles) || !query.subfolder.empty()) return;
    // Of equal names with the same rank the first one added stays. Going through a group backwards
    // therefore keeps the spelling of its last entry, the one that GroupFile::find returns.
    for (const GroupFile& group : group_files())
        for (auto entry = group.entries.rbegin(); entry != group.entries.rend(); ++entry)
            if (Bwildmatch(entry->name, query.mask)) klistaddentry(list, entry->name, kListFiles, kSourceGroup);
}

void list_drives(PathList& list) {
    for (const std::string& drive : Bgetsystemdrives()) klistaddentry(list, drive, kListDrives, kSourceDrive);
}

// Case tells two loose files apart, but nothing else.
int compare_names(const pathlistentry& a, const pathlistentry& b) {
    // "Readme" and "README" from two search paths are both listed, but a "readme" in an archive
    // equals either of them and is hidden.
    const bool both_loose = a.source < kSourceArchive && b.source < kSourceArchive;
    return both_loose ? a.name.compare(b.name) : compare_ignoring_case(a.name, b.name);
}

}  // namespace

PathList klistpath(std::string_view path, std::string_view mask, int32_t kinds) {
    const Query query{subfolder_of(path), mask, kinds};
    const bool on_disk = !(kinds & kListPackedOnly);
    PathList list;
    // Added whatever the mask is, and also when only packed files are asked for.
    if ((kinds & kListFolders) && !query.subfolder.empty())
        klistaddentry(list, "..", kListFolders, kSourceCurrentFolder);
    // In this mode the path is used just as given, and neither search paths, archives nor group
    // files take part. Otherwise the sources are added in rising rank, so a name already listed is
    // not displaced by a later source.
    if (pathsearchmode != 0) {
        if (on_disk) list_folder(list, query, std::string(path), kSourceCurrentFolder);
        if (kinds & kListDrives) list_drives(list);
    } else {
        if (on_disk) list_search_path(list, query);
        list_archives(list, query);
        list_groups(list, query);
    }
    return list;
}

void klistfree(PathList& list) {
    list.clear();
}

int klistaddentry(PathList& list, std::string_view name, int32_t kind, int32_t source) {
    const pathlistentry entry{std::string(name), kind, source};
    if (kind == kListDrives) {
        list.push_back(entry);
        return 0;
    }
    // The two ways of comparing order names differently, so an equal name may stand behind a greater one.
    const auto equal = std::ranges::find_if(list, [&](const auto& other) { return compare_names(entry, other) == 0; });
    if (equal == list.end()) {
        // Going in before the first greater name keeps the list sorted without a separate pass.
        list.insert(std::ranges::find_if(list, [&](const auto& other) { return compare_names(entry, other) < 0; }),
                    entry);
        return 0;
    }
    // When the new entry has the lower rank, it takes over the existing one in place: kind and
    // source change, while the spelling and the position stay.
    if (source >= equal->source) return 1;
    equal->kind = kind;
    equal->source = source;
    return 0;
}
