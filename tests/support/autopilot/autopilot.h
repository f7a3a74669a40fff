// Plays the game through the keyboard and the mouse, as mortal as any player: it fights with the fire key, aims up and
// down by mouse look, and saves and loads through the menus. It reads the world to decide which keys to press and how
// far to move the mouse, and never writes to it.
//
// The program must run a tic a frame and have the default keys and mouse settings. Each errand returns false when it
// has not been done after a generous time.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>

#include "engine/world/records.h"
#include "tests/support/autopilot/route.h"
#include "tests/support/scripted/scripted_program.h"

class Autopilot {
public:
    explicit Autopilot(ScriptedProgram& game) : game_(game) {}

    // Opens doors and calls lifts on the way, and first fetches a card or throws a switch if the way is locked.
    [[nodiscard]] bool walk_to(Point2 goal);

    // In a straight line, whatever is there.
    [[nodiscard]] bool step_to(Point2 goal);

    // Through the exit that leads to the map, where the game is then saved; false too when the save fails.
    [[nodiscard]] bool travel_to(int map);

    [[nodiscard]] bool kill(int spritenum);

    // Where the player is, for the message of a failed test.
    static std::string whereabouts();

    // Since the start.
    int deaths() const { return deaths_; }
    int loads() const { return loads_; }

private:
    using Keys = std::set<Scancode>;
    using Condition = std::function<bool()>;

    bool pursue(const std::function<Point2()>& goal, int32_t reach, const Condition& done);
    void follow(const Route& route, const Condition& done);
    bool unlock();
    bool throw_switch(Point2 place, Point2 in_front);
    bool turn_to(Point2 point);
    void clear_the_way();
    void defend();
    // False when it fired and did no harm.
    bool shoot_at(int spritenum);
    void await_the_next_life();
    bool save();
    bool load();
    void take_a_loaded_gun();
    void level_the_view();
    void run_tic(const Keys& wanted, Point2 mouse = {});

    ScriptedProgram& game_;
    Keys held_;
    Point2 mouse_moved_;  // in the last tic
    // The tics spent fighting each sprite since the map was last started.
    std::array<int, kMaxSprites> fought_{};
    std::string fought_on_;
    int32_t last_clock_ = 0;
    int deaths_ = 0, saves_ = 0, loads_ = 0, loads_since_saving_ = 0;
    std::string saved_on_;  // the map
};
