// Writes the group-file layout that engine/resource/group_file.h describes.
#include "tools/sampledata/kit/group_writer.h"

#include <stdexcept>

#include "engine/resource/group_file.h"

namespace sampledata {

Bytes group_file(const std::vector<NamedFile>& files) {
    ByteWriter writer;
    writer.append(bytes_of(kGroupSignature));
    writer.write<int32_t>(static_cast<int32_t>(files.size()));
    for (const NamedFile& file : files) {
        // A name that exactly fills the field is accepted.
        if (file.name.size() > kGroupNameWidth) throw std::length_error("too long for a group file: " + file.name);
        writer.text(file.name, kGroupNameWidth);
        writer.write<int32_t>(static_cast<int32_t>(file.bytes.size()));
    }
    // Contents must follow in the order of the directory: no offsets are stored, so a file's place
    // comes from adding up the sizes listed before it.
    for (const NamedFile& file : files) writer.append(file.bytes);
    return writer.release();
}

}  // namespace sampledata
