// Districts: the maps on which the missions are fought. Each is one of a few plans, with its own cast and dress.
//
// All go the same way: in from the subway, off to one side for what opens the lock, and through the locked door to
// the lord or on to the next district.
#pragma once

#include <optional>
#include <string>

#include "tools/sampledata/art/cast.h"
#include "tools/sampledata/levels/level.h"

namespace sampledata {

// Cards are kept from one district to the next, so a mission uses each lock once. A switch is a button on a wall; a
// lever is set into a wall with nothing behind it, and works once.
enum class Lock { RedCard, BlueCard, Switch, Lever };

enum class Dress { First, Second };  // the second is the plan's mirror image, in other materials

struct Gang {
    Actor grunt, veteran, machine;
};

struct Arsenal {
    int16_t gun, ammunition;
};

struct District {
    const char* file;
    int number;  // in the game's list of maps
    int subway;
    int next;  // where its far exit leads: the next district or the subway
    Level (*build)(const District&);
    Dress dress;
    int16_t sky;
    Lock lock;
    Gang gang;
    Actor boss;
    Arsenal arsenal;

    template <class Value>
    Value dressed(Value first, Value second) const {
        return dress == Dress::First ? first : second;
    }
};

// What every plan may use.
//
//     = |  stairs that run north-south, east-west     ^  a ramp that runs north-south
//     +    door         L  lift         %  window     $  graffiti
//     *    lamp         e  barrels       o  crate     n  grenades    f  drinking fountain
//     m    medic kit    h  snack         p  clips     v  man         w  woman         q  rat
Legend basic_legend();

// Builds a district's plan. The legend is added to the basic one and to these:
//
//     S  back to the subway, at `subway_floor`    s  its sign    K  the locked door    k  what opens it, by a wall
//     X  the far exit, at `exit_floor`            x  its sign    g  the gun            r  its ammunition
//     a  grunt      b  veteran      c  machine    !  the boss
struct Exits {
    float subway_floor, exit_floor;
};
Level build_district(const District& district, std::string_view plan, Exits exits, Legend legend);

// The plan with each cell of the places `these` that touches one of the places `those` (or a cut cell beside them)
// given the place `border` instead, and keeping what stands there. An actor that wades into water cannot climb a bank
// more than 256 above the water's floor, nor out of a bath whose side is a higher step than it may take, so a pool
// whose bank is too high for it is bordered with a place that actors do not enter.
std::string with_border(std::string_view plan, std::string_view these, std::string_view those, char border);

Level plaza(const District& district);
Level downtown(const District& district);
Level freeway(const District& district);
Level offices(const District& district);
Level beach(const District& district);
Level park(const District& district);
Level sewer(const District& district);
Level factory(const District& district);
Level depot(const District& district);
Level citadel(const District& district);

}  // namespace sampledata
