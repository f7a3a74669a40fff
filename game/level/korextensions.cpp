// A level's actors as the map has them, adjusted to the difficulty and thinned out by the command line.
#include <algorithm>

#include "common/map_appendix.h"
#include "engine/resource/resource_file.h"
#include "game/app/korargs.h"
#include "game/app/koroptions.h"
#include "game/level/korboard.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"

namespace {

// Prepares the actors of a freshly loaded map in three steps that initspriteXTs runs in order: it
// reads their extension records from the map file, shifts the speeds of hunting actors by
// difficulty, and deletes those that the game mode or the command line rules out. The later steps
// judge an actor by the status in its record, so they have nothing to work on until the records
// are read.
struct BehaviourFilter {
    // A pointer, because the table is fixed at compile time while the flag is read when the
    // filters run.
    const bool* asked_for;
    int16_t status;
};

constexpr BehaviourFilter kBehaviourFilters[] = {
    {&noguardflag, Status::Guard},
    {&nostalkflag, Status::Stalk},
    {&nochaseflag, Status::Chase},
    {&nostrollflag, Status::Stroll},
};

// Added to the speeds of hunting actors, by difficulty. Any other difficulty keeps the last level's.
constexpr std::array<int, 4> kSpeedAdjustments = {-1, -1, 0, 3};
int32_t vadd = 0;

bool starts_as(const spriterec& actor, int status) {
    // A sprite without a record, such as an unused slot, matches no status.
    const xtrecord* record = extension_of(actor);
    return record && record->basestat == status;
}

void adjust_speeds_to_difficulty() {
    if (difficulty >= 0 && difficulty < std::ssize(kSpeedAdjustments)) vadd = kSpeedAdjustments[difficulty];
    for (spriterec& actor : sprite) {
        if (!starts_as(actor, Status::Guard) && !starts_as(actor, Status::Stalk) && !starts_as(actor, Status::Chase))
            continue;
        // The sum is clamped at zero so that a slower setting cannot turn an actor round: at
        // difficulty 0 a speed of 0 gives -1 and is put back to 0. At difficulty 3 a speed of 10
        // becomes 13.
        for (int16_t* speed : {&actor.xvel, &actor.yvel, &actor.zvel})
            *speed = std::max<int16_t>(static_cast<int16_t>(*speed + vadd), 0);
    }
}

void delete_sprites_that(auto match) {
    for (int spritenum = 0; spritenum < kMaxSprites; ++spritenum)
        if (match(sprite[spritenum])) rqdeletesprite(spritenum);
}

void apply_filters() {
    if (is_network_game()) {
        delete_sprites_that([](const spriterec& actor) {
            // Of the sprites with a record, only those whose present status and recorded status
            // are both Chase stay in a network game.
            return validext(actor.extra) && !(actor.statnum == Status::Chase && starts_as(actor, Status::Chase));
        });
    }
    if (noenemiesflag) delete_sprites_that([](const spriterec& actor) { return validext(actor.extra); });
    for (const BehaviourFilter& filter : kBehaviourFilters) {
        if (!*filter.asked_for) continue;
        // Either status is enough, so an actor that has already left its starting behaviour is
        // caught too.
        delete_sprites_that(
            [&](const spriterec& actor) { return actor.statnum == filter.status || starts_as(actor, filter.status); });
    }
}

}  // namespace

bool initspriteXTs() {
    clear_pickup();
    // Cleared before the file is opened, so that a failure cannot leave the previous level's
    // records attached to new sprites.
    spriteXT.fill({});
    const std::optional<Bytes> map_file = read_resource(map_resource_name(boardfilename));
    if (!map_file) return false;
    read_map_appendix(*map_file);
    adjust_speeds_to_difficulty();
    apply_filters();
    return true;
}
