// A saved game as bytes, and as a value that has been read and checked but is not yet the running game.
//
// The file has no signature, version or checksum: it is the game's state in a fixed order, which saved_game.cpp gives.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/sprite_extension.h"
#include "game/level/koranimate.h"
#include "game/level/kormission.h"
#include "game/player/korgun.h"
#include "game/save/staged_values.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/tag_state.h"

inline constexpr int kSavedConnections = 8;  // the file has room for the successors of players 0..7

struct SavedGame {
    std::string name, map;
    std::vector<sectorrec> sectors;
    std::vector<wallrec> walls;
    StagedValues values;  // the players, the sprites, and every other plain variable
    std::vector<ValueAnimation> animations;
    ClassicEffects classic_effects;
    GunState guns;
    TagState tags;
    std::array<xtrecord, kMaxExtensions> extensions;  // like a map's, they may hold anything
    MissionState mission;

    WorldSize world() const { return {static_cast<int>(sectors.size()), static_cast<int>(walls.size())}; }
};

// The running game, under the given name.
Bytes write_saved_game(std::string_view name);

// Changes nothing in the game. Null for a file that could not be played safely, and then `why`, if given, says what
// is wrong with it in a few words ("it is damaged").
std::unique_ptr<SavedGame> read_saved_game(ByteSpan file, std::string* why = nullptr);

// Starts the saved game's map afresh, which supplies what the file leaves out, and lays the saved state over it.
void restore_saved_game(const SavedGame& saved);
