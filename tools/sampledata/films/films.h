// The sample videos: title cards with a few bars of sound, and the pictures of the two selection menus.
#pragma once

#include <vector>

#include "tools/sampledata/kit/art_file.h"
#include "tools/sampledata/kit/group_writer.h"

namespace sampledata {

// The portraits in them are the actors' own tiles.
std::vector<NamedFile> story_films(const TileSet& tiles);
std::vector<NamedFile> menu_videos(const TileSet& tiles);

}  // namespace sampledata
