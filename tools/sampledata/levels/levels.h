// The sample campaign's maps.
#pragma once

#include <vector>

#include "tools/sampledata/kit/group_writer.h"

namespace sampledata {

// Every map that the game asks for, by its name.
std::vector<NamedFile> sample_maps();

}  // namespace sampledata
