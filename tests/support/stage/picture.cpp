/*
 * Turns the current frame into RGB pixels, whichever renderer drew it, and compares such pictures.
 * take_picture looks 8-bit frames up in the current palette and reads OpenGL frames back from the
 * driver; both end up with the top row first, so that mismatch can hold one against the other.
 */
#include "tests/support/stage/picture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/art/brightness.h"
#include "engine/platform/opengl.h"
#include "engine/scene/view.h"

namespace {

bool occurs_near(const Picture& picture, int x, int y, Rgb colour) {
    // Clamped to the picture, so at its edges fewer than nine pixels are looked at.
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.width - 1); ++column) {
            if (picture.at(column, row) == colour) return true;
        }
    }
    return false;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
    // The plus promotes each uint8_t to int, which would otherwise print as a character.
    return out << '(' << +colour.r << ", " << +colour.g << ", " << +colour.b << ')';
}

Rgb palette_rgb(int index) {
    return {curpalette[index].r, curpalette[index].g, curpalette[index].b};
}

int colour_distance(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

PixelBox Picture::box_around(Rgb colour) const {
    // Starts inside out, so the first match sets all four sides, and a right side still at -1
    // means no match.
    PixelBox box{width, -1, height, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == colour) box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y), y};
        }
    }
    return box.right < 0 ? PixelBox{} : box;
}

int Picture::count(Rgb colour) const {
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

Picture take_picture() {
    Picture picture = {xdim, ydim, {}};
    if (rendmode != kRenderOpenGl) {
        for (const uint8_t index : frame_pixels()) picture.pixels.push_back(palette_rgb(index));
        return picture;
    }
    std::vector<Rgb> bottom_up(static_cast<size_t>(xdim) * ydim);
    // Rows are packed tightly in the vector. With the default alignment of 4, a width of 321 would
    // take 964 bytes a row, not 963.
    glfunc.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glfunc.glReadPixels(0, 0, xdim, ydim, GL_RGB, GL_UNSIGNED_BYTE, bottom_up.data());
    // OpenGL delivers the bottom row first, so the rows are copied from the last to the first.
    for (auto row = bottom_up.end(); row != bottom_up.begin(); row -= xdim)
        picture.pixels.insert(picture.pixels.end(), row - xdim, row);
    return picture;
}

double mismatch(const Picture& picture, const Picture& reference) {
    int strays = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) strays += !occurs_near(reference, x, y, picture.at(x, y));
    }
    return static_cast<double>(strays) / static_cast<double>(picture.pixels.size());
}
