// The drawers take several pixels at a time; here they are held to one-pixel-at-a-time arithmetic.
#include "engine/classic/drawers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

using testing::ElementsAre;

namespace {

constexpr int kSide = 48;  // of the frame

class Drawers : public testing::Test {
protected:
    // Members are initialised before this body runs, so the blend table is already filled when its
    // address is handed over.
    Drawers() {
        setvlinebpl(kSide);
        fixtransluscence(blends.data());
    }

    uint32_t any() { return random(); }
    // The limit must be above zero, since it is a divisor.
    int below(int limit) { return static_cast<int>(random() % limit); }

    // With plenty of the transparent colour.
    Bytes noise(size_t count) {
        Bytes bytes(count);
        // About a quarter of the bytes are 255; the others run from 0 to 254.
        for (uint8_t& byte : bytes) byte = below(4) == 0 ? 255 : below(255);
        return bytes;
    }

    // Sets the drawers' blending order and records it in reversed, which expect_pixel needs to
    // look up the same table entry. Call it before drawing.
    Ink choose_ink() {
        reversed = below(2);
        reversed ? settransreverse() : settransnormal();
        return static_cast<Ink>(below(3));
    }

    // Applies one pixel to expected, never to frame. Both start out equal and receive the same
    // drawing, so a translucent pixel blends with the same background in each. An index off the
    // tile wraps round, negative ones too: -3 in a tile of 10 texels reads texel 7.
    void expect_pixel(int x, int y, Ink ink, const Bytes& tile, int64_t index, const uint8_t* shade) {
        const int64_t size = std::ssize(tile);
        const uint8_t texel = tile[(index % size + size) % size];
        uint8_t& pixel = expected[y * kSide + x];
        if (ink != Ink::Opaque && texel == 255) return;
        const int front = shade[texel];
        // The background picks the row of 256 and the new colour the column, or the other way
        // round when reversed: new colour 3 over 5 reads entry 1283, reversed 773.
        pixel = ink != Ink::Translucent ? front : blends[reversed ? front * 256 + pixel : pixel * 256 + front];
    }

    // The order of these members matters: noise draws on random, and expected copies frame. The
    // fixed seed makes every run the same.
    std::mt19937 random{1};
    Bytes blends = noise(65536);
    Bytes shades = noise(4 * 256);
    Bytes frame = noise(kSide * kSide);
    Bytes expected = frame;
    bool reversed = false;
};

TEST_F(Drawers, SpansOfEveryLengthMatchThePlainLoop) {
    for (int trial = 0; trial < 600; ++trial) {
        const int log_width = below(5), log_height = below(5);
        const Bytes tile =
            noise(below(2) ? 1 << (log_width + log_height) : 1 + below(40));  // or too small for its logs
        // Lengths run from -1 to 46, so empty and negative ones occur. Starting at x = 1, a span
        // leaves a pixel free at either end of its row, where an overrun would show.
        const int count = below(kSide) - 1, y = below(kSide);
        const Span span{&frame[y * kSide + 1], count, {any(), any()}, {any(), any()}, &shades[256]};
        const Ink ink = choose_ink();
        sethlinesizes({tile, log_width, log_height});
        if (ink == Ink::Opaque) {
            setpalookupaddress(shades.data());
            setuphlineasm4(span.step);
            // The opaque drawer works from the last pixel back, so it gets the last texture
            // position and the address of pixel x = count. The maximum keeps that address inside
            // the frame when count is -1. Shade 1 is the same table as span.shade.
            hlineasm4(count, 1, {span.start.u + (count - 1) * span.step.u, span.start.v + (count - 1) * span.step.v},
                      &frame[y * kSide + std::max(count, 0)]);
        } else {
            (ink == Ink::Masked ? mhline : thline)(span);
        }

        for (int i = 0; i < count; ++i) {
            // The 64 bits are for tiles one texel wide or high: their shift is by 32, which is
            // undefined for a 32-bit value and gives 0 here.
            const uint64_t u = span.start.u + i * span.step.u, v = span.start.v + i * span.step.v;
            expect_pixel(1 + i, y, ink, tile, (u >> (32 - log_width) << log_height) + (v >> (32 - log_height)),
                         span.shade);
        }
        ASSERT_EQ(frame, expected) << "trial " << trial;
    }
}

TEST_F(Drawers, StripsOfRaggedWallColumnsMatchThePlainLoop) {
    // A shift of 28 leaves 0 to 15, which suits a height of 16. In the second tile, 29 leaves 0 to
    // 7 for a height of 5, so columns run on into the next and off the tile.
    const struct { int width, height, shift; } tiles[] = {{8, 16, 28}, {30, 5, 29}, {1, 1, 30}, {4, 1, 32}};
    for (int trial = 0; trial < 400; ++trial) {
        const auto [width, height, shift] = tiles[trial % 4];
        const Bytes tile = noise(width * height);
        std::vector<WallColumn> columns(below(kSide));
        // At 1 all columns span the full height; at larger values their ends differ, and a top may
        // lie at or below its bottom, which draws nothing.
        const int raggedness = 1 + below(kSide);
        for (WallColumn& column : columns) {
            column = {below(raggedness),
                      kSide - below(raggedness),
                      any(),
                      any(),
                      static_cast<uint32_t>(below(width) * height),
                      &shades[256 * below(4)]};
        }
        const Ink ink = choose_ink();
        setupvlineasm(tile, shift);
        draw_wall_columns(ink, columns, frame.data());

        for (int x = 0; x < std::ssize(columns); ++x) {
            const WallColumn& column = columns[x];
            for (int y = column.top; y < column.bottom; ++y) {
                const uint64_t v = column.v + (y - column.top) * column.step;
                expect_pixel(x, y, ink, tile, column.start + (v >> shift), column.shade);
            }
        }
        ASSERT_EQ(frame, expected) << "trial " << trial;
    }
}

TEST_F(Drawers, SpriteBlocksMatchThePlainLoopUprightOrTurnedAndOffTheTile) {
    constexpr int kHeight = 37;
    const Bytes tile = noise(40 * kHeight);
    for (int trial = 0; trial < 400; ++trial) {
        // In 16.16 fixed point, from about -0.46 to 1.07 texels per pixel, so a block can leave
        // the tile on either side.
        const auto step = [&] { return below(100000) - 30000; };
        const bool upright = trial % 2;
        const SpriteTexture texture{tile, kHeight, shades.data(), upright ? 0 : step(), step()};
        const int32_t x_per_column = step(), y_per_column = upright ? 0 : step();
        const SpriteColumn corner{frame.data(), below(kSide), below(20 << 16), below(20 << 16)};
        const int width = 1 + below(kSide);
        const Ink ink = choose_ink();
        setupspritevline(texture);
        draw_sprite_columns(ink, corner, width, x_per_column, y_per_column);

        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < corner.count; ++y) {
                const int across = (corner.x + x * x_per_column + y * texture.x_step) >> 16;
                const int down = (corner.y + x * y_per_column + y * texture.y_step) >> 16;
                expect_pixel(x, y, ink, tile, across * kHeight + down, texture.shade);
            }
        }
        ASSERT_EQ(frame, expected) << "trial " << trial;
    }
}

TEST_F(Drawers, StretchedLineRunsBackwardsFromItsEnd) {
    const Bytes source = {10, 11, 12};
    Bytes line(6);
    // Starts at position 2.0 and goes back half a texel per pixel: 12, 11, 11, 10. A count of 1
    // stands for four pixels, and the address given is one past the last of them.
    stretchhline(2 << 16, 1, 1 << 15, source.data(), &line[5]);
    EXPECT_THAT(line, ElementsAre(0, 10, 11, 11, 12, 0));
}

}  // namespace
