// The legend that the plans share.
#include "tools/sampledata/levels/district.h"

#include "tools/sampledata/levels/vocabulary.h"

namespace sampledata {
namespace {

// Turns a district's settings and a plan drawn as text into a finished Level. The legend is piled
// up in layers: the basic one, the district's exits, signs and cast, its lock, then the plan's
// own, and a later layer replaces an earlier entry for the same symbol. A plan marks its lock with
// the same two symbols whichever lock the district has. with_border works on the text itself, so a
// plan goes through it before it is parsed.
constexpr int16_t kLockChannel = 80;

// The barrier and what opens it carry the same channel, which ties them together, while a card
// door needs only its colour. The default case is the lever.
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

// A cell is two characters, its place and then what stands there, so column c begins at character
// 2c of its row. Empty lines are dropped.
std::string with_border(std::string_view plan, std::string_view these, std::string_view those, char border) {
    std::vector<std::string> rows;
    for (size_t start = 0; start < plan.size();) {
        const size_t end = std::min(plan.find('\n', start), plan.size());
        if (end > start) rows.emplace_back(plan.substr(start, end - start));
        start = end + 1;
    }
    const auto place = [&](int row, int column) {
        const bool inside = row >= 0 && row < std::ssize(rows) && column >= 0 && 2 * column < std::ssize(rows[row]);
        return inside ? rows[row][2 * column] : Plan::kOutside;
    };
    const auto is_one_of_those = [&](int row, int column) { return those.find(place(row, column)) != those.npos; };
    // A cut cell counts only if one of its four direct neighbours is among `those`.
    const auto touches = [&](int row, int column) {
        const char here = place(row, column);
        if (those.find(here) != those.npos) return true;
        if (here != '/' && here != '\\') return false;
        return is_one_of_those(row - 1, column) || is_one_of_those(row + 1, column) ||
               is_one_of_those(row, column - 1) || is_one_of_those(row, column + 1);
    };
    // Neighbours are read from the untouched rows and changes go to this copy, or a border just
    // drawn could sway the test for the next cell.
    std::vector<std::string> bordered = rows;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; 2 * column < std::ssize(rows[row]); ++column) {
            if (these.find(place(row, column)) == these.npos) continue;
            bool beside = false;
            for (int down = -1; down <= 1; ++down)
                for (int across = -1; across <= 1; ++across) beside = beside || touches(row + down, column + across);
            if (!beside) continue;
            std::string& cell = bordered[row];
            // A second character that repeats the place is changed along with it. With a border of
            // ',', "~~" becomes ",," but "~e" becomes ",e". The comparison must come before the
            // first character is overwritten.
            if (cell[2 * column + 1] == cell[2 * column]) cell[2 * column + 1] = border;
            cell[2 * column] = border;
        }
    }
    std::string text;
    for (const std::string& row : bordered) text += row + '\n';
    return text;
}

Level build_district(const District& district, std::string_view plan, Exits exits, Legend legend) {
    // If the far exit leads back to the subway, its sign says so instead of naming a destination.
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
