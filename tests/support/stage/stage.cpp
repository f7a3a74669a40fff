/*
 * Starts the engine without a game and reads back its 8-bit frame. The constructor prepares the
 * video driver and the palette file, starts SDL and the engine, empties the world and sets the
 * mode. The engine's state is global, so two Stages must not be alive at once. The functions that
 * look at the frame go through ylookup, as rows may lie further apart than xdim.
 */
#include "tests/support/stage/stage.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/art/tiles.h"
#include "engine/base/crc32.h"
#include "engine/frame/drawing.h"
#include "engine/frame/engine.h"
#include "engine/frame/video.h"
#include "engine/platform/video.h"
#include "engine/world/sprite_lists.h"
#include "tools/sampledata/kit/palette.h"

namespace {

constexpr int64_t kCacheSize = 1 << 20;  // for voxels only

}  // namespace

Stage::Stage(int width, int height, int depth, const char* driver) : depth_(depth) {
    if (!driver) driver = depth > 8 ? "offscreen" : "dummy";
    // Must precede SDL's start, which reads the variable.
    setenv("SDL_VIDEODRIVER", driver, 1);
    put_file("palette.dat", sampledata::palette_file());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || preinitengine() != 0 || initengine() != 0 ||
        loadpics("tiles000.art", kCacheSize) != 0)
        throw std::runtime_error("the engine does not start");
    numsectors = numwalls = 0;
    initspritelists();
    resetvideomode();
    resize(width, height);
}

Stage::~Stage() {
    flushperms();
    uninitengine();
    // The engine's table points into pixels_, which is freed after this body.
    waloff.fill(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Stage::resize(int width, int height) const {
    // A mode of another size counts as a refusal, since tests rely on exact pixels.
    if (setgamemode(0, width, height, depth_) != 0 || xdim != width || ydim != height)
        throw std::runtime_error("the video mode is refused");
}

void Stage::put_tile(int tile, const sampledata::ArtTile& art) {
    pixels_[tile] = Bytes(art.pixels);
    // Putting a tile again replaces its block, so the pointer must be set anew. The other tiles'
    // blocks stay where they are.
    waloff[tile] = pixels_[tile].data();
    set_tile_size(tile, art.width, art.height);
    picanm[tile] = {art.motion.word()};
}

std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
    return out << "columns " << box.left << ".." << box.right << ", rows " << box.top << ".." << box.bottom;
}

PixelBox box_around(uint8_t colour) {
    // Starts inside out, so that the first match sets every side.
    PixelBox box{xdim, -1, ydim, -1};
    for (int y = 0; y < ydim; ++y) {
        for (int x = 0; x < xdim; ++x) {
            if (frameplace[ylookup[y] + x] == colour)
                box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y), y};
        }
    }
    return box.right < 0 ? PixelBox{} : box;
}

int count_pixels(uint8_t colour) {
    int count = 0;
    for (int y = 0; y < ydim; ++y)
        count += static_cast<int>(std::count(frameplace + ylookup[y], frameplace + ylookup[y] + xdim, colour));
    return count;
}

Bytes frame_pixels() {
    Bytes pixels;
    for (int y = 0; y < ydim; ++y) pixels.insert(pixels.end(), frameplace + ylookup[y], frameplace + ylookup[y] + xdim);
    return pixels;
}

uint32_t frame_crc() {
    const Bytes pixels = frame_pixels();
    return crc32once(pixels.data(), pixels.size());
}
