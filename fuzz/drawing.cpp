// The classic renderer, given whatever a valid map or a saved game may hold: the showcase's walls stay linked as they
// are, but any place, height, slope, flag, tile or scale may change, and so may the camera and the window.
#include "engine/frame/drawing.h"

#include "engine/art/voxels.h"
#include "engine/frame/video.h"
#include "engine/scene/pick.h"
#include "engine/scene/sky.h"
#include "engine/world/automap.h"
#include "fuzz/support/fuzz_target.h"
#include "tests/support/stage/showcase.h"

namespace {

// Turns the input into an altered showcase scene and draws it. fuzz_seeds installs the scene and
// keeps copies of its records; fuzz_one copies them back first, so that alterations do not pile up
// between runs. The first 20 bytes are set aside for the camera, the next ones set the window, sky
// and voxel scale, and the rest are commands that alter a record or draw flat things. The view
// comes last, when all alterations are in. fuzz_seeds must run first, because the remainders here
// divide by sizes that it fills in.
std::vector<MapStart> places;
std::vector<sectorrec> showcase_sectors;
std::vector<wallrec> showcase_walls;
std::vector<spriterec> showcase_sprites;

// Mostly small, but of any size.
int32_t number(ByteReader& input) {
    const int32_t mantissa = input.read<int16_t>();
    // The shift is 0 to 16, so the result still fits: 32767 << 16 is 2147418112.
    return mantissa << (input.read<uint8_t>() % 17);
}

void alter(ByteReader& input, sectorrec& room) {
    input(room.ceilingstat, room.floorstat, room.ceilingheinum, room.floorheinum, room.ceilingpicnum, room.floorpicnum,
          room.floorpal, room.floorshade, room.visibility);
    room.ceilingz += number(input);
    room.floorz += number(input);
}

void alter(ByteReader& input, wallrec& edge) {
    input(edge.cstat, edge.picnum, edge.overpicnum, edge.xrepeat, edge.yrepeat, edge.xpanning, edge.pal);
    edge.x += number(input);
    edge.y += number(input);
}

void alter(ByteReader& input, spriterec& thing) {
    input(thing.cstat, thing.picnum, thing.ang, thing.xrepeat, thing.yrepeat, thing.xoffset, thing.yoffset, thing.pal);
    thing.x += number(input);
    thing.y += number(input);
    thing.z += number(input);
}

void draw_view(ByteReader& input) {
    const MapStart& place = places[input.read<uint8_t>() % places.size()];
    // Braces fix the order of the reads from left to right, which a plain argument list would
    // leave open.
    const Point3 eye{place.x + number(input), place.y + number(input), place.z + number(input)};
    const int angle = input.read<int16_t>();
    searchit = kSearchWanted;
    searchx = input.read<int16_t>();
    searchy = input.read<int16_t>();
    const bool mirrored = input.read<uint8_t>() > 200;
    // The angle doubles as the choice of wall. The mask removes its sign, so the remainder is a
    // valid wall number.
    if (mirrored) preparemirror({eye.x, eye.y, angle}, (angle & kAngleMask) % numwalls);
    // The sector stays that of the chosen place, even when the offsets have carried the eye out of
    // it.
    drawrooms(eye.x, eye.y, eye.z, angle, 100 + number(input), place.sectnum);
    drawmasks();
    if (mirrored) completemirror();
}

void draw_flat_things(ByteReader& input) {
    std::array<int32_t, 9> n;
    for (int32_t& value : n) value = number(input);
    drawmapview(n[0], n[1], n[2], n[3]);
    drawline256(n[0], n[1], n[2], n[3], 1);
    printext256(n[0], n[1], 1, n[2], "fuzz", n[3]);
    rotatesprite(n[0], n[1], n[2], n[3], n[4] & 15, n[5], n[5], input.read<uint16_t>(), n[5], n[6], n[7] + 319,
                 n[8] + 199);
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    static Stage stage;
    places = showcase::install(stage);
    show2dsector.set_all();
    showcase_sectors.assign(sector.begin(), sector.begin() + numsectors);
    showcase_walls.assign(wall.begin(), wall.begin() + numwalls);
    // Stops at the first unused sprite, so the copy's indices are the sprite numbers and fuzz_one
    // can copy it back from 0.
    for (int i = 0; sprite[i].in_use(); ++i) showcase_sprites.push_back(sprite[i]);
    return {Bytes(40), Bytes(200, 1), Bytes(200, 2), Bytes(200, 3)};
}

void fuzz_one(ByteSpan bytes) {
    std::copy(showcase_sectors.begin(), showcase_sectors.end(), sector.begin());
    std::copy(showcase_walls.begin(), showcase_walls.end(), wall.begin());
    std::copy(showcase_sprites.begin(), showcase_sprites.end(), sprite.begin());

    ByteReader input(bytes);
    ByteReader view(input.take(std::min<size_t>(20, bytes.size())));
    const auto margins = input.read<std::array<uint8_t, 4>>();
    // Margins reach 255, so the corners may cross: 200 on the left and 200 on the right give 200
    // and 119.
    setview(margins[0], margins[1], 319 - margins[2], 199 - margins[3]);
    input(pskybits, parallaxtype, pskyoff[1]);
    voxscale[0] = 65536 + number(input);
    while (input.remaining() > 0) {
        const uint8_t choice = input.read<uint8_t>();
        // The remainder picks the command and the quotient the record: 9 is command 1 on wall 2,
        // given more than two walls.
        switch (choice % 4) {
            case 0: alter(input, sector[choice / 4 % numsectors]); break;
            case 1: alter(input, wall[choice / 4 % numwalls]); break;
            case 2: alter(input, sprite[choice / 4 % showcase_sprites.size()]); break;
            default: draw_flat_things(input); break;
        }
    }
    draw_view(view);
}
