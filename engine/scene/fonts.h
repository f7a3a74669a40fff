// The three built-in bitmap fonts. Characters are numbered as in code page 437.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

inline constexpr int kFontNormal = 0;  // 8 x 8
inline constexpr int kFontSmall = 1;   // 4 x 6
inline constexpr int kFontTall = 2;    // 8 x 14

struct textfontdesc {
    const uint8_t* glyphs;  // 256 of them, one byte a row, top row first
    int32_t cell_width, cell_height;
    int32_t bytes_per_glyph;
    int32_t bit_offset;  // unused high bits of each row
    int32_t row_offset;  // unused bytes before each glyph's top row

    // Whether pixel (x, y) of a character's cell is inked.
    constexpr bool inked(uint8_t character, int x, int y) const {
        return (glyphs[character * bytes_per_glyph + row_offset + y] >> (7 - bit_offset - x) & 1) != 0;
    }
};

extern const std::array<textfontdesc, 3> textfonts;

// The font that a text call's number stands for: its low byte counts, and everything past the last font means that one.
inline const textfontdesc& text_font(int number) {
    return textfonts[std::min(number & 255, kFontTall)];
}
