// The game's rules alone: a small map and one player, run tic by tic without a screen, a clock or a sound device.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/world/sprite_lists.h"
#include "game/app/kortic.h"
#include "game/level/figures.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "tools/sampledata/kit/map_builder.h"

using sampledata::MapBuilder;
using sampledata::rectangle;

inline constexpr int32_t kGround = 8192;
inline constexpr int32_t kRoof = -32768;
inline constexpr sampledata::RoomLook kOpenRoom{.ceilingz = kRoof, .floorz = kGround};

// Nearly every tile is 64 by 64, and these have frames: the thug's death, the splash and the spurt of blood.
inline constexpr Figure kThug = *find_figure(&Figure::walk, Tile::ThugWalk);
inline constexpr int kAnimationFrames = 4;
inline constexpr int16_t kSquatTile = 700;

// Room 0, of 16384 by 16384 round the origin, where the player stands facing along +x. Inline, so that the fuzz
// targets, which play without the arena, build on it too.
inline MapBuilder yard() {
    MapBuilder map;
    map.add_room(rectangle(-8192, -8192, 8192, 8192), kOpenRoom);
    map.set_start({0, 0}, 0);
    return map;
}

// The sprites of a status.
std::vector<int> all_with_status(int status);

class Arena {
public:
    // Prepares the map as a level at medium difficulty.
    explicit Arena(const MapBuilder& map = yard());
    // Puts back the mission that was being played, as loading a game does, and closes any menu.
    ~Arena();

    SyncRecord input{};  // of every tic from now on
    void select_gun(int gun);

    void run(int tics = 1);

    // Returns the tics that it took, or -1 when `limit` were not enough.
    int run_until(const std::function<bool()>& done, int limit = 2000);

    // Puts the player on the floor at a point. He has not walked there: the sector does not react.
    static void put_player(Point2 place, int angle = 0);

    // As if he had walked there.
    static void enter(Point2 place);

    // A sprite on the floor.
    static int add(Point2 place, int tile, int status = Status::Inanimate);

    // A goon with all the thug's pictures, 30 hit points, no speed and no weapon, facing along -x.
    static int add_actor(Point2 place, int status);

    // The arguments of a call of playsound.
    struct SoundPlay {
        int sample;
        int32_t x, y;
        int loops;
        uint16_t flags;
        bool operator==(const SoundPlay&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const SoundPlay& play) {
            return out << "playsound(" << play.sample << ", " << play.x << ", " << play.y << ", " << play.loops << ", "
                       << play.flags << ")";
        }
    };
    std::vector<int> sounds;       // every sample asked for, in order
    std::vector<SoundPlay> plays;  // and each call in full
    std::string message;           // the last one shown
    int times_played(int sound) const;

private:
    Bytes mission_before;  // as a saved game holds it
};

inline xtrecord& record_of(int index) {
    return spriteXT[sprite[index].extra];
}
