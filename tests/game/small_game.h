// The real game on the least data that it runs on, for tests that bring a map of their own.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/scripted/scripted_program.h"
#include "tools/sampledata/kit/map_builder.h"

// The pictures are flat colours, so that a test can tell from a pixel what was drawn there. In both fonts a glyph has
// its character's code for a colour.
inline constexpr uint8_t kWorldColour = 0x8C;
inline constexpr uint8_t kBorderColour = 0xCC;
inline constexpr uint8_t kPanelColour = 0xA0;  // plus the picture's number, 0..4
inline constexpr uint8_t kTickColour = 0x3C;
inline constexpr int kPanelWidth = 140, kPanelHeight = 48;

inline constexpr int kSampleLength = 11025;  // a second, for every sample

// A sample or song bank.
Bytes bank_file(const std::map<int, Bytes>& items);

// One room of 16384 by 16384 round the origin, with the player in its middle facing along +x.
inline constexpr int32_t kHallFloor = 8192;
sampledata::MapBuilder hall();

// A frame is a tic.
class SmallGame : public ScriptedProgram {
public:
    // Writes the data as loose files, which a test may replace before it starts the game.
    SmallGame();

    // Starts "room.map" and runs until the first tic is queued. From then on, input that is sent before a frame is
    // sampled in that frame and acts in the next.
    void play(const sampledata::MapBuilder& map = hall(), std::vector<std::string> options = {});

    // Starts the game's services, and then runs `instead` in place of the intro and the missions. Its result is the
    // exit status.
    void start_services_and(std::function<int()> instead);

    // Holds the keys for so many tics, and runs until the last of those has acted.
    void hold_for(std::initializer_list<Scancode> held, int tics);

    // Leaves as a player would, and returns the exit status.
    std::optional<int> quit();
};

// What the program does before its intro, for the data in the current folder.
void start_game_services();

// From the frame last drawn.
uint8_t pixel_at(int x, int y);
std::string text_at(int x, int y, int length);
