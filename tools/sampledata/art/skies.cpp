// Skies: each is one panorama, cut into the four tiles that the game puts around the horizon.
#include "tools/sampledata/art/skies.h"

#include <cmath>

#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/scenery.h"

namespace sampledata {
namespace {

// Paints four skies, each as a single panorama of 1024 by 256 pixels, and cuts it into four square
// tiles with consecutive numbers. air lays the colour gradient and the clouds; each sky then adds
// its own sun, moon, stars, towers, hills or streams on top, from far to near, so the order of the
// calls decides what hides what. Everything on the ground is measured from the row kHorizon.
// add_skyline and add_stars take any canvas, so they can also be used apart from the skies.
constexpr int kSections = 4, kSectionSize = 256;
constexpr int kHorizon = 240;  // the row that the game's sky offset puts at eye level
constexpr int kWidth = kSections * kSectionSize;

struct Weather {
    uint32_t zenith, middle, horizon, cloud;
    float overcast;  // 0 to 1
};

Canvas air(const Weather& weather) {
    return paint(kWidth, kSectionSize, [&](int x, int y) {
        // Height is 0 at the horizon and below it, and reaches 1 at row 90, 150 rows up. Row 210
        // gives 0.2, halfway from the horizon's colour to the middle one; row 180 gives 0.4, the
        // middle colour itself.
        const float height = saturate((kHorizon - y) / 150.0f);
        const Colour clear = height < 0.4f ? mix(rgb(weather.horizon), rgb(weather.middle), height / 0.4f)
                                           : mix(rgb(weather.middle), rgb(weather.zenith), (height - 0.4f) / 0.6f);
        // The noise repeats after 1024 / 64 = 16 cells, just the panorama's width, so the clouds
        // join where its ends meet.
        const float bank = clouds(x / 64.0f, y * y / 3600.0f, {kWidth / 64, 64}, 4);  // flatter toward the horizon
        // Overcast lowers the noise level at which clouds begin: with 0.25 they start at about
        // 0.56 instead of 0.62. The factor 0.8 lets some clear sky through even the thickest
        // cloud.
        return mix(clear, rgb(weather.cloud), saturate((bank - 0.62f) * 4 + weather.overcast) * 0.8f);
    });
}

Canvas night_sky() {
    Canvas sky = air({0x040818, 0x181838, 0x583c80, 0x303048, 0.25f});
    // Stars come first, so that the moon and the towers cover those behind them.
    add_stars(sky, {0, 0, kWidth, 180});
    sky.glow({400, 158}, 44, rgb(0x506078));
    sky.disc({400, 158}, 9, rgb(0xe0e8f0));
    add_skyline(sky, kHorizon, 72, rgb(0x30284c));
    return sky;
}

Canvas dusk_sky() {
    Canvas sky = air({0x281c50, 0x983c68, 0xf89830, 0x502848, 0.3f});
    // The sun's disc reaches from row 192 to 218 and the towers are drawn after it, so they can
    // stand in front of it.
    sky.glow({640, 205}, 110, rgb(0xc09040));
    sky.disc({640, 205}, 13, rgb(0xfff0b0));
    add_skyline(sky, kHorizon, 56, rgb(0x6c3838));
    return sky;
}

Canvas day_sky() {
    Canvas sky = air({0x2c54b8, 0x6490dc, 0xb0d4ff, 0xffffff, 0.25f});
    sky.glow({200, 160}, 60, rgb(0xa09860));
    sky.disc({200, 160}, 8, rgb(0xffffe8));
    for (int x = 0; x < kWidth; ++x) {
        // Noise below 0.45 gives no hill, and 0.7 gives one of 22 pixels. Its period of 1024 / 128
        // = 8 cells makes the range join at the panorama's ends.
        const int hill = static_cast<int>(90 * saturate(clouds(x / 128.0f, 0, {kWidth / 128, 1}, 2) - 0.45f));
        sky.gradient({x, kHorizon - hill, 1, hill}, rgb(0x60748c), rgb(0x8ca0b8));
    }
    sky.gradient({0, kHorizon, kWidth, kSectionSize - kHorizon}, rgb(0x48b0b8), rgb(0x187880));
    return sky;
}

Canvas virtual_sky() {
    Canvas sky = air({0x000000, 0x180c30, 0xa03070, 0x083840, 0.1f});
    for (int stream = 0; stream < 160; ++stream) {
        const int x = static_cast<int>(speckle(stream, 0, 1) * kWidth),
                  head = 60 + static_cast<int>(speckle(stream, 1, 1) * 170);
        // A stream is twelve dashes that fade upward from its head, from 0.9 down to 0.075. The
        // highest head is at row 60, which puts its last dash at row 16, still on the canvas.
        for (int bit = 0; bit < 12; ++bit) sky.fill({x, head - bit * 4, 1, 3}, rgb(0x60e8f0), 0.9f - bit * 0.075f);
    }
    sky.gradient({0, kHorizon, kWidth, kSectionSize - kHorizon}, rgb(0xffa0d0), rgb(0x180c30));
    return sky;
}

// The sections take the tiles from `first` to `first` + 3, and just the first of them carries the
// name.
void add_sky(Gallery& gallery, int first, const std::string& name, const Canvas& panorama) {
    for (int section = 0; section < kSections; ++section)
        gallery.add(first + section, section ? "" : name,
                    to_tile(panorama.cut({section * kSectionSize, 0, kSectionSize, kSectionSize}), kSmoothDither));
}

void add_tower(Canvas& canvas, Rect tower, Colour wall, float lit_share) {
    canvas.fill(tower, wall);
    canvas.light({tower.x, tower.y, 2, tower.height}, 1.4f);
    // One random number picks the tower's features: above 0.5 it gets a raised roof of 3 rows,
    // above 0.75 also a mast with a red light that stands on that roof, and below 0.3 its windows
    // are cyan instead of yellow.
    const float style = speckle(tower.x, tower.y, 3);
    if (style > 0.5f) canvas.fill({tower.x + 3, tower.y - 3, tower.width - 6, 3}, wall);
    if (style > 0.75f) {
        canvas.fill({tower.x + tower.width / 2, tower.y - 11, 1, 8}, wall);
        canvas.plot(tower.x + tower.width / 2, tower.y - 12, rgb(0xff3020));
    }
    const Colour light = rgb(style < 0.3f ? 0x70d8e0 : 0xf0c860);
    canvas.each(tower.inset(2), [&](int x, int y, Pixel& pixel) {
        // Windows sit on every third column and row. Dividing x by 6 gives two neighbouring
        // windows the same chance, so they light up in pairs.
        if ((x - tower.x) % 3 == 0 && y % 3 == 0 && speckle(x / 6, y, 4) < lit_share)
            pixel.colour = mix(wall, light, 0.3f + 0.7f * speckle(x, y, 5));
    });
}

}  // namespace

// The back rank is drawn first, in the plain haze colour. The front rank is darker, lower, has
// gaps of 2 pixels and more lit windows. Towers run down to the canvas's bottom edge, past
// `ground`.
void add_skyline(Canvas& canvas, int ground, int height, Colour haze) {
    for (int rank = 0; rank < 2; ++rank) {
        for (int x = 0; x < canvas.width();) {
            // The last tower is cut to the space left, so that it ends at the canvas's edge.
            const int width = std::min(12 + static_cast<int>(speckle(x, rank, 1) * 18), canvas.width() - x);
            const float share = speckle(x, rank, 2);
            // Squaring the share makes low towers more common than high ones. With a height of 72,
            // a share of 0.5 gives 34 rows in the back rank and 23 in the front one.
            const int top = ground - static_cast<int>(height * (0.3f + 0.7f * share * share) * (rank ? 0.7f : 1));
            add_tower(canvas, {x, top, width, canvas.height() - top}, rank ? haze * 0.35f : haze, rank ? 0.4f : 0.15f);
            x += width + 2 * rank;
        }
    }
}

void add_stars(Canvas& canvas, Rect area) {
    canvas.each(area, [&](int x, int y, Pixel&) {
        if (speckle(x, y, 11) > 0.997f) canvas.plot(x, y, kWhite, speckle(x, y, 12) * 0.8f);
    });
}

void draw_skies(Gallery& gallery) {
    add_sky(gallery, Texture::NightSky, "NIGHT_SKY", night_sky());
    add_sky(gallery, Texture::DuskSky, "DUSK_SKY", dusk_sky());
    add_sky(gallery, Texture::DaySky, "DAY_SKY", day_sky());
    add_sky(gallery, Texture::VirtualSky, "VIRTUAL_SKY", virtual_sky());
}

}  // namespace sampledata
