// The legend that the plans share.
#include "tools/sampledata/levels/district.h"

#include "tools/sampledata/levels/vocabulary.h"

namespace sampledata {
namespace {

constexpr int16_t kLockChannel = 80;

Legend lock_legend(Lock lock) {
    switch (lock) {
        case Lock::RedCard: return {{{'K', card_door(Card::Red)}}, {{'k', items({Tile::RedKeyCard})}}};
        case Lock::BlueCard: return {{{'K', card_door(Card::Blue)}}, {{'k', items({Tile::BlueKeyCard})}}};
        case Lock::Switch:
            return {{{'K', barrier(kLockChannel)}}, {{'k', all_of({wall_switch(kLockChannel), sign(Sign::Danger)})}}};
        default: return {{{'K', barrier(kLockChannel)}}, {{'k', all_of({lever(kLockChannel), sign(Sign::Danger)})}}};
    }
}

}  // namespace

Legend basic_legend() {
    return {{{'=', stairs(kNorth)},
             {'|', stairs(kEast)},
             {'^', ramp(kNorth)},
             {'+', rising_door()},
             {'L', lift()},
             {'%', window()}},
            {{'*', lamp()},
             {'e', barrels()},
             {'o', crate()},
             {'$', graffiti()},
             {'n', items({Tile::Grenade, Tile::Mine})},
             {'f', drinking_fountain()},
             {'m', items({Tile::LargeMedicKit})},
             {'h', items({Tile::SmallMedicKit, Tile::Donuts})},
             {'p', items({Tile::PistolClipBox, Tile::PistolClip})},
             {'v', actor(Actor::Man)},
             {'w', actor(Actor::Woman)},
             {'q', actor(Actor::Rat)}}};
}

Level build_district(const District& district, std::string_view plan, Exits exits, Legend legend) {
    const bool leads_on = district.next != district.subway;
    const Legend shared = {
        {{'S', way_out(district.subway, exits.subway_floor)}, {'X', way_out(district.next, exits.exit_floor)}},
        {{'s', sign(Sign::Subway)},
         {'x', sign(leads_on ? Sign::FirstDestination + district.next : Sign::Subway)},
         {'g', items({district.arsenal.gun})},
         {'r', items({district.arsenal.ammunition, Tile::ShrikeCharges})},
         {'a', actor(district.gang.grunt)},
         {'b', actor(district.gang.veteran)},
         {'c', actor(district.gang.machine)},
         {'!', actor(district.boss)}}};
    const Plan drawn(plan);
    return Level(district.dressed(drawn, drawn.mirrored()),
                 basic_legend().with(shared).with(lock_legend(district.lock)).with(std::move(legend)));
}

}  // namespace sampledata
