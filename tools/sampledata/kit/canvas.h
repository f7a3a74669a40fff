// A true-colour picture with coverage, and the tools that paint on it. Everything is clipped to the picture.
#pragma once

#include <vector>

#include "tools/sampledata/kit/colour.h"

namespace sampledata {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    Rect inset(int margin) const { return {x + margin, y + margin, width - 2 * margin, height - 2 * margin}; }
};

// A place on a canvas in pixels; pixel (0, 0) has its centre at (0.5, 0.5).
struct Spot {
    float x = 0, y = 0;

    constexpr Spot() = default;
    template <class X, class Y>
    constexpr Spot(X across, Y down) : x(static_cast<float>(across)), y(static_cast<float>(down)) {}
};

struct Pixel {
    Colour colour;
    float cover = 0;  // 0 clear to 1 solid; below a half the pixel ends up transparent

    bool solid() const { return cover >= 0.5f; }
};

class Canvas {
public:
    Canvas(int width, int height);  // clear
    Canvas(int width, int height, Colour background);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    // Calls visit(x, y, pixel) for every pixel of the area.
    template <class Visit>
    void each(Rect area, Visit visit) {
        for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height_); ++y)
            for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, width_); ++x) visit(x, y, at(x, y));
    }

    void plot(int x, int y, Colour colour, float opacity = 1);
    void fill(Rect area, Colour colour, float opacity = 1);
    void gradient(Rect area, Colour top, Colour bottom);
    void erase(Rect area);
    void light(Rect area, float factor);

    // Lights the top and left edges and darkens the others; a negative strength sinks the area instead.
    void bevel(Rect area, float strength, int depth = 1);

    // Smooth-edged shapes. Lines have round ends.
    void line(Spot from, Spot to, float thickness, Colour colour);
    void disc(Spot centre, float radius, Colour colour);
    void ring(Spot centre, float radius, float thickness, Colour colour);

    // Adds light that fades to nothing at the radius. Coverage is left alone.
    void glow(Spot centre, float radius, Colour colour);

    // Gives every solid shape a one-pixel rim.
    void outline(Colour colour);

    void paste(const Canvas& source, int left, int top);
    Canvas cut(Rect area) const;

    // The smallest rectangle that holds every solid pixel; one pixel when there is none.
    Rect solid_bounds() const;

private:
    int width_, height_;
    std::vector<Pixel> pixels_;
};

// A picture whose pixel (x, y) is colour_at(x, y).
template <class ColourAt>
Canvas paint(int width, int height, ColourAt colour_at) {
    Canvas canvas(width, height);
    canvas.each(canvas.bounds(), [&](int x, int y, Pixel& pixel) { pixel = {colour_at(x, y), 1}; });
    return canvas;
}

// A repeatable random number from 0 to 1 for each lattice point.
float speckle(int x, int y, int seed);

struct Period {
    int across, down;
};

// Smooth noise from 0 to 1 with features about one unit across. It repeats with the period, so that textures tile.
float noise(float x, float y, Period period, int seed);

// Four octaves of noise, centred on 0.5.
float clouds(float x, float y, Period period, int seed);

}  // namespace sampledata
