// The textured software mode's pixels: which texel a coordinate reads, how deep a surface is kept, and how
// translucency mixes. Rows of the frame are filled directly, with mappings whose values are exact in 16.16.
#include "engine/polygon/raster/textured_spans.h"

#include <numeric>

#include "engine/art/palette.h"
#include "engine/art/tiles.h"
#include "engine/polygon/scene/projection.h"
#include "tests/engine/polygon/polygon_stage.h"

using namespace polygon;
using sampledata::make_tile;

namespace {

constexpr int kTile = 10, kOther = 11;
constexpr int kPixels = 8;  // of the row that is filled

class TexturedSpans : public testing::Test {
protected:
    TexturedSpans() {
        std::iota(identity.begin(), identity.end(), 0);
        polyview.frame = frameplace;
    }
    ~TexturedSpans() override { polyview = {}; }

    // Fills the first pixels of the top row at a nearness, with the texel coordinates (first_u + x, v).
    void fill(const Material& material, double nearness, double first_u, double v = 0.5) {
        const RowSpan row = {0, 0, kPixels};
        const Mapping mapping = {{0, 0, nearness}, {nearness, 0, nearness * first_u}, {0, 0, nearness * v}};
        fill_textured({&row, 1}, mapping, material, {waloff[material.picnum], identity.data()});
    }

    // Paints the row with one opaque colour at a nearness, so that what follows is drawn over a known depth.
    void fill_behind(double nearness = 1.0 / 64) {
        stage.put_tile(kOther, sampledata::flat_tile(64, 64, kBehind));
        fill({.picnum = kOther}, nearness, 0.5);
    }

    static std::vector<int> row() { return {frameplace, frameplace + kPixels}; }

    static constexpr uint8_t kBehind = 250;
    PolygonStage stage{kRenderSoftwarePolygons};
    std::array<uint8_t, kPaletteColours> identity;
};

// A texel's colour is its column; its row shows where a tile is taller than the coordinate.
uint8_t column_colour(int x, int) {
    return static_cast<uint8_t>(x);
}

TEST_F(TexturedSpans, ColumnsBeyondAnOddWidthWrapByTheFloorModulo) {
    // From u = -3, a 60-wide wall reads columns 57, 58 and 59, and then 0: -3 mod 60 rounded toward minus infinity.
    stage.put_tile(kTile, make_tile(60, 64, column_colour));
    fill({.picnum = kTile}, 1, -2.5);
    EXPECT_EQ(row(), (std::vector<int>{57, 58, 59, 0, 1, 2, 3, 4}));

    // Masked: columns 69..76 are 29..36 by the modulo, and 5..12 within the 63 that masks a clamped 40-wide tile.
    stage.put_tile(kTile, make_tile(40, 64, column_colour));
    for (const bool clamped : {false, true}) {
        fill_behind();
        fill({.picnum = kTile, .blend = Blend::Masked, .clamped = clamped}, 1, 69.5);
        const int first = clamped ? 5 : 29;
        EXPECT_EQ(row(), (std::vector<int>{first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6,
                                           first + 7}))
            << clamped;
    }
    fill_behind();
    fill({.picnum = kTile, .blend = Blend::Masked}, 1, -0.5);
    EXPECT_EQ(row()[0], 39);
}

TEST_F(TexturedSpans, RowsBeyondAnOddHeightRunIntoTheNextColumn) {
    // A tile 48 high is addressed with the row mask 63: row 50 of column 0 is the 51st byte, row 2 of column 1,
    // and row 66 is row 2 again, where a modulo by the height would give row 18.
    stage.put_tile(kTile, make_tile(4, 48, [](int x, int y) { return static_cast<uint8_t>(x * 48 + y); }));
    for (const Blend blend : {Blend::Opaque, Blend::Masked}) {
        fill_behind();
        fill({.picnum = kTile, .blend = blend}, 1, 0.5, 50.5);
        EXPECT_EQ(row()[0], 48 + 2) << static_cast<int>(blend);
        fill_behind();
        fill({.picnum = kTile, .blend = blend}, 1, 0.5, 66.5);
        EXPECT_EQ(row()[0], 2) << static_cast<int>(blend);
    }
}

TEST_F(TexturedSpans, OnlyOpaqueTilesAddressedByMasksArePushedBack) {
    // A wall at nearness 4 is 65536 / 4 = 16384 deep. Where both of its sides are masked, by being powers of two or
    // by a clamped width, it is kept 16384 deeper, so that a sprite at depth 32768 shows on it but one a unit
    // farther does not; a floor modulo or an odd height keeps it at 16384, in front of both.
    constexpr uint8_t kSprite = 9;
    stage.put_tile(kOther, sampledata::flat_tile(64, 64, kSprite));
    const struct {
        int width, height;
        bool clamped, pushed_back;
    } walls[] = {{64, 64, false, true}, {60, 64, true, true}, {60, 64, false, false}, {64, 48, false, false}};
    for (const auto [width, height, clamped, pushed_back] : walls) {
        stage.put_tile(kTile, make_tile(width, height, column_colour));
        for (const double sprite_depth : {32768.0, 32769.0}) {
            fill({.picnum = kTile, .clamped = clamped}, 4, 0.5);
            fill({.picnum = kOther, .blend = Blend::Masked}, 65536 / sprite_depth, 0.5);
            const bool shows = pushed_back && sprite_depth == 32768;
            EXPECT_EQ(row()[0], shows ? kSprite : 0)
                << width << " x " << height << ", clamped " << clamped << ", a sprite at depth " << sprite_depth;
        }
    }
}

TEST_F(TexturedSpans, TranslucencyLooksUpWhatIsBehindFirstOrSecond) {
    // The table's rows are indexed by the colour behind, its columns by the one in front; the reversed kind swaps
    // them. The two entries are made to differ, which the even mix of the sample palette does not.
    constexpr uint8_t kFront = 7;
    ASSERT_NE(transluc, nullptr);
    transluc[kPaletteColours * kBehind + kFront] = 100;
    transluc[kPaletteColours * kFront + kBehind] = 200;
    stage.put_tile(kTile, sampledata::flat_tile(64, 64, kFront));
    for (const auto& [blend, mixed] : {std::pair{Blend::Translucent, 100}, {Blend::TranslucentReversed, 200}}) {
        fill_behind();
        fill({.picnum = kTile, .blend = blend}, 1, 0.5);
        EXPECT_EQ(row()[0], mixed) << static_cast<int>(blend);
    }
}

}  // namespace
