// Resource handles. Each is one of three kinds of open file, which all read, seek and tell their length.
#include "engine/resource/resource_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/resource/group_file.h"
#include "engine/resource/search_path.h"
#include "engine/resource/zip.h"
#include "engine/resource/zip_index.h"

namespace {

struct LooseFile {
    Descriptor file;

    int32_t read(void* buffer, int32_t size) const { return static_cast<int32_t>(::read(file.get(), buffer, size)); }
    int32_t seek(int32_t offset, int whence) const { return static_cast<int32_t>(lseek(file.get(), offset, whence)); }
    int32_t length() const { return static_cast<int32_t>(Bfilelength(file.get())); }
};

struct GroupEntry {
    int group;      // the group file's descriptor
    int64_t start;  // of the data, in the group file
    int32_t size;
    int32_t position = 0;  // may lie outside the entry, where there is nothing to read

    int32_t read(void* buffer, int32_t wanted) {
        if (position < 0 || position >= size) return 0;
        const auto got =
            static_cast<int32_t>(pread(group, buffer, std::min(wanted, size - position), start + position));
        if (got > 0) position += got;
        return got;
    }

    int32_t seek(int32_t offset, int whence) {
        if (whence == SEEK_SET) position = offset;
        if (whence == SEEK_CUR) position += offset;
        if (whence == SEEK_END) position = size + offset;
        return position;
    }

    int32_t length() const { return size; }
};

// There is one member stream, on which the open members take turns.
struct ArchiveMember {
    std::string filenamsav;  // its name, by which it is opened again
    int32_t filepos = 0;     // its position, kept while another member has the stream

    int32_t read(void* buffer, int32_t size) { return take_stream() ? kzread(buffer, size) : -1; }
    int32_t seek(int32_t offset, int whence) { return take_stream() ? kzseek(offset, whence) : -1; }
    int32_t length() { return take_stream() ? kzfilelength() : -1; }

    // False when the member can no longer be opened.
    bool take_stream();
};

using OpenFile = std::variant<LooseFile, GroupEntry, ArchiveMember>;

std::array<std::optional<OpenFile>, kMaxOpenResources> open_files;

// The open file behind a handle that is in range, when it is of that kind.
template <class Kind>
Kind* file_of_kind(kfilehandle handle) {
    std::optional<OpenFile>& file = open_files[handle];
    return file ? std::get_if<Kind>(&*file) : nullptr;
}

ArchiveMember* kzcurhand = nullptr;  // the one that has the member stream; null while none is open

// A handle whose group file was closed under it is free, but reads as ended until it is closed or used again.
std::array<bool, kMaxOpenResources> lost_its_group{};

void release_stream() {
    if (!kzcurhand) return;
    kzcurhand->filepos = kztell();
    kzcurhand = nullptr;
    kzclose();
}

bool ArchiveMember::take_stream() {
    if (kzcurhand == this) return true;
    release_stream();
    if (!kzipopen(filenamsav)) return false;
    kzseek(filepos, SEEK_SET);
    kzcurhand = this;
    return true;
}

bool in_range(kfilehandle handle) {
    return handle >= 0 && handle < kMaxOpenResources;
}

template <class Operation>
int32_t with_open_file(kfilehandle handle, Operation operation) {
    if (!in_range(handle)) return -1;
    std::optional<OpenFile>& file = open_files[handle];
    return file ? std::visit(operation, *file) : -1;
}

kfilehandle free_handle() {
    for (kfilehandle handle = kMaxOpenResources - 1; handle >= 0; --handle)
        if (!open_files[handle]) return handle;
    wrenkprintf("TOO MANY FILES OPEN IN FILE GROUPING SYSTEM!");
    std::exit(EXIT_FAILURE);
}

bool open_loose_file(kfilehandle handle, std::string_view name) {
    Descriptor file(openfrompath(name, O_RDONLY, 0));
    if (!file) return false;
    open_files[handle] = LooseFile{std::move(file)};
    return true;
}

bool open_archive_member(kfilehandle handle, std::string_view name) {
    open_files[handle] = ArchiveMember{std::string(name)};
    if (file_of_kind<ArchiveMember>(handle)->take_stream()) return true;
    open_files[handle].reset();
    return false;
}

bool open_group_entry(kfilehandle handle, std::string_view name, bool first_group_only) {
    std::span groups(group_files());
    if (first_group_only && !groups.empty()) groups = groups.first(1);
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (const groupentry* entry = group->find(name)) {
            open_files[handle] = GroupEntry{group->file.get(), entry->offset, entry->size};
            return true;
        }
    }
    return false;
}

bool is_zip_archive(const Descriptor& file) {
    uint32_t signature = 0;
    return read(file.get(), &signature, sizeof signature) == sizeof signature && signature == zip::kLocalSignature;
}

}  // namespace

// A name that is there but cannot be read is said, since what it holds is then missing too; a name that is not there
// at all is no fault, as the data may be loose files.
int initgroupfile(std::string_view name, ForeignFile foreign) {
    const std::string shown(name);
    const auto refuse = [&shown](int error) {
        refuse_group_file(format_text("Group file %s could not be read: %s.", shown.c_str(), std::strerror(error)));
        return -1;
    };
    const std::optional<std::string> path = findfrompath(name);
    if (!path) {
        if (const std::optional<int> unreachable = unreachable_from_path(name)) return refuse(*unreachable);
        return -1;
    }
    Descriptor file(open(path->c_str(), O_RDONLY));
    if (!file) return refuse(errno);
    struct stat status {};
    if (fstat(file.get(), &status) != 0) return refuse(errno);
    if (S_ISDIR(status.st_mode)) return refuse(EISDIR);
    if (S_ISREG(status.st_mode) && status.st_size == 0) {
        refuse_group_file(format_text("Group file %s is empty.", shown.c_str()));
        return -1;
    }
    return is_zip_archive(file) ? kzaddstack(*path) : add_group_file(std::move(file), name, foreign);
}

void uninitgroupfile() {
    while (!group_files().empty()) uninitsinglegroupfile(group_files().back().file.get());
    forget_damaged_group_files();
}

void uninitsinglegroupfile(int descriptor) {
    for (kfilehandle handle = 0; handle < kMaxOpenResources; ++handle) {
        const GroupEntry* entry = file_of_kind<GroupEntry>(handle);
        if (!entry || entry->group != descriptor) continue;
        open_files[handle].reset();
        lost_its_group[handle] = true;
    }
    remove_group_file(descriptor);
}

kfilehandle kopen4load(std::string_view name, int searchmode) {
    const int mode = searchmode & 0xff;
    const std::string_view packed_name = without_leading(name, "/");
    const kfilehandle handle = free_handle();
    const bool found = (mode == kSearchEverywhere && open_loose_file(handle, name)) ||
                       (mode != kSearchFirstGroup && open_archive_member(handle, packed_name)) ||
                       open_group_entry(handle, packed_name, mode == kSearchFirstGroup);
    if (!found) return kNoResource;
    lost_its_group[handle] = false;
    return handle;
}

int32_t kread(kfilehandle handle, void* buffer, int32_t size) {
    if (size < 0) {
        errno = EINVAL;
        return -1;
    }
    if (in_range(handle) && lost_its_group[handle]) return 0;
    return with_open_file(handle, [=](auto& file) { return file.read(buffer, size); });
}

int kgetc(kfilehandle handle) {
    uint8_t byte = 0;
    return kread(handle, &byte, 1) == 1 ? byte : -1;
}

int32_t klseek(kfilehandle handle, int32_t offset, int whence) {
    return with_open_file(handle, [=](auto& file) { return file.seek(offset, whence); });
}

int32_t ktell(kfilehandle handle) {
    return klseek(handle, 0, SEEK_CUR);
}

int32_t kfilelength(kfilehandle handle) {
    return with_open_file(handle, [](auto& file) { return file.length(); });
}

void kclose(kfilehandle handle) {
    if (!in_range(handle)) return;
    if (file_of_kind<ArchiveMember>(handle) == kzcurhand) release_stream();
    open_files[handle].reset();
    lost_its_group[handle] = false;
}

std::optional<Bytes> read_resource(std::string_view name, int searchmode) {
    // An archive can claim any length, so memory is taken only as the bytes turn out to be there.
    constexpr int32_t kStep = 4 << 20;

    const OpenResource resource(name, searchmode);
    int32_t left = kfilelength(resource.handle());
    if (left < 0) return std::nullopt;
    Bytes bytes;
    int32_t got = 0;
    do {
        const size_t held = bytes.size();
        const int32_t wanted = std::min(left, kStep);
        bytes.resize(held + wanted);
        got = kread(resource.handle(), bytes.data() + held, wanted);
        if (got < 0) return std::nullopt;
        bytes.resize(held + got);
        left -= got;
    } while (got > 0 && left > 0);
    return bytes;
}
