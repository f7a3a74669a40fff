// The hooks that put the game's tags into words: the labels on the 2D map, and the sector and wall panels.
#include "common/map_tags.h"
#include "editor/app/controls.h"
#include "editor/app/tile_names.h"
#include "editor/extensions/hooks.h"
#include "editor/extensions/number_names.h"
#include "editor/overhead/screen.h"
#include "editor/overhead/status_bar.h"
#include "engine/base/text.h"
#include "engine/scene/view.h"
#include "engine/world/automap.h"
#include "engine/world/sprite_lists.h"

namespace {

// The labels and the panel each know a few sector lotags that the other does not.
constexpr NumberName kSectorTags[] = {
    {SectorTag::Trigger, "ACTIVATE SECTOR"},    {SectorTag::CeilingDoor, "RISING DOOR"},
    {SectorTag::FloorLiftDoor, "DROP DOOR"},    {SectorTag::SplitDoor, "HOR SPLIT DOOR"},
    {SectorTag::SlidingDoor, "VER SPLIT DOOR"}, {SectorTag::Platform, "PLATFORM ELEVATOR"},
    {SectorTag::BoxPlatform, "BOX ELEVATOR"},
};
// Passed by the map label as its further tags; the panel shows these lotags as UNDEFINED.
constexpr NumberName kLabelOnlySectorTags[] = {
    {SectorTag::Elevator, "PLATFORM W/DELAY"},
    {SectorTag::BoxElevator, "BOX W/DELAY"},
};
// Zero gets a name for the panel only, which also opens for sectors without tags. A label with
// lotag 0 and a hitag shows the number.
constexpr int16_t kUntaggedSector = 0;
constexpr NumberName kPanelOnlySectorTags[] = {
    {kUntaggedSector, "NORMAL"},
    {SectorTag::RevolvingDoor, "ROTATING"},
};

// The lotags of an effect marker sprite, which gives its sector the effect.
constexpr NumberName kEffectTags[] = {
    {EffectTag::PulseLight, "PULSING"},         {EffectTag::FlickerLight, "FLICKERING"},
    {EffectTag::Interval, "TIC DELAY"},         {EffectTag::PanWalls, "PANNING WALLS"},
    {EffectTag::Conveyor, "PANNING FLOORS"},    {EffectTag::PanCeiling, "PANNING CEILINGS"},
    {EffectTag::FlashLight, "FLICKER W/DELAY"}, {EffectTag::BlinkLight, "BLINK W/DELAY"},
    {EffectTag::SteadyLight, "STEADY LIGHT"},   {EffectTag::Teleport, "WARP"},
};

// One tag that is not zero is enough, so an object with only a hitag still gets its tags shown.
bool is_tagged(const auto& object) {
    return object.lotag != 0 || object.hitag != 0;
}

// Tags are shown without a sign.
std::string tag_text(int16_t tag) {
    // The cast comes before the conversion to text, so -1 is shown as 65535.
    return std::to_string(static_cast<uint16_t>(tag));
}

// The shared names are tried first, then the caller's own. Null when neither table has the lotag,
// and each caller then puts in its own substitute.
const char* sector_tag_name(int lotag, std::span<const NumberName> further_tags) {
    const char* name = name_in(kSectorTags, lotag);
    return name ? name : name_in(further_tags, lotag);
}

// For a panning effect the sprite's angle stands where the hitag would be: a conveyor marker
// facing 512 reads "A=512,PANNING FLOORS", and a pulsing one with hitag 7 reads "7,PULSING".
std::string effect_caption(const spriterec& marker) {
    // Tests a span of lotags, so any tag numbered between PanWalls and PanCeiling is shown with
    // its angle too.
    const bool pans = marker.lotag >= EffectTag::PanWalls && marker.lotag <= EffectTag::PanCeiling;
    const char* name = name_in(kEffectTags, marker.lotag);
    return (pans ? format_text("A=%d", marker.ang) : tag_text(marker.hitag)) + "," +
           (name ? name : tag_text(marker.lotag));
}

// What the panel tells about a sector's sprites. The starting values are shown as they are when no
// sprite changes them: blank texts and zeros.
struct SectorSurvey {
    std::string lighting, walls, floor, ceiling;
    int tic_delay = 0;
    int rotating_sprites = 0, switches = 0, other_sprites = 0;
};

// Light effects are appended, so a sector with two such markers can read "Pulsing Flickering ".
// The delay and the panning texts are overwritten, so the last marker in the sprite list wins.
void note_effect(const spriterec& marker, SectorSurvey& survey) {
    const std::string panning = format_text("Panning (A=%d)", marker.ang);
    switch (marker.lotag) {
        case EffectTag::PulseLight: survey.lighting += "Pulsing "; break;
        case EffectTag::FlickerLight: survey.lighting += "Flickering "; break;
        case EffectTag::Interval: survey.tic_delay = marker.hitag; break;
        case EffectTag::PanWalls: survey.walls = panning; break;
        case EffectTag::Conveyor: survey.floor = panning; break;
        case EffectTag::PanCeiling: survey.ceiling = panning; break;
        // Markers with other lotags, such as Teleport, leave the survey as it was and are not
        // counted anywhere.
        default: break;
    }
}

SectorSurvey survey_sector(int sectnum) {
    SectorSurvey survey;
    for (const int s : sprites_in_sector(sectnum)) {
        // The picture is tested before the lotags, because a marker's lotag is an effect number
        // and must not be read as a switch or a rotating sprite. Each sprite falls into one branch
        // only.
        if (sprite[s].picnum == Tile::EffectMarker) {
            note_effect(sprite[s], survey);
        } else if (sprite[s].lotag == SpriteTag::Switch) {
            ++survey.switches;
        } else if (sprite[s].lotag == SpriteTag::Rotating) {
            ++survey.rotating_sprites;
        } else {
            ++survey.other_sprites;
        }
    }
    return survey;
}

// The old panel is cleared first, since a shorter text would leave parts of a longer one standing.
// The OnStatusBar object lives until the function returns and so spans all the printing.
void show_panel(const std::string& heading, std::initializer_list<std::string> lines) {
    constexpr int kIndent = 8, kRowHeight = 8;
    clearmidstatbar16();
    const OnStatusBar on_status_bar;
    printext16(kPanelLeft, kPanelTop, kLightCyan, kNoBackground, heading, kFontNormal);
    int y = kPanelTop + kRowHeight;
    // The row is advanced before each print, so the first line lands 16 below the heading and
    // leaves one row blank.
    for (const std::string& line : lines)
        printext16(kPanelLeft + kIndent, y += kRowHeight, kLightCyan, kNoBackground, line, kFontNormal);
}

}  // namespace

// Empty for an untagged sector. Otherwise the hitag comes first, then the lotag's name or its
// number: "5,RISING DOOR".
std::string ExtGetSectorCaption(int sectnum) {
    const sectorrec& labelled = sector[sectnum];
    if (!is_tagged(labelled)) return {};
    const char* name = sector_tag_name(labelled.lotag, kLabelOnlySectorTags);
    return tag_text(labelled.hitag) + "," + (name ? name : tag_text(labelled.lotag));
}

std::string ExtGetWallCaption(int wallnum) {
    const wallrec& labelled = wall[wallnum];
    // Asking for a caption also prints the picture number while F11 is held, but only for the
    // highlighted wall, so that the other walls do not overwrite the message.
    if (is_down(kKeyF11) && wallnum == linehighlight)
        printmessage16(format_text("Grabed Wall Picnum %d", labelled.picnum));
    return is_tagged(labelled) ? tag_text(labelled.hitag) + "," + tag_text(labelled.lotag) : "";
}

// A sprite without tags shows just its tile name. Effect markers have their own form, and other
// tagged sprites show both numbers before the tile name.
std::string ExtGetSpriteCaption(int spritenum) {
    const spriterec& labelled = sprite[spritenum];
    if (!is_tagged(labelled)) return tile_name(labelled.picnum);
    if (labelled.picnum == Tile::EffectMarker) return effect_caption(labelled);
    return tag_text(labelled.hitag) + "," + tag_text(labelled.lotag) + " " + tile_name(labelled.picnum);
}

void ExtShowSectorData(int sectnum) {
    // Null for a lotag that neither the shared nor the panel's table names; the heading then says
    // UNDEFINED.
    const char* type = sector_tag_name(sector[sectnum].lotag, kPanelOnlySectorTags);
    const SectorSurvey survey = survey_sector(sectnum);
    show_panel(format_text("Effects for Sector %d (type=%s)", sectnum, type ? type : "UNDEFINED"),
               {
                   "Lighting Effect = " + survey.lighting,
                   "Tic Delay       = " + std::to_string(survey.tic_delay),
                   "Wall Effects    = " + survey.walls,
                   "Floor Effects   = " + survey.floor,
                   "Ceiling Effects = " + survey.ceiling,
                   "Rotating Sprites= " + std::to_string(survey.rotating_sprites),
                   "Switches        = " + std::to_string(survey.switches),
                   "Total Sprites   = " + std::to_string(survey.other_sprites),
               });
}

void ExtShowWallData(int wallnum) {
    // A wall has a heading and no lines. Nothing is drawn in the 3D mode.
    if (qsetmode != kVideoState3d) show_panel(format_text("Wall %d", wallnum), {});
}
