// The status bar's panels for a sector, a wall and a sprite.
#include <cmath>
#include <initializer_list>
#include <string>

#include "editor/app/tile_names.h"
#include "editor/geometry/loops.h"
#include "editor/overhead/screen.h"
#include "editor/overhead/status_bar.h"
#include "engine/base/fixed_point.h"
#include "engine/base/text.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"

namespace {

constexpr int kLineHeight = 8;
// Lengths along x and y are divided by 16 and heights by 256, so a z unit is a sixteenth of a
// horizontal one.
constexpr int kUnitsPerTexel = 16;
constexpr int kZUnitsPerTexel = 256;

// A heading, a blank line and then the lines.
void print_column(int x, std::string_view heading, std::initializer_list<std::string> lines) {
    const OnStatusBar selected;
    printext16(x, kPanelTop, kLightCyan, kNoBackground, heading, kFontNormal);
    // Each line moves y down before it is printed. The first therefore lands two line heights
    // below the heading, which leaves the blank line between them.
    int y = kPanelTop + kLineHeight;
    for (const std::string& line : lines) printext16(x, y += kLineHeight, kLightCyan, kNoBackground, line, kFontNormal);
}

// Values arrive as int, so the narrower fields of the records are widened on the way in and suit
// the %d.
std::string field(const char* name, int value) {
    return format_text("%s: %d", name, value);
}

std::string field(const char* name, int first, int second) {
    return format_text("%s: %d, %d", name, first, second);
}

std::string flags(uint16_t bits) {
    return format_text("Flags (hex): %x", bits);
}

std::string tags(const auto& record) {
    return field("Tags", record.hitag, record.lotag);
}

// The casts keep a negative tag to its own 16 bits: -1 shows as 0xffff and not as 0xffffffff.
std::string tags_in_hex(const auto& record) {
    return format_text("     (0x%x), (0x%x)", static_cast<uint16_t>(record.hitag), static_cast<uint16_t>(record.lotag));
}

std::string pixel_height(int sectnum) {
    // A wall for which no sector was found gets an empty line here instead of an index in front of
    // the array.
    if (sectnum < 0) return "";
    // z grows downwards, so the floor has the larger value: a floor at 0 under a ceiling at -16384
    // gives 64. Only the two stored heights count, not any slope.
    return field("Pixel height", (sector[sectnum].floorz - sector[sectnum].ceilingz) / kZUnitsPerTexel);
}

int length_in_texels(const wallrec& edge) {
    const Point2 along = wall_vector(edge);
    const int64_t square = wide_dot(along, along);
    // ksqrt takes 32 bits, which suffice for lengths up to 65535 units. The square of 65536 would
    // be cut to 0 by the cast, so longer walls are measured in floating point. The division then
    // drops the fraction: 500 units give 31 texels.
    const bool fits_ksqrt = square >= 0 && square <= UINT32_MAX;
    return (fits_ksqrt ? ksqrt(static_cast<uint32_t>(square)) : to_int32(std::hypot(along.x, along.y))) /
           kUnitsPerTexel;
}

}  // namespace

// Fills three columns from one record. The number is used as an index without a check, so it has
// to name a sector.
void showsectordata(int sectnum) {
    const sectorrec& room = sector[sectnum];
    print_column(kPanelLeft, format_text("Sector %d", sectnum),
                 {
                     field("Firstwall", room.wallptr),
                     field("Numberofwalls", room.wallnum),
                     field("Firstsprite", headspritesect[sectnum]),
                     tags(room),
                     tags_in_hex(room),
                     field("Extra", room.extra),
                     field("Visibility", room.visibility),
                     pixel_height(sectnum),
                 });
    // The ceiling and floor columns list the same fields in the same order, so that each pair can
    // be compared along one row. A field added to one belongs at the same place in the other.
    print_column(kPanelMiddle, "CEILINGS:",
                 {
                     flags(room.ceilingstat),
                     field("(X,Y)pan", room.ceilingxpanning, room.ceilingypanning),
                     field("Shade byte", room.ceilingshade),
                     field("Z-coordinate", room.ceilingz),
                     field("Tile number", room.ceilingpicnum),
                     field("Ceiling heinum", room.ceilingheinum),
                     field("Palookup number", room.ceilingpal),
                 });
    print_column(kPanelRight, "FLOORS:",
                 {
                     flags(room.floorstat),
                     field("(X,Y)pan", room.floorxpanning, room.floorypanning),
                     field("Shade byte", room.floorshade),
                     field("Z-coordinate", room.floorz),
                     field("Tile number", room.floorpicnum),
                     field("Floor heinum", room.floorheinum),
                     field("Palookup number", room.floorpal),
                 });
}

void showwalldata(int wallnum) {
    const wallrec& edge = wall[wallnum];
    // Looked up once for two columns: the left one shows the number itself, and the right one
    // derives the pixel height from it.
    const int sectnum = sectorofwall(wallnum);
    print_column(kPanelLeft, format_text("Wall %d", wallnum),
                 {
                     field("X-coordinate", edge.x),
                     field("Y-coordinate", edge.y),
                     field("Point2", edge.point2),
                     field("Sector", sectnum),
                     "",
                     tags(edge),
                     tags_in_hex(edge),
                 });
    // The tile's name serves as the heading, while its number stands among the lines below.
    print_column(kPanelMiddle, tile_name(edge.picnum),
                 {
                     flags(edge.cstat),
                     field("Shade", edge.shade),
                     field("Pal", edge.pal),
                     field("(X,Y)repeat", edge.xrepeat, edge.yrepeat),
                     field("(X,Y)pan", edge.xpanning, edge.ypanning),
                     field("Tile number", edge.picnum),
                     field("OverTile number", edge.overpicnum),
                 });
    // An empty heading still takes up its row, so the lines start level with those of the other
    // columns. The empty strings hold rows open in the same way: the wall length comes seventh,
    // beside the overtile number and the hexadecimal tags.
    print_column(kPanelRight, "",
                 {
                     field("nextsector", edge.nextsector),
                     field("nextwall", edge.nextwall),
                     "",
                     field("Extra", edge.extra),
                     "",
                     "",
                     field("Wall length", length_in_texels(edge)),
                     pixel_height(sectnum),
                 });
}

// Laid out like the wall panel, with the position and tags on the left and the tile in the middle.
// As there, the number is used as an index without a check.
void showspritedata(int spritenum) {
    const spriterec& thing = sprite[spritenum];
    print_column(kPanelLeft, format_text("Sprite %d", spritenum),
                 {
                     field("X-coordinate", thing.x),
                     field("Y-coordinate", thing.y),
                     field("Z-coordinate", thing.z),
                     field("Sectnum", thing.sectnum),
                     field("Statnum", thing.statnum),
                     "",
                     tags(thing),
                     tags_in_hex(thing),
                 });
    print_column(kPanelMiddle, tile_name(thing.picnum),
                 {
                     flags(thing.cstat),
                     field("Shade", thing.shade),
                     field("Pal", thing.pal),
                     field("(X,Y)repeat", thing.xrepeat, thing.yrepeat),
                     field("(X,Y)offset", thing.xoffset, thing.yoffset),
                     field("Tile number", thing.picnum),
                 });
    print_column(kPanelRight, "",
                 {
                     field("Angle (2048 degrees)", thing.ang),
                     field("X-Velocity", thing.xvel),
                     field("Y-Velocity", thing.yvel),
                     field("Z-Velocity", thing.zvel),
                     field("Owner", thing.owner),
                     field("Clipdist", thing.clipdist),
                     field("Extra", thing.extra),
                 });
}
