// The look and tags of the object last copied in the 3D mode. It lasts for the whole run, across map loads.
#pragma once

#include <cstdint>

// What the clipboard was filled from: one of the kPick values, or one of these.
inline constexpr uint8_t kClipboardEmpty = 255;
inline constexpr uint8_t kClipboardLookOnly = 254;  // matches no object, so only tile, shade and palette are pasted
extern uint8_t somethingintab;

struct Clipboard {
    int16_t picnum;
    int8_t shade;
    uint8_t pal;
    uint8_t xrepeat, yrepeat;  // of a ceiling or floor: its panning
    int16_t cstat;             // of a ceiling or floor: its stat bits
    int16_t lotag, hitag, extra;
    uint8_t visibility;  // of a ceiling's or floor's sector
};
extern Clipboard clipboard;
