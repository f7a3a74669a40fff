// The sample actors, and the tiles that a level must put into their extension records.
#pragma once

#include <cstdint>

namespace sampledata {

enum class Actor {
    // Unarmed civilians.
    Man,
    Woman,
    Clerk,
    Worker,

    // Armed people, and what passes for people.
    Guard,  // gives a spoken warning
    Thug,
    Huntress,
    Mercenary,
    Burnout,
    Heavy,
    MechCop,
    Android,
    Hologram,

    // The lords, in the order of their symbols, and the one on the final map.
    Dollar,
    DiMarco,
    Rossi,
    Lowell,
    Sonny,
    Connor,
    Janus,
    FinalLord,

    Rat,
    Spider,    // a droid that walks
    Turret,    // hovers in one place
    Drone,     // flies and shoots
    Swarm,     // flies and dives at the player's head
    Sentinel,  // flies in the virtual arena
    Warden,    // likewise
};

inline constexpr int kLordCount = 8;

constexpr Actor lord(int symbol) {
    return static_cast<Actor>(static_cast<int>(Actor::Dollar) + symbol);
}

// First tiles of an actor's animations; 0 where it has none. All are drawn for a repeat of kPropRepeat.
struct ActorPictures {
    int16_t stand;
    int16_t walk;  // serves as `basepic`, `walkpic` and `runpic`
    int16_t attack, pain, squat, death;
};

ActorPictures actor_pictures(Actor actor);

}  // namespace sampledata
