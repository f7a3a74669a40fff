// Signs and posters, and the markers that only the editor shows.
#include <algorithm>

#include "common/map_tags.h"
#include "game/level/tiles.h"
#include "tools/sampledata/art/body.h"
#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/surfaces.h"
#include "tools/sampledata/kit/lettering.h"

namespace sampledata {
namespace {

// Paints the signs on canvases and hands them to the gallery under tile numbers taken from Sign
// and Tile. The lettered signs share fitted, which stretches a text to the width it is given;
// enamel and neon put that lettering on two kinds of ground, and arrow draws over a blank enamel
// sign. Posters instead stack a photographed model, a title and a slogan on one sheet. draw_signs
// is the way in: it adds the single signs itself and then calls the functions that add whole
// series, whose tile numbers are worked out by counting or from a map number.
constexpr uint32_t kEnamelBlue = 0x203c88, kEnamelGreen = 0x187028, kChalk = 0xf0f0e8;

// The stretch is the wanted width over the measured width, capped at 1.3 so that short words
// aren't pulled out of shape. A text that measures 160 for a width of 112 gets 0.7; one that
// measures 56 would get 2 and is held at 1.3, so it ends up narrower than the sign allows.
Lettering fitted(std::string_view text, uint32_t colour, float width) {
    Lettering style{rgb(colour), 2.4f, 1, 1.15f};
    style.stretch = std::min(width / text_width(text, style), 1.3f);
    // Squeezed letters have less room between their strokes, so these are thinned to keep them
    // apart.
    if (style.stretch < 0.85f) style.weight = 0.85f;
    return style;
}

// The ink is filled two pixels in and the gradient three pixels in, so the gradient covers all of
// the ink but a line one pixel wide. That line is the sign's border, and swapping the two steps
// would lose it. Text gets 112 of the 128 pixels, 8 clear on either side.
Canvas enamel(std::string_view text, uint32_t ground, uint32_t ink = kChalk) {
    Canvas sign(128, 32, rgb(ground));
    sign.fill(sign.bounds().inset(2), rgb(ink));
    sign.gradient(sign.bounds().inset(3), rgb(ground) * 1.15f, rgb(ground) * 0.85f);
    sign.bevel(sign.bounds(), 0.4f);
    write_centred(sign, {64, 16}, text, fitted(text, ink, 112));
    return sign;
}

Canvas neon(std::string_view text, uint32_t colour) {
    Canvas sign(128, 32);
    plate(sign, sign.bounds(), 0x201c28);
    // Just the stretch from fitted matters here, as the loop sets the weight and the colour anew
    // for each pass.
    Lettering style = fitted(text, colour, 108);
    // The same word is written three times in one place, from the widest and dimmest to the
    // thinnest and brightest: a halo, the coloured tube and its white core. In another order the
    // wide strokes would cover the thin ones.
    for (const auto& [weight, tube] : {std::pair{3.2f, rgb(colour) * 0.3f}, {1.6f, rgb(colour)}, {0.6f, kWhite}}) {
        style.weight = weight;
        style.colour = tube;
        write_centred(sign, {64, 16}, text, style);
    }
    return sign;
}

// `direction` is 1 for right and -1 for left, which mirrors the arrow about x = 64. For 1 the tip
// is at 104, the shaft starts at 24 and the two barbs start at 90, 8 pixels above and below the
// shaft.
Canvas arrow(int direction) {
    Canvas sign = enamel("", kEnamelGreen);
    const Spot tip{64 + 40 * direction, 16};
    for (const Spot tail : {Spot{64 - 40 * direction, 16}, Spot{64 + 26 * direction, 8}, Spot{64 + 26 * direction, 24}})
        sign.line(tip, tail, 4, rgb(kChalk));
    return sign;
}

Canvas poster(uint32_t top, uint32_t bottom, const Sculpture& subject, std::string_view title,
              std::string_view slogan) {
    Canvas sheet(128, 128);
    sheet.gradient(sheet.bounds(), rgb(top), rgb(bottom));
    // The glow is laid before the photograph, so it shines from behind the subject.
    sheet.glow({64, 68}, 56, kWhite * 0.45f);
    // The photograph is 108 rows high and ends where the slogan's strip begins, at row 108.
    sheet.paste(photograph(subject, {128, 108, {64, 104}, 110}), 0, 0);
    write_centred(sheet, {64, 17}, title, fitted(title, kChalk, 108));
    sheet.fill(rows(108, 20), rgb(0x181820));
    write_centred(sheet, {64, 116}, slogan, {rgb(0xf0d860)});
    // Comes last so that the raised edge runs around the strip as well as the picture.
    sheet.bevel(sheet.bounds(), 0.5f, 2);
    return sheet;
}

void draw_posters(Gallery& gallery) {
    Sculpture bottle, island;
    bottle.limb({-0.06, 0.14, 0}, {0, 0.38, 0}, 0.11f, 0.11f, metal(0x28b040));
    bottle.tube({0, 0.4, 0}, {0.06, 0.64, 0}, 0.08f, 0.035f, metal(0x28b040));
    // The label's radius of 0.115 is a little more than the bottle's 0.11, which keeps it outside
    // the metal instead of buried in it.
    bottle.tube({-0.045, 0.2, 0}, {-0.01, 0.34, 0}, 0.115f, matte(kChalk));
    island.ball({0.12, 0.3, -1}, 0.26f, glowing(0xffc030));
    island.box({0, 0.02, -0.5}, {1.3, 0.24, 0.1}, matte(0x1c98a4));
    island.tube({-0.2, 0.14, 0}, {-0.16, 0.58, 0}, 0.17f, 0, matte(kChalk));
    island.ball({-0.2, 0.09, 0}, {0.22, 0.04, 0.1}, matte(0x944834));
    const Costume outlaw{Head::Hat, Dress::Coat, Arms::None, 0xe0ac88, 0x34343c, 0x44444c, 0x28282c, 0xd02020};
    // All three subjects are photographed with the same settings, so the figure is lowered by 1.17
    // to bring its upper part to the height at which the bottle and the island are modelled.
    const Sculpture portrait = person(outlaw, false, standing(Arms::None)).placed(Stance{{0, -1.17, 0}}.turned(-15));
    gallery.add(Sign::PosterDrink, "POSTER_DRINK", poster(0xd02020, 0xe87010, bottle, "FIZZ", "Taste the static"));
    gallery.add(Sign::PosterTravel, "POSTER_TRAVEL",
                poster(0x2c54b8, 0xc83c88, island, "ESCAPE", "Two stops to the sea"));
    gallery.add(Sign::PosterWanted, "POSTER_WANTED",
                poster(0x604828, 0xb8a078, portrait, "WANTED", "Seven lords of Kor"));
}

// The tile follows from the map number and not from the place in the table: map 11 gets
// FirstDestination + 11 and the name SIGN_MAP_11. Numbers that the table leaves out, such as 6 and
// 7, get no sign, and the rows can be reordered freely.
void draw_destinations(Gallery& gallery) {
    constexpr struct {
        int map;
        const char* text;
    } kDestinations[] = {
        {0, "RED LINE"}, {1, "BLUE LINE"}, {2, "GREEN LINE"}, {3, "DOCK LINE"},  {4, "PLAZA"},      {5, "OFFICES"},
        {8, "DOWNTOWN"}, {11, "BEACH"},    {12, "PARK"},      {15, "MIDTOWN 1"}, {16, "MIDTOWN 2"}, {17, "MIDTOWN 3"},
        {18, "SEWER 1"}, {19, "SEWER 2"},  {20, "FACTORY"},   {22, "FREEWAY 1"}, {23, "FREEWAY 2"}, {25, "DEPOT 1"},
        {26, "DEPOT 2"}, {27, "DEPOT 3"},  {30, "CITADEL"},
    };
    for (const auto& [map, text] : kDestinations)
        gallery.add(Sign::FirstDestination + map, "SIGN_MAP_" + std::to_string(map), enamel(text, kEnamelBlue));
}

// The order counts: both the name signs and the stop notices number their tiles by it, so moving
// or inserting a name shifts the tiles after it in both series.
constexpr const char* kLordsNames[] = {"DOLLAR", "DIMARCO", "ROSSI", "LOWELL", "SONNY", "CONNOR", "JANUS"};

void draw_lords_names(Gallery& gallery) {
    int tile = Sign::FirstLord;
    // The loop variable is a std::string so that + joins text; two plain character pointers can't
    // be added.
    for (const std::string name : kLordsNames) gallery.add(tile++, "SIGN_" + name, enamel(name, 0x242424, 0xf0d860));
}

// In the paint of the boxes that mark where a train's doors halt.
void draw_stop_notices(Gallery& gallery) {
    int tile = Sign::FirstStopOnlyFor;
    for (const std::string name : kLordsNames) {
        const std::string notice = name + " ONLY";
        // No ground is painted, just the letters, so that whatever lies beneath shows around them.
        Canvas stencil(128, 32);
        write_centred(stencil, {64, 16}, notice, fitted(notice, 0xd8b828, 120));
        gallery.add(tile++, "STOP_" + name, stencil);
    }
}

void draw_markers(Gallery& gallery) {
    constexpr struct {
        int16_t tile;
        const char *name, *label;
        uint32_t colour;
    } kMarkers[] = {
        {Tile::EffectMarker, "EFFECT", "FX", 0x7048b8},
        {Tile::StartSpot, "START_SPOT", "GO", 0x208838},
        {Tile::ProximitySound, "PROXIMITY_SOUND", "NEAR", 0x2c54b8},
        {Tile::SectorEntrySound, "SECTOR_ENTRY_SOUND", "SECT", 0x2c54b8},
        {Tile::SwitchedSound, "SWITCHED_SOUND", "LOOP", 0x2c54b8},
        {Tile::VehicleStop, "VEHICLE_STOP", "STOP", 0xc02020},
        {Tile::VehicleSpeed, "VEHICLE_SPEED", "PACE", 0xc86010},
        {Tile::TossGauge, "TOSS_GAUGE", "TOSS", 0x606060},
    };
    // A coloured disc of radius 14 on a white one of 15.5 leaves a white rim of 1.5 pixels.
    for (const auto& [tile, name, label, colour] : kMarkers) {
        Canvas badge(32, 32);
        badge.disc({16, 16}, 15.5f, kWhite);
        badge.disc({16, 16}, 14, rgb(colour));
        write_centred(badge, {16, 16}, label, {});
        gallery.add(tile, name, badge);
    }
}

}  // namespace

void draw_signs(Gallery& gallery) {
    gallery.add(Sign::Exit, "SIGN_EXIT", enamel("EXIT", kEnamelGreen));
    gallery.add(Tile::NetworkExitSign, "NETWORK_EXIT_SIGN", neon("EXIT", 0x28b040));
    gallery.add(Sign::Subway, "SIGN_SUBWAY", enamel("SUBWAY", 0xb01c1c));
    gallery.add(Sign::Trains, "SIGN_TRAINS", enamel("TRAINS", 0x242424));
    gallery.add(Sign::Lift, "SIGN_LIFT", enamel("LIFT", 0x242424));
    // The light grounds of this sign and the next need an ink of their own, as the default chalk
    // would hardly show on them.
    gallery.add(Sign::Danger, "SIGN_DANGER", enamel("DANGER", 0xe0bc24, 0x181818));
    gallery.add(Sign::KeepOut, "SIGN_KEEP_OUT", enamel("KEEP OUT", 0xd8d8d0, 0xb01c1c));
    gallery.add(Sign::Police, "SIGN_POLICE", neon("POLICE", 0x4078f0));
    gallery.add(Sign::Hotel, "SIGN_HOTEL", neon("HOTEL", 0xe84898));
    gallery.add(Sign::Bar, "SIGN_BAR", neon("BAR", 0xf08018));
    gallery.add(Sign::Altars, "SIGN_ALTARS", neon("ALTARS", 0x28c0d0));
    gallery.add(Sign::ArrowLeft, "SIGN_ARROW_LEFT", arrow(-1));
    gallery.add(Sign::ArrowRight, "SIGN_ARROW_RIGHT", arrow(1));
    draw_posters(gallery);
    draw_destinations(gallery);
    draw_lords_names(gallery);
    draw_stop_notices(gallery);
    draw_markers(gallery);
}

}  // namespace sampledata
