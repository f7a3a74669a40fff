/*
 * Draws the status bar pages for a sprite's extension record, and repairs bad values as it meets
 * them. has_record settles first whether the link is sound; RQ_ShowSpriteExts then fills columns
 * from the sprite and its record, looking numbers up in the name tables. A number missing from its
 * table is drawn in red and replaced in the world, so showing a record can change the map and set
 * `asksave`. The manual page is fixed text and reads no records.
 */
#include "editor/extensions/record_panels.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/map_statuses.h"
#include "common/sprite_extension.h"
#include "editor/app/board.h"
#include "editor/app/tile_names.h"
#include "editor/extensions/number_names.h"
#include "editor/overhead/screen.h"
#include "editor/overhead/status_bar.h"
#include "engine/base/text.h"
#include "engine/scene/view.h"
#include "engine/world/sprite_lists.h"

namespace {

// The statuses that a sprite with a record may have; any other is repaired to Inactive.
constexpr NumberName kStatuses[] = {
    {Status::Inanimate, "INANIMATE"},
    {Status::Inactive, "INACTIVE"},
    {Status::Standing, "STANDING"},
    {Status::Ambush, "AMBUSH"},
    {Status::Guard, "GUARD"},
    {Status::Stalk, "STALK"},
    {Status::Flee, "FLEE"},
    {Status::Chase, "CHASE"},
    {Status::Patrol, "PATROL"},
    {Status::Crawl, "CRAWL"},
    {Status::Stroll, "STROLL"},
    {Status::Pinball, "PINBALL"},
    {Status::Fly, "FLY"},
    {Status::Rodent, "RODENT"},
};

// Bare hands are left out on purpose of the lookup: name_or then writes "BARE HANDS" as its
// complaint, and the reset that follows stores the same value again.
constexpr NumberName kWeapons[] = {
    {kWeaponStunner, "STUNNER"}, {kWeaponShrike, "SHRIKE"}, {kWeaponKralov, "KRALOV"}, {kWeaponPulsar, "PULSAR"}};

// A class without an entry here appears as "UNCLASSIFIED". None needs no entry, since
// show_sprite_column skips the class lines for it.
constexpr NumberName kClasses[] = {
    {ActorClass::FciAgent, "Vivova Employees"},
    {ActorClass::Civilian, "Civillians"},
    {ActorClass::SpiderDroid, "Spider Droids"},
    {ActorClass::Cop, "Cops"},
    {ActorClass::MechCop, "Mech Cops"},
    {ActorClass::KorBurnout, "Kor Burnouts"},
    {ActorClass::KorGoon, "Kor Goons"},
    {ActorClass::AssassinDroid, "Assasin Droids"},
    {ActorClass::SecurityDroid, "Security Droids"},
    {ActorClass::KorBoss, "Kor Bosses"},
    {ActorClass::KorLord, "Kor Lords"},
};
// Classes 0 to 14 are counted. A higher number is left out of the array, and show_class gives 0
// for it.
constexpr int kCountedClasses = 15;

// Pointers to members let one loop draw all the tiles of a record. The order here is the order of
// the rows.
constexpr struct {
    const char* label;
    uint16_t xtrecord::*tile;
} kPictures[] = {
    {"BasePic   ", &xtrecord::basepic},    {"StandPic  ", &xtrecord::standpic},  {"WalkPic   ", &xtrecord::walkpic},
    {"RunPic    ", &xtrecord::runpic},     {"AttackPic ", &xtrecord::attackpic}, {"DeathPic  ", &xtrecord::deathpic},
    {"PainPic   ", &xtrecord::painpic},    {"SquatPic  ", &xtrecord::squatpic},  {"MorphPic  ", &xtrecord::morphpic},
    {"SpecialPic", &xtrecord::specialpic},
};

// By TileAnimation.
constexpr std::array kAnimationNames = {"NoANM", "Oscil", "AnmFD", "AnmBK"};

// Writes down the status bar, a line at a time.
struct Column {
    int x;
    int y = kPanelTop;

    // Moves down by the height of the font after each line, so columns that start at the same y
    // and write equally many lines stay level.
    void line(std::string_view text, Colour16 colour) {
        printext16(x, y, colour, kNoBackground, text, kFontNormal);
        y += text_font(kFontNormal).cell_height;
    }
    void number(const char* label, int value) { line(format_text("%s %d", label, value), kLightCyan); }
    void name(std::string_view text) { line(text, kCyan); }

    // False when the table has no name for the value, and the complaint was written instead.
    bool name_or(std::span<const NumberName> table, int value, const char* complaint) {
        // The result tells the caller whether to repair the value; nothing is changed here.
        const char* known = name_in(table, value);
        line(known ? known : complaint, known ? kCyan : kRed);
        return known != nullptr;
    }
};

// The records in use of each class.
std::array<int, kCountedClasses> RQ_GetNumInClass() {
    // Counts afresh over the whole table at each call, so there is no total to keep up to date.
    // Free records are passed over even if a class is still stored in them.
    std::array<int, kCountedClasses> numinclass{};
    for (const xtrecord& record : spriteXT)
        if (const int number = static_cast<int>(record.actor_class);
            record.lock == kExtensionInUse && number < kCountedClasses)
            ++numinclass[number];
    return numinclass;
}

void show_class(Column& column, int number) {
    const char* name = name_in(kClasses, number);
    // Only the total varies; the leading 1 is fixed text. With three records of class Cop in use,
    // the lines read "1 of 3" and "Cops".
    column.line(format_text("1 of %d ", number < kCountedClasses ? RQ_GetNumInClass()[number] : 0), kGreen);
    column.line(name ? name : "UNCLASSIFIED", kGreen);
}

void show_sprite_column(int spritenum, const xtrecord& record) {
    const spriterec& shown = sprite[spritenum];
    Column column{kPanelLeft};
    column.number("Sprite ", spritenum);
    column.number("Picnum ", shown.picnum);
    column.name(tile_name(shown.picnum));
    column.number("Status ", shown.statnum);
    if (!column.name_or(kStatuses, shown.statnum, "BAD STATNUM")) {
        // Goes through changespritestat and not a plain assignment, because sprites are kept in
        // lists by status. The bad number has been drawn by now, so the page shows what was found
        // and the next showing has the repaired status.
        changespritestat(spritenum, Status::Inactive);
        asksave = true;
    }
    column.number("Extension ", shown.extra);
    // Fixed text, since RQ_ShowSpriteExts gets this far only with a record that is in use.
    column.line("Lock        ON", kLightCyan);
    column.name("");
    if (record.actor_class != ActorClass::None) show_class(column, static_cast<int>(record.actor_class));
}

void show_behaviour_column(xtrecord& record) {
    // Compared at the end, so that the map is marked as changed only if a repair altered
    // something. Resetting bare hands to bare hands does not count.
    const xtrecord before = record;
    Column column{144};
    column.number("Class     ", static_cast<int>(record.actor_class));
    column.number("Hitpoints ", record.hitpoints);
    // Shown as unsigned: a target of -1 appears as 65535.
    column.number("Target    ", static_cast<uint16_t>(record.target));
    column.number("BaseStat  ", record.basestat);
    if (!column.name_or(kStatuses, record.basestat, "BAD BASE STAT")) record.basestat = Status::Inactive;
    column.number("FXMask    ", record.fxmask);
    column.number("AIMask    ", record.aimask);
    column.number("Weapon    ", record.weapon);
    if (!column.name_or(kWeapons, record.weapon, "BARE HANDS")) record.weapon = kWeaponBareHands;
    column.number("Ext2      ", record.ext2);
    if (record != before) asksave = true;
}

std::string animation_text(int tile) {
    // A tile number out of range gets an empty word instead of a read outside picanm.
    const picanmword word = is_valid_tile(tile) ? picanm[tile] : picanmword{};
    return format_text("%s:%2d  %2d", kAnimationNames[static_cast<int>(word.kind())], word.frames(), word.speed());
}

void show_picture_columns(const xtrecord& record) {
    const std::string left_arrow = "\x1b ";
    Column numbers{272}, tile_names{400}, animations{512};
    // Each picture writes one line in all three columns, which keeps its number, name and
    // animation on the same row.
    for (const auto& picture : kPictures) {
        const int tile = record.*picture.tile;
        numbers.number(picture.label, tile);
        tile_names.name(left_arrow + tile_name(tile));
        animations.line(animation_text(tile), kLightCyan);
    }
}

void show_manual_column(int x, std::initializer_list<const char*> entries) {
    // A fixed start for the entries, since the heading is drawn by a Column of its own.
    constexpr int kFirstEntry = 48;
    Column column{x, kFirstEntry};
    for (const char* entry : entries) column.line(entry, kBlack);
}

}  // namespace

bool has_record(int spritenum) {
    // A reference, so that cutting the link below changes the sprite itself. An invalid link
    // returns false without a message; one to a record not in use is cut and reported.
    int16_t& link = sprite[spritenum].extra;
    if (!validext(link)) return false;
    if (spriteXT[link].lock == kExtensionInUse) return true;
    link = kNoExtension;
    asksave = true;
    printmessage16("Sprite Mapped to unlocked EXT - repaired.");
    return false;
}

int RQ_ShowSpriteExts(int spritenum) {
    if (qsetmode == kVideoState3d) return 0;
    clearmidstatbar16();
    // Must come before has_record, whose repair message would otherwise be blanked or replaced by
    // this one.
    printmessage16(validext(sprite[spritenum].extra) ? "" : "Sprite has NO Mapped Extension !!");
    if (!has_record(spritenum)) return -1;

    // A reference into the table, so the repairs made while drawing the columns are kept.
    xtrecord& record = spriteXT[sprite[spritenum].extra];
    const OnStatusBar on_status_bar;
    show_sprite_column(spritenum, record);
    show_behaviour_column(record);
    show_picture_columns(record);
    return 0;
}

void RQ_SpriteXTManual() {
    clearmidstatbar16();
    printmessage16(" Manual Page: Sprites...");
    const OnStatusBar on_status_bar;

    Column{8}.line("      Valid State Types", kLightCyan);
    // The numbers in these lists are typed by hand. They do not follow the enumerations or the
    // tables above, so a change there has to be repeated here.
    show_manual_column(8, {"  0 INANIMATE", "100 INACTIVE", "500 FLY", "502 RODENT", "201 STANDING", "202 AMBUSH"});
    show_manual_column(128, {"203 GUARD", "204 STALK", "205 FLEE", "206 CHASE", "207 PATROL", "209 STROLL"});

    Column{240}.line(" Valid Weapons ", kLightCyan);
    show_manual_column(240, {" 3 STUNNER", " 4 SHRIKE", " 5 KRALOW", " 6 PULSAR"});

    Column{400}.line(" Valid Class Types ", kLightCyan);
    show_manual_column(384, {"1 FCIAGENT", "2 CIVILLIAN", "3 SPIDERDROID", "4 COP", "5 MECHCOP", "6 KORBURNOUT"});
    show_manual_column(496, {"7  KORGOON", "8  ASSASSINDROID", "9  SECURITYDROID", "10 KORBOSS", "11 KORLORD"});
}
