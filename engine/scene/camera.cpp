// The camera, with the sky settings and the pick that go with each view.
#include "engine/scene/camera.h"

#include "engine/art/tiles.h"
#include "engine/platform/timer.h"
#include "engine/platform/video.h"
#include "engine/scene/pick.h"
#include "engine/scene/sky.h"
#include "engine/scene/view.h"
#include "engine/world/sectors.h"

// Holds the globals that describe the current view and fills them for each one. set_camera stores
// position, angle and sector and derives the rest from the window and zoom settings, which must be
// up to date before the call. locate_camera_sector works on the stored position and sector, so it
// has to come after.
int32_t visibility, parallaxvisibility;
uint8_t showinvisibility;

int32_t globalposx, globalposy, globalposz;
int16_t globalang;
int32_t globalhoriz;
int16_t globalcursectnum;
int32_t cosglobalang, singlobalang;
int32_t cosviewingrangeglobalang, sinviewingrangeglobalang;
int32_t globalvisibility, globalpisibility, globalhisibility, globalcisibility;
uint8_t* frameoffset;
bool inpreparemirror;
bool beforedrawrooms = true;

std::array<int16_t, 1 << kMaxSkyBits> pskyoff;
int16_t pskybits;
uint8_t parallaxtype;
int32_t parallaxyoffs, parallaxyscale;

int16_t searchit;
int32_t searchx = -1, searchy = -1;
int16_t searchstat, searchsector, searchwall;

void set_camera(int32_t x, int32_t y, int32_t z, int angle, int32_t horizon, int sectnum) {
    globalposx = x;
    globalposy = y;
    globalposz = z;
    globalcursectnum = static_cast<int16_t>(sectnum);
    // A level horizon falls on the middle row, 100 for a ydimen of 200; other values shift it in
    // proportion to the view's width scale.
    globalhoriz = (ydimen >> 1) + mulshr(horizon - kLevelHorizon, xdimenscale, 16);

    globalang = static_cast<int16_t>(angle & kAngleMask);
    cosglobalang = cosine(angle);
    singlobalang = sine(angle);
    cosviewingrangeglobalang = mulshr(cosglobalang, viewingrange, 16);
    sinviewingrangeglobalang = mulshr(singlobalang, viewingrange, 16);

    const int32_t magnification = mulshr(viewingrangerecip, xdimenscale, 16);
    // The order matters: globalhisibility is derived from globalvisibility, and globalcisibility
    // from globalhisibility.
    globalvisibility = mulshr(visibility, magnification, 16);
    globalpisibility = mulshr(parallaxvisibility, magnification, 16);
    globalhisibility = mulshr(globalvisibility, xyaspect, 16);
    globalcisibility = mulshr(globalhisibility, 320, 8);

    frameoffset = frameplace ? frameplace + ylookup[windowy1] + windowx1 : nullptr;
    totalclocklock = totalclock;
}

void locate_camera_sector() {
    if (globalcursectnum >= kExactSector) {
        // A number raised by kExactSector asks for that very sector, so the offset comes off and
        // no search is made.
        globalcursectnum -= kExactSector;
    } else {
        int16_t found = globalcursectnum;
        updatesector(globalposx, globalposy, found);
        // When the search finds no sector, the one given to set_camera stays.
        if (found >= 0) globalcursectnum = found;
    }
}
