// The alphabet, and its enlargement into strokes.
#include "tools/sampledata/kit/lettering.h"

#include <cmath>

namespace sampledata {
namespace {

constexpr int kDotsAcross = 5;

// Space to tilde. One byte a row from the top; bit 4 is the leftmost dot.
constexpr uint64_t kGlyphs[] = {
    0x0000000000000000, 0x0404040404000400, 0x0a0a0a0000000000, 0x0a0a1f0a1f0a0a00,  //   ! " #
    0x040f140e051e0400, 0x1919020408131300, 0x0c12140815120d00, 0x0404080000000000,  // $ % & '
    0x0204080808040200, 0x0804020202040800, 0x0004150e15040000, 0x0004041f04040000,  // ( ) * +
    0x0000000000040408, 0x0000001f00000000, 0x00000000000c0c00, 0x0101020408101000,  // , - . /
    0x0e11111111110e00, 0x040c040404040e00, 0x1e01010e10101f00, 0x1e01010e01011e00,  // 0 1 2 3
    0x1111111f01010100, 0x1f10101e01011e00, 0x0e10101e11110e00, 0x1f01010204040400,  // 4 5 6 7
    0x0e11110e11110e00, 0x0e11110f01010e00, 0x0000040000040000, 0x0000040000040408,  // 8 9 : ;
    0x0204081008040200, 0x00001f001f000000, 0x0804020102040800, 0x0e11010204000400,  // < = > ?
    0x0e11171517100e00, 0x0e11111f11111100, 0x1e11111e11111e00, 0x0f10101010100f00,  // @ A B C
    0x1e11111111111e00, 0x1f10101e10101f00, 0x1f10101e10101000, 0x0f10101311110f00,  // D E F G
    0x1111111f11111100, 0x0e04040404040e00, 0x0101010101110e00, 0x1111121c12111100,  // H I J K
    0x1010101010101f00, 0x111b151511111100, 0x1111191513111100, 0x0e11111111110e00,  // L M N O
    0x1e11111e10101000, 0x0e11111115120d00, 0x1e11111e12111100, 0x0f10100e01011e00,  // P Q R S
    0x1f04040404040400, 0x1111111111110e00, 0x11111111110a0400, 0x1111111515150a00,  // T U V W
    0x11110a040a111100, 0x11110a0404040400, 0x1f01020408101f00, 0x0e08080808080e00,  // X Y Z [
    0x1010080402010100, 0x0e02020202020e00, 0x040a110000000000, 0x000000000000001f,  // backslash ] ^ _
    0x0804000000000000, 0x00000e010f110f00, 0x10101e1111111e00, 0x00000f1010100f00,  // ` a b c
    0x01010f1111110f00, 0x00000e111f100e00, 0x06081e0808080800, 0x00000f11110f010e,  // d e f g
    0x10101e1111111100, 0x04000c0404040e00, 0x020006020202020c, 0x101011121c121100,  // h i j k
    0x0c04040404040e00, 0x00001e1515151500, 0x00001e1111111100, 0x00000e1111110e00,  // l m n o
    0x00001e1111111e10, 0x00000f1111110f01, 0x0000171810101000, 0x00000f100e011e00,  // p q r s
    0x08081e0808080600, 0x0000111111110f00, 0x00001111110a0400, 0x0000111115150a00,  // t u v w
    0x0000110a040a1100, 0x00001111110f010e, 0x00001f0204081f00, 0x0304040804040300,  // x y z {
    0x0404040404040400, 0x1804040204041800, 0x0000081502000000,                      // | } ~
};

bool has_dot(char character, int column, int row) {
    if (character < ' ' || character > '~') return false;
    if (column < 0 || column >= kDotsAcross || row >= kLetterHeight) return false;
    return kGlyphs[character - ' '] >> (8 * (kLetterHeight - 1 - row) + kDotsAcross - 1 - column) & 1;
}

// `from` and `to` count dots from the character's top left corner.
void stroke(Canvas& canvas, Spot origin, Spot from, Spot to, const Lettering& style) {
    const auto centre = [&](Spot dot) {
        return Spot{origin.x + (dot.x + 0.5f) * style.size * style.stretch, origin.y + (dot.y + 0.5f) * style.size};
    };
    canvas.line(centre(from), centre(to), style.size * style.weight, style.colour);
}

// Joins a dot to its neighbours on the right and below; diagonally only where no corner joins them already.
void stroke_from_dot(Canvas& canvas, Spot origin, char character, int column, int row, const Lettering& style) {
    const auto dot = [&](int across, int down) { return has_dot(character, column + across, row + down); };
    constexpr int kNeighbours[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    for (const auto& [across, down] : kNeighbours) {
        const bool cuts_corner = across != 0 && down != 0 && (dot(across, 0) || dot(0, down));
        if (dot(across, down) && !cuts_corner)
            stroke(canvas, origin, {column, row}, {column + across, row + down}, style);
    }
}

void write_character(Canvas& canvas, Spot origin, char character, const Lettering& style) {
    const bool dot_for_dot = style.size == 1 && style.stretch == 1;
    if (character == 'V' && !dot_for_dot) {  // its dots, once joined, would read as a U
        for (int top : {0, kDotsAcross - 1})
            stroke(canvas, origin, {top, 0}, {kDotsAcross / 2, kLetterHeight - 2}, style);
        return;
    }
    for (int row = 0; row < kLetterHeight; ++row) {
        for (int column = 0; column < kDotsAcross; ++column) {
            if (!has_dot(character, column, row)) continue;
            if (dot_for_dot) {
                canvas.plot(static_cast<int>(origin.x) + column, static_cast<int>(origin.y) + row, style.colour);
            } else {
                stroke_from_dot(canvas, origin, character, column, row, style);
            }
        }
    }
}

}  // namespace

float text_width(std::string_view text, const Lettering& style) {
    return (static_cast<float>(text.size()) * kLetterAdvance - 1) * style.size * style.stretch;
}

void write_text(Canvas& canvas, Spot top_left, std::string_view text, const Lettering& style) {
    for (char character : text) {
        write_character(canvas, top_left, character, style);
        top_left.x += kLetterAdvance * style.size * style.stretch;
    }
}

void write_centred(Canvas& canvas, Spot centre, std::string_view text, const Lettering& style) {
    const float capital_height = (kLetterHeight - 1) * style.size;
    write_text(canvas, {std::round(centre.x - text_width(text, style) / 2), std::round(centre.y - capital_height / 2)},
               text, style);
}

}  // namespace sampledata
