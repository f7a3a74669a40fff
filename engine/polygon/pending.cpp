// Entry points of the polygon renderer that have no body yet.
#include "engine/polygon/drawing.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/settings.h"

// Lets callers of the polygon renderer link against bodies that ignore their arguments and touch
// no state, so calling them has no effect and their order does not matter.
int32_t glusetexcache = 1;
float gtang;

void polyrend_initosdfuncs() {}
void PTClear() {}
void polyrend_glreset() {}
void polyrend_glinit() {}
void polyrend_setview() {}
void polyrend_nextpage() {}
void polyrend_aftershowframe() {}
void polyrend_texinvalidate(int, int, int) {}
void polyrend_texinvalidateall() {}

void polyrend_drawrooms() {}
void polyrend_drawsprite(int) {}
void polyrend_drawmaskwall(int) {}
bool polyrend_scan_covers(int, double) {
    return false;
}
// Holds for each tile and palette alike, so a caller cannot use the answer to pick out opaque
// textures.
bool polyrend_texmayhavealpha(int, int) {
    return true;
}
void polyrend_dorotatesprite(const ScreenSprite&) {}
void polyrend_fillpolygon(const Outline&, const OutlineTexture&) {}
int polyrend_printext256(int, int, int, int, std::string_view, int) {
    return -1;
}
int polyrend_drawline256(int32_t, int32_t, int32_t, int32_t, uint8_t) {
    return -1;
}
int polyrend_plotpixel(int, int, uint8_t) {
    return -1;
}
