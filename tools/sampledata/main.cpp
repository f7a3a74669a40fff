// generate_sample_data OUTPUT_FOLDER: writes "stuff.dat" and "names.h", the same bytes every time.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/audio/banks.h"
#include "tools/sampledata/films/films.h"
#include "tools/sampledata/kit/group_writer.h"
#include "tools/sampledata/kit/palette.h"
#include "tools/sampledata/levels/levels.h"

namespace sampledata {
namespace {

// Draws the gallery once, makes every other asset, packs them into one group file and puts the
// tile names beside it. `generate` hands the same gallery to `sample_files` and to the header, so
// the names fit the tiles that were packed. Errors travel as exceptions up to `main`, which alone
// decides the exit code.
std::vector<NamedFile> sample_files(const Gallery& gallery) {
    std::vector<NamedFile> files;
    files.push_back({"palette.dat", palette_file()});
    files.push_back({"lookup.dat", tint_lookups()});
    files.push_back({"tiles000.art", art_file(gallery.tiles())});
    files.push_back({"sounds", sound_bank()});
    files.push_back({"songs", song_bank()});
    std::ranges::move(story_films(gallery.tiles()), std::back_inserter(files));
    std::ranges::move(menu_videos(gallery.tiles()), std::back_inserter(files));
    std::ranges::move(sample_maps(), std::back_inserter(files));
    return files;
}

// Turns a failed replacement into an exception, so `generate` stops at the first file that cannot
// be written.
void write(const std::string& path, ByteSpan bytes) {
    if (!replace_file(path, bytes, kReadableByAll)) throw std::runtime_error("cannot write " + path);
}

void generate(const std::string& folder) {
    const Gallery gallery = draw_gallery();
    // Goes first, so if the header fails after it, the new group file is already in place.
    write(folder + "/stuff.dat", group_file(sample_files(gallery)));
    write(folder + "/names.h", bytes_of(gallery.names_header()));  // loose: the editor does not look in group files
}

}  // namespace
}  // namespace sampledata

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: generate_sample_data OUTPUT_FOLDER\n", stderr);
        return 1;
    }
    // Without this, a failed write would end in `std::terminate` instead of a message and exit
    // code 1.
    try {
        sampledata::generate(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "generate_sample_data: %s\n", error.what());
        return 1;
    }
    return 0;
}
