// The polygon renderer's projection.
//
// The scene code works on a *level screen*: the view as it would be without pitch and roll, where the world's
// verticals are vertical and the horizon is the middle row. `drawpoly` tilts each polygon as its last step.
#pragma once

#include <cstdint>

// OpenGL is given a point at 1 / (nearness * kGlDepthDivisor) from the eye.
inline constexpr double kGlDepthDivisor = 1024;

// The constants of the view being drawn. Screen sprites swap in their own for the length of a call.
struct PolygonView {
    // The view direction, as 1/16 of a unit vector; the second pair is also multiplied by the field of view's tangent.
    double gcosang = 0, gsinang = 0;
    double gcosang2 = 0, gsinang2 = 0;

    double gchang = 0, gshang = 0;  // cosine and sine of the pitch
    double gctang = 0, gstang = 0;  // cosine and sine of the roll

    double ghalfx = 0, ghoriz = 0;  // the window's centre; ghalfx is also the focal length, in pixels
    double grhalfxdown10 = 0;       // 1 / (kGlDepthDivisor * ghalfx)
    double grhalfxdown10x = 0;      // the same for columns: negative in a mirror pass

    double gyxscale = 0;     // rows per z unit at depth 1
    double gxyaspect = 0;    // nearness of a level plane one z unit below the eye, per row below the horizon
    double gviewxrange = 0;  // nearness at depth 1
    double gvisibility = 0;  // fog density in the murkiest sector

    // Where the software modes draw.
    uint8_t* frame = nullptr;  // the window's top-left pixel
    int32_t width = 0, height = 0;

    bool mirrored() const { return grhalfxdown10x < 0; }
    bool level() const { return gctang == 1.0 && gchang == 1.0; }
};

extern PolygonView polyview;
