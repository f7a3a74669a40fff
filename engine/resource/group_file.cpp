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

// A directory whose entries run past the end of the file is damage, as a short directory is: a file cut short in
// copying would otherwise be taken, and only fail much later when one of its lost entries is read.
std::optional<std::vector<groupentry>> read_directory(int descriptor, int32_t count) {
    const int64_t data_start = kHeaderSize + count * kEntrySize;
    const int64_t file_length = Bfilelength(descriptor);
    if (count < 0 || data_start > file_length) return std::nullopt;
    Bytes directory(count * kEntrySize);
    if (!read_at(descriptor, kHeaderSize, directory)) return std::nullopt;

    std::vector<groupentry> entries(count);
    ByteReader reader(directory);
    int64_t total = 0;
    for (groupentry& entry : entries) {
        entry.name = reader.text(kGroupNameWidth);
        entry.size = reader.read<int32_t>();
        entry.offset = data_start + total;
        total += entry.size;
        if (entry.size < 0 || total > std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    if (data_start + total > file_length) return std::nullopt;
    return entries;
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

int add_group_file(Descriptor file, std::string_view name) try {
    if (groups.size() == kMaxGroupFiles) return -1;
    const std::optional<int32_t> count = read_header(file.get());
    if (!count) return -1;
    auto entries = read_directory(file.get(), *count);
    if (!entries) {
        wrenkprintf("Group file %s is damaged\n", std::string(name).c_str());
        return -1;
    }
    groups.push_back({std::move(file), std::move(*entries)});
    return groups.back().file.get();
} catch (const std::bad_alloc&) {
    wrenkprintf("Not enough memory for file grouping system\n");
    std::exit(EXIT_FAILURE);
}

void remove_group_file(int descriptor) {
    std::erase_if(groups, [descriptor](const GroupFile& group) { return group.file.get() == descriptor; });
}
