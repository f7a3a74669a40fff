// Turns the text art in fonts/ into glyph bitmaps, at compile time.
#include "engine/scene/fonts.h"

#include <string_view>

#include "engine/base/text.h"

namespace {

constexpr int kGlyphs = 256;

// Takes the first line off the text.
constexpr std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The newline goes with the line. The last line may lack one, so the count is capped at what
    // is left, because remove_prefix must not go past the end.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

constexpr bool has_digit_at(std::string_view line, size_t column) {
    return column < line.size() && is_digit(line[column]);
}

// Sets the bits of one row of every glyph of a block. A cell starts in the same column as its code in the heading.
constexpr void read_row(std::string_view heading, std::string_view art, int row, const textfontdesc& font,
                        uint8_t* glyphs) {
    // The search for the next code resumes cell_width + 2 columns on, so from column 10 after a
    // first cell 8 wide. When no code follows, npos ends the loop.
    for (size_t cell = 0; cell < heading.size(); cell = heading.find_first_not_of(' ', cell + font.cell_width + 2)) {
        int code = 0;
        for (size_t column = cell; has_digit_at(heading, column); ++column) code = code * 10 + (heading[column] - '0');
        for (int x = 0; x < font.cell_width; ++x) {
            // An art row too short for its cells makes at() throw, which in a constant expression
            // stops the build. With a bit_offset of 2, column 0 sets 0x20, the bit that inked()
            // reads back.
            if (art.at(cell + x) == '#')
                glyphs[code * font.bytes_per_glyph + font.row_offset + row] |= 0x80 >> (font.bit_offset + x);
        }
    }
}

template <textfontdesc kFont>
constexpr auto read_font(std::string_view text) {
    std::array<uint8_t, kGlyphs * kFont.bytes_per_glyph> glyphs{};
    while (!text.empty()) {
        const std::string_view heading = take_line(text);
        // Lines that do not start with a digit are skipped here, so blank lines may separate the
        // blocks, but not the rows within one.
        if (!has_digit_at(heading, 0)) continue;
        for (int row = 0; row < kFont.cell_height; ++row) read_row(heading, take_line(text), row, kFont, glyphs.data());
    }
    return glyphs;
}

constexpr textfontdesc kNormal{.cell_width = 8, .cell_height = 8, .bytes_per_glyph = 8};
constexpr textfontdesc kSmall{
    .cell_width = 4, .cell_height = 6, .bytes_per_glyph = 8, .bit_offset = 2, .row_offset = 1};
constexpr textfontdesc kTall{.cell_width = 8, .cell_height = 14, .bytes_per_glyph = 14};

constexpr auto textfont = read_font<kNormal>(
#include "engine/scene/fonts/normal.txt.inc"
);
constexpr auto smalltextfont = read_font<kSmall>(
#include "engine/scene/fonts/small.txt.inc"
);
constexpr auto talltextfont = read_font<kTall>(
#include "engine/scene/fonts/tall.txt.inc"
);

constexpr textfontdesc with_glyphs(textfontdesc font, const uint8_t* glyphs) {
    font.glyphs = glyphs;
    return font;
}

}  // namespace

// The order must match kFontNormal, kFontSmall and kFontTall, which text_font uses as indices.
constexpr std::array<textfontdesc, 3> textfonts = {
    with_glyphs(kNormal, textfont.data()),
    with_glyphs(kSmall, smalltextfont.data()),
    with_glyphs(kTall, talltextfont.data()),
};
