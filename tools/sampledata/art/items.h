// The pictures of carried things, which the status display and the films show too.
#pragma once

#include "tools/sampledata/kit/canvas.h"

namespace sampledata {

inline constexpr uint32_t kRedCard = 0xd82020, kBlueCard = 0x3060e0;

// The medallion of a lord's symbol, 0 to 6.
Canvas symbol_picture(int symbol, int size);

// The scale is in pixels a metre.
Canvas key_card_picture(uint32_t colour, float scale);
Canvas tracker_picture(float scale);

}  // namespace sampledata
