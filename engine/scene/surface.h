// A sector's ceiling or floor as one record, so that the code that draws them is written once for both.
#pragma once

#include <cstdint>

#include "engine/world/records.h"
#include "engine/world/sectors.h"

struct Surface {
    int32_t z;
    int16_t stat;  // kPlane... bits
    int16_t picnum;
    int16_t heinum;
    int8_t shade;
    uint8_t pal, xpanning, ypanning;

    bool has(int16_t flag) const { return (stat & flag) != 0; }
};

// The left shift that fits a plane's texture coordinate to a tile 2^log_size texels long; negative for large tiles.
inline int plane_texture_shift(int16_t stat, int log_size) {
    return (stat & kPlaneHalfScale ? 9 : 8) - log_size;
}

inline Surface surface_of(const sectorrec& s, Plane plane) {
    if (plane == Plane::Ceiling) {
        return {s.ceilingz,     s.ceilingstat, s.ceilingpicnum,   s.ceilingheinum,
                s.ceilingshade, s.ceilingpal,  s.ceilingxpanning, s.ceilingypanning};
    }
    return {s.floorz,     s.floorstat, s.floorpicnum,   s.floorheinum,
            s.floorshade, s.floorpal,  s.floorxpanning, s.floorypanning};
}
