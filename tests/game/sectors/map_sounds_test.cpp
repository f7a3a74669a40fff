// Map sounds in the real game, where slots are shared with every other sound.
#include "game/sectors/map_sounds.h"

#include <gtest/gtest.h>

#include "common/map_tags.h"
#include "game/level/sounds.h"
#include "game/media/korsound.h"
#include "tests/game/sectors/machinery_maps.h"
#include "tests/game/small_game.h"

namespace {

// Moves the player about a hall and asks which sound holds slot 0. Proximity sounds are checked by
// calling checkmapsndfx directly, switched ones by walking into marked sectors.
constexpr int kHum = 5;

// No game time passes here, so a sound that stops between two calls was stopped by the check and
// did not run out.
void check_from(int32_t x) {
    posx[0] = x;
    checkmapsndfx(0);
}

TEST(ProximitySound, PlaysWithinItsRangeAndStopsNothingElse) {
    MapBuilder map = hall();
    add_marker(map, {8000, 0}, Tile::ProximitySound, kHum, 1);
    SmallGame game;
    game.play(map);

    // The sound is at x 8000. It starts at a distance of 3999 and stops at 4001; at exactly 4000
    // it stays as it was, silent the first time and playing the second.
    check_from(4000);
    EXPECT_FALSE(slot_plays(0, kHum));
    check_from(4001);
    check_from(4000);
    EXPECT_TRUE(slot_plays(0, kHum));
    check_from(3999);
    EXPECT_FALSE(slot_plays(0, kHum));

    check_from(5000);
    game.run_ticks(140);  // it has played to its end
    // The telephone must land in slot 0, which the hum has just left. Walking out of the hum's
    // range must then not silence the slot's new owner.
    ASSERT_EQ(playsound(Sound::Telephone, 0, 0, 0, kSoundUnpositioned), 0);
    check_from(0);
    EXPECT_TRUE(slot_plays(0, Sound::Telephone));
}

TEST(SwitchedSound, FollowsItsSectorsAndResumesAfterALoad) {
    MapBuilder map = hall();
    // Hitag 3 on the sound's own sector is what the two markers below name, each from an island of
    // its own.
    map.room(0).hitag = 3;
    add_marker(map, {0, 0}, Tile::SwitchedSound, kHum);
    for (const int x : {2000, 4000}) map.add_island(0, rectangle(x, 0, x + 1000, 1000));
    add_marker(map, {2500, 500}, Tile::EffectMarker, EffectTag::SoundOn, 3);
    add_marker(map, {4500, 500}, Tile::EffectMarker, EffectTag::SoundOff, 3);
    SmallGame game;
    game.play(map);

    Arena::enter({2500, 500});
    EXPECT_TRUE(slot_plays(0, kHum));
    // Stands in for a load: the slots are empty, but the sound is still switched on and has to
    // start again.
    stopallsounds();
    resume_map_sounds();
    EXPECT_TRUE(slot_plays(0, kHum));
    Arena::enter({4500, 500});
    EXPECT_FALSE(slot_plays(0, kHum));
}

}  // namespace
