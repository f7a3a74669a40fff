// A started engine with a video mode but no program around it, and ways to look at what it has drawn.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>

#include "tests/support/scratch_folder.h"
#include "tools/sampledata/kit/art_file.h"

// Runs in a scratch folder, with the sample palette, no tiles and an empty world. Failures throw.
class Stage {
public:
    // A depth above 8 draws through OpenGL, off screen. `driver` chooses another of SDL's video drivers.
    explicit Stage(int width = 320, int height = 200, int depth = 8, const char* driver = nullptr);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    void resize(int width, int height) const;

    // Each tile gets a heap block of its own, so that the address sanitizer sees a read beyond it.
    void put_tile(int tile, const sampledata::ArtTile& art);

private:
    ScratchFolder folder_;
    std::map<int, Bytes> pixels_;
    int depth_;
};

// A rectangle of pixels, both ends included.
struct PixelBox {
    int left = 0, right = -1, top = 0, bottom = -1;

    int area() const { return (right - left + 1) * (bottom - top + 1); }
    bool operator==(const PixelBox&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PixelBox& box);

// These look at the 8-bit frame.
PixelBox box_around(uint8_t colour);  // the default box when no pixel has the colour
int count_pixels(uint8_t colour);
Bytes frame_pixels();  // row by row, without the spare bytes
uint32_t frame_crc();
