/*
 * Walks a folder tree and copies the regular files whose names match a fixed pattern list into the
 * current folder, then adjusts one colour of palette.dat there. ImportDataFromPath checks that the
 * path is a folder and passes it to ImportFilesFromDir, which starts the recursive import_tree
 * with an empty set of visited folders. Matching files go through import_and_log to
 * ImportDataFromFile, which does the copying, and the results are merged folder by folder on the
 * way back. The caller's importmeta travels along, so that cancellation is noticed between entries
 * and between chunks.
 */
#include "game/app/korimport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <set>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"

namespace {

constexpr std::string_view kDataFilePatterns[] = {
    "tiles???.art", "beach?.map",  "city?.map",  "final?.map",  "free?.map", "inds?.map",  "level?.map",
    "load.map",     "matrix.map",  "mid?.map",   "net?.map",    "park?.map", "sewer?.map", "subway?.map",
    "ware*.map",    "palette.dat", "lookup.dat", "nlookup.dat", "songs",     "sounds",     "*.smk",
};

constexpr size_t kChunkSize = 16384;

// Links can lead round in circles, so a walk notes each folder's device and inode.
using VisitedFolders = std::set<std::pair<dev_t, ino_t>>;

bool is_data_file(std::string_view name) {
    return std::ranges::any_of(kDataFilePatterns, [&](std::string_view pattern) { return Bwildmatch(name, pattern); });
}

// A read that does not fill the buffer marks the end of the file. 40000 bytes take reads of 16384,
// 16384 and 7232; a file of exactly 16384 bytes needs a second read, which returns 0 and ends the
// loop as well.
ImportResult copy_contents(int source, int target, const importmeta& meta) {
    std::array<uint8_t, kChunkSize> chunk;
    while (!meta.cancelled()) {
        const ssize_t count = read(source, chunk.data(), chunk.size());
        if (count < 0 || !write_all(target, ByteSpan(chunk).first(count))) return ImportResult::Failed;
        if (count < std::ssize(chunk)) return ImportResult::Imported;
    }
    return ImportResult::Nothing;
}

ImportResult import_and_log(const std::string& path, int64_t size, const importmeta& meta) {
    const ImportResult result = ImportDataFromFile(path, size, meta);
    switch (result) {
        case ImportResult::Failed: wrenkprintf("Error importing %s\n", path.c_str()); break;
        case ImportResult::Skipped: wrenkprintf("Skipped %s\n", path.c_str()); break;
        case ImportResult::Imported: wrenkprintf("Imported %s\n", path.c_str()); break;
        case ImportResult::Nothing: break;
    }
    return result;
}

ImportResult import_tree(const std::string& path, const importmeta& meta, VisitedFolders& visited) {
    struct stat status {};
    // Inode numbers are unique only within one device, hence the pair. If stat fails, the check is
    // skipped and Bopendir decides whether the folder can be read.
    if (stat(path.c_str(), &status) == 0 && !visited.emplace(status.st_dev, status.st_ino).second)
        return ImportResult::Nothing;
    meta.progress(path);
    const FolderHandle folder = Bopendir(path);
    if (!folder) return ImportResult::Nothing;

    bool any_imported = false, any_failed = false;
    for (const Bdirent* entry = Breaddir(folder); entry && !meta.cancelled(); entry = Breaddir(folder)) {
        if (entry->name == "." || entry->name == "..") continue;
        const std::string entry_path = path + "/" + std::string(entry->name);
        ImportResult result = ImportResult::Nothing;
        if (S_ISDIR(entry->mode)) {
            result = import_tree(entry_path, meta, visited);
        } else if (S_ISREG(entry->mode) && is_data_file(entry->name)) {
            result = import_and_log(entry_path, entry->size, meta);
        }
        any_imported |= result == ImportResult::Imported;
        any_failed |= result == ImportResult::Failed;
    }
    // One imported file outweighs any number of failures. Skipped files count for nothing here, so
    // a folder where every match already exists gives Nothing.
    return any_imported ? ImportResult::Imported : any_failed ? ImportResult::Failed : ImportResult::Nothing;
}

// Nudges colour 225 of an imported palette from (12, 0, 0) to (12, 1, 1).
void patch_palette() {
    constexpr const char* kName = "palette.dat";
    // Three bytes a colour: 256 colours make 768 bytes, and colour 225 takes bytes 675 to 677. The
    // size check below keeps the subspan inside the file.
    constexpr size_t kColoursSize = 768, kPatchedOffset = 225 * 3;
    constexpr std::array<uint8_t, 3> kBefore = {12, 0, 0}, kAfter = {12, 1, 1};

    std::optional<Bytes> file = read_file(kName);
    if (!file || file->size() < kColoursSize) return;
    const std::span<uint8_t> colour = std::span(*file).subspan(kPatchedOffset, kBefore.size());
    if (std::ranges::equal(colour, kBefore)) {
        std::ranges::copy(kAfter, colour.begin());
        if (!replace_file(kName, *file)) return;
    }
    wrenkprintf("Patched PALETTE.DAT\n");
}

}  // namespace

ImportResult ImportDataFromPath(const std::string& path, const importmeta& meta) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return ImportResult::Nothing;
    const ImportResult result = S_ISDIR(status.st_mode) ? ImportFilesFromDir(path, meta) : ImportResult::Nothing;
    patch_palette();
    return result;
}

ImportResult ImportFilesFromDir(const std::string& folder, const importmeta& meta) {
    VisitedFolders visited;
    return import_tree(folder, meta, visited);
}

ImportResult ImportDataFromFile(const std::string& path, int64_t size, const importmeta& meta) {
    const Descriptor source(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source) return ImportResult::Failed;

    const std::string name = lower_case(file_name_of(path));
    // O_EXCL makes the test for an existing file and its creation one step. Two source files whose
    // names differ only in case share a target, so the second is skipped.
    Descriptor target(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kAsUmaskAllows));
    if (!target) return errno == EEXIST ? ImportResult::Skipped : ImportResult::Failed;

    ImportResult result = copy_contents(source.get(), target.get(), meta);
    // Closing comes first because a write error may be reported only then. The source's offset
    // equals the number of bytes read, so a file that grew or shrank since it was listed fails
    // here.
    if (!target.close() || lseek(source.get(), 0, SEEK_CUR) != size) result = ImportResult::Failed;
    if (result != ImportResult::Imported) unlink(name.c_str());
    return result;
}
