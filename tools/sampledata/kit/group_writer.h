// Packs files into a group file, the engine's own archive format.
#pragma once

#include <string>
#include <vector>

#include "engine/base/bytes.h"

namespace sampledata {

struct NamedFile {
    std::string name;
    Bytes bytes;
};

// The bytes of a group file that holds the files in this order. Throws for a name of more than 12 characters.
Bytes group_file(const std::vector<NamedFile>& files);

}  // namespace sampledata
