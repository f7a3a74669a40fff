// The hooks that put the game's tags into words: the labels on the 2D map, and the sector and wall panels.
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
    {1, "ACTIVATE SECTOR"}, {6, "RISING DOOR"},          {7, "DROP DOOR"},       {8, "HOR SPLIT DOOR"},
    {9, "VER SPLIT DOOR"},  {1000, "PLATFORM ELEVATOR"}, {1003, "BOX ELEVATOR"},
};
constexpr NumberName kLabelOnlySectorTags[] = {{1004, "PLATFORM W/DELAY"}, {1005, "BOX W/DELAY"}};
constexpr NumberName kPanelOnlySectorTags[] = {{0, "NORMAL"}, {14, "ROTATING"}};

// A sprite of this tile gives its sector the effect in its lotag.
constexpr int kEffectMarkerTile = 104;
enum EffectTag { kPulsing = 1000, kFlickering, kTicDelay, kPanWalls, kPanFloors, kPanCeilings };
constexpr NumberName kEffectTags[] = {
    {kPulsing, "PULSING"},          {kFlickering, "FLICKERING"},
    {kTicDelay, "TIC DELAY"},       {kPanWalls, "PANNING WALLS"},
    {kPanFloors, "PANNING FLOORS"}, {kPanCeilings, "PANNING CEILINGS"},
    {1006, "FLICKER W/DELAY"},      {1007, "BLINK W/DELAY"},
    {1008, "STEADY LIGHT"},         {1009, "WARP"},
};

// Lotags of other sprites.
constexpr int kRotatingSpriteTag = 3, kSwitchTag = 4;

bool is_tagged(const auto& object) {
    return object.lotag != 0 || object.hitag != 0;
}

// Tags are shown without a sign.
std::string tag_text(int16_t tag) {
    return std::to_string(static_cast<uint16_t>(tag));
}

const char* sector_tag_name(int lotag, std::span<const NumberName> further_tags) {
    const char* name = name_in(kSectorTags, lotag);
    return name ? name : name_in(further_tags, lotag);
}

std::string effect_caption(const spriterec& marker) {
    const bool pans = marker.lotag >= kPanWalls && marker.lotag <= kPanCeilings;
    const char* name = name_in(kEffectTags, marker.lotag);
    return (pans ? format_text("A=%d", marker.ang) : tag_text(marker.hitag)) + "," +
           (name ? name : tag_text(marker.lotag));
}

struct SectorSurvey {
    std::string lighting, walls, floor, ceiling;
    int tic_delay = 0;
    int rotating_sprites = 0, switches = 0, other_sprites = 0;
};

void note_effect(const spriterec& marker, SectorSurvey& survey) {
    const std::string panning = format_text("Panning (A=%d)", marker.ang);
    switch (marker.lotag) {
        case kPulsing: survey.lighting += "Pulsing "; break;
        case kFlickering: survey.lighting += "Flickering "; break;
        case kTicDelay: survey.tic_delay = marker.hitag; break;
        case kPanWalls: survey.walls = panning; break;
        case kPanFloors: survey.floor = panning; break;
        case kPanCeilings: survey.ceiling = panning; break;
        default: break;
    }
}

SectorSurvey survey_sector(int sectnum) {
    SectorSurvey survey;
    for (const int s : sprites_in_sector(sectnum)) {
        if (sprite[s].picnum == kEffectMarkerTile) {
            note_effect(sprite[s], survey);
        } else if (sprite[s].lotag == kSwitchTag) {
            ++survey.switches;
        } else if (sprite[s].lotag == kRotatingSpriteTag) {
            ++survey.rotating_sprites;
        } else {
            ++survey.other_sprites;
        }
    }
    return survey;
}

void show_panel(const std::string& heading, std::initializer_list<std::string> lines) {
    constexpr int kIndent = 8, kRowHeight = 8;
    clearmidstatbar16();
    const OnStatusBar on_status_bar;
    printext16(kPanelLeft, kPanelTop, kLightCyan, kNoBackground, heading, kFontNormal);
    int y = kPanelTop + kRowHeight;
    for (const std::string& line : lines)
        printext16(kPanelLeft + kIndent, y += kRowHeight, kLightCyan, kNoBackground, line, kFontNormal);
}

}  // namespace

std::string ExtGetSectorCaption(int sectnum) {
    const sectorrec& labelled = sector[sectnum];
    if (!is_tagged(labelled)) return {};
    const char* name = sector_tag_name(labelled.lotag, kLabelOnlySectorTags);
    return tag_text(labelled.hitag) + "," + (name ? name : tag_text(labelled.lotag));
}

std::string ExtGetWallCaption(int wallnum) {
    const wallrec& labelled = wall[wallnum];
    if (is_down(kKeyF11) && wallnum == linehighlight)
        printmessage16(format_text("Grabed Wall Picnum %d", labelled.picnum));
    return is_tagged(labelled) ? tag_text(labelled.hitag) + "," + tag_text(labelled.lotag) : "";
}

std::string ExtGetSpriteCaption(int spritenum) {
    const spriterec& labelled = sprite[spritenum];
    if (!is_tagged(labelled)) return tile_name(labelled.picnum);
    if (labelled.picnum == kEffectMarkerTile) return effect_caption(labelled);
    return tag_text(labelled.hitag) + "," + tag_text(labelled.lotag) + " " + tile_name(labelled.picnum);
}

void ExtShowSectorData(int sectnum) {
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
    if (qsetmode != kVideoState3d) show_panel(format_text("Wall %d", wallnum), {});
}
