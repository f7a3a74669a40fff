// Text on a canvas: one small alphabet, drawn dot for dot at size 1 and as smooth strokes at any other size.
#pragma once

#include <string_view>

#include "tools/sampledata/kit/canvas.h"

namespace sampledata {

// At size 1 a character takes up this many pixels; capitals are 5 by 7 of them.
inline constexpr int kLetterAdvance = 6;
inline constexpr int kLetterHeight = 8;

struct Lettering {
    Colour colour = kWhite;
    float size = 1;
    float stretch = 1;  // extra width
    float weight = 1;   // stroke thickness, in units of the size
};

float text_width(std::string_view text, const Lettering& style);

// Characters outside printable ASCII are left blank.
void write_text(Canvas& canvas, Spot top_left, std::string_view text, const Lettering& style);
void write_centred(Canvas& canvas, Spot centre, std::string_view text, const Lettering& style);

}  // namespace sampledata
