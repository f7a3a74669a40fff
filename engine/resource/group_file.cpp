// Reading the directories of group files.
#include "engine/resource/group_file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace {

constexpr size_t kMaxGroupFiles = 4;
constexpr int64_t kHeaderSize = 16;
constexpr int64_t kEntrySize = 16;

std::vector<GroupFile> groups;

// The group files refused as damaged, with the names in each directory that could still be read.
struct DamagedGroupFile {
    std::optional<std::vector<std::string>> names;  // none when the directory itself was lost
};
std::vector<DamagedGroupFile> damaged_groups;
std::string refusals;

bool read_at(int descriptor, int64_t offset, std::span<uint8_t> out) {
    return pread(descriptor, out.data(), out.size(), offset) == std::ssize(out);
}

// The number of entries that the header claims; none when the file is not a group file at all.
std::optional<int32_t> read_header(int descriptor) {
    std::array<uint8_t, kHeaderSize> header{};
    if (!read_at(descriptor, 0, header)) return std::nullopt;
    ByteReader reader(header);
    if (text_of(reader.take(kGroupSignature.size())) != kGroupSignature) return std::nullopt;
    return reader.read<int32_t>();
}

// The entries that the directory lists; none when the directory itself is cut short.
std::optional<std::vector<groupentry>> read_directory(int descriptor, int32_t count) {
    const int64_t data_start = kHeaderSize + count * kEntrySize;
    if (count < 0 || data_start > Bfilelength(descriptor)) return std::nullopt;
    Bytes directory(count * kEntrySize);
    if (!read_at(descriptor, kHeaderSize, directory)) return std::nullopt;

    std::vector<groupentry> entries(count);
    ByteReader reader(directory);
    int64_t total = 0;  // fewer than 2^31 sizes of 32 bits cannot overflow it
    for (groupentry& entry : entries) {
        entry.name = reader.text(kGroupNameWidth);
        entry.size = reader.read<int32_t>();
        entry.offset = data_start + total;
        total += entry.size;
    }
    return entries;
}

// Entries that run past the end of the file are damage, as a short directory is: a file cut short in copying would
// otherwise be taken, and only fail much later when one of its lost entries is read.
bool entries_fit(const std::vector<groupentry>& entries, int64_t file_length) {
    int64_t total = 0;
    for (const groupentry& entry : entries) {
        total += entry.size;
        if (entry.size < 0 || total > std::numeric_limits<int32_t>::max()) return false;
    }
    return entries.empty() || entries.back().offset + entries.back().size <= file_length;
}

std::vector<std::string> names_of(std::vector<groupentry>&& entries) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (groupentry& entry : entries) names.push_back(std::move(entry.name));
    return names;
}

// ".map" for "e1.map"; empty for a name without a dot.
std::string_view extension_of(std::string_view name) {
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

// A file comes from where the others of its kind are: while a group file that was read holds maps, a missing map was
// not in a damaged one whose directory was lost, such as a group of sounds.
bool a_group_holds_the_kind_of(std::string_view name) {
    return std::ranges::any_of(groups, [kind = extension_of(name)](const GroupFile& group) {
        return std::ranges::any_of(group.entries, [kind](const groupentry& entry) {
            return equals_ignoring_case(extension_of(entry.name), kind);
        });
    });
}

}  // namespace

const groupentry* GroupFile::find(std::string_view name) const {
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [name](const groupentry& entry) { return equals_ignoring_case(entry.name, name); });
    return found == entries.rend() ? nullptr : &*found;
}

const std::vector<GroupFile>& group_files() {
    return groups;
}

int add_group_file(Descriptor file, std::string_view name, ForeignFile foreign) try {
    if (groups.size() == kMaxGroupFiles) return -1;
    const std::optional<int32_t> count = read_header(file.get());
    if (!count) {
        if (foreign == ForeignFile::Refused) {
            const char* const reason =
                Bfilelength(file.get()) < kHeaderSize ? "is too short to be a group file" : "is not a group file";
            refuse_group_file(format_text("Group file %s %s.", std::string(name).c_str(), reason));
        }
        return -1;
    }
    auto entries = read_directory(file.get(), *count);
    if (!entries || !entries_fit(*entries, Bfilelength(file.get()))) {
        refuse_group_file(format_text("Group file %s is damaged", std::string(name).c_str()));
        damaged_groups.push_back({entries ? std::optional(names_of(std::move(*entries))) : std::nullopt});
        return -1;
    }
    groups.push_back({std::move(file), std::move(*entries)});
    return groups.back().file.get();
} catch (const std::bad_alloc&) {
    wrenkprintf("Not enough memory for file grouping system\n");
    std::exit(EXIT_FAILURE);
}

bool damaged_group_may_hold(std::string_view name) {
    if (name.size() > kGroupNameWidth) return false;  // longer than any name in a directory
    const bool unknown_may_hold = !a_group_holds_the_kind_of(name);
    return std::ranges::any_of(damaged_groups, [name, unknown_may_hold](const DamagedGroupFile& group) {
        if (!group.names) return unknown_may_hold;
        return std::ranges::any_of(*group.names,
                                   [name](const std::string& listed) { return equals_ignoring_case(listed, name); });
    });
}

std::string refused_group_files() {
    return refusals;
}

void refuse_group_file(const std::string& reason) {
    wrenkprintf("%s\n", reason.c_str());
    refusals += reason + '\n';
}

void forget_damaged_group_files() {
    damaged_groups.clear();
    refusals.clear();
}

void remove_group_file(int descriptor) {
    std::erase_if(groups, [descriptor](const GroupFile& group) { return group.file.get() == descriptor; });
}
