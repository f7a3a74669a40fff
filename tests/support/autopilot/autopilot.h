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

    // Through the exit that leads to the map, where the game is then saved; false too when the save fails. Only a map
    // entered so is saved: a death on any other starts it again.
    [[nodiscard]] bool travel_to(int map);

    [[nodiscard]] bool kill(int spritenum);

    // Stands still for the tics, fighting nobody; a player who dies meanwhile is brought back, as on any errand.
    void stand_for(int tics);

    // Forgets the last mission's cost and its saved game: its districts are not this one's.
    void begin_mission();

    // Where the player is, for the message of a failed test.
    static std::string whereabouts();

    // What the mission has cost so far, as seen at the end of each tic that the autopilot runs.
    struct Cost {
        int deaths = 0, loads = 0;
        int32_t lowest_health = 0;
    };
    const Cost& cost() const { return cost_; }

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
    // False when it held the fire key for at least half a burst and did no harm.
    bool shoot_at(int spritenum);
    void await_the_next_life();
    bool save();
    bool load();
    void close_the_menu();
    void take_a_loaded_gun();
    void level_the_view();
    void press(Scancode key);
    void run_tics(int tics);
    void run_tic(const Keys& wanted, Point2 mouse = {});
    void take_note();

    ScriptedProgram& game_;
    Keys held_;
    Point2 mouse_moved_;  // in the last tic
    // The tics spent fighting each sprite since the map was last started.
    std::array<int, kMaxSprites> fought_{};
    std::string fought_on_;
    int32_t last_clock_ = 0;
    Cost cost_;
    bool dead_ = false;  // at the end of the last tic
    int saves_ = 0, loads_since_saving_ = 0;
    std::string saved_on_;  // the map entered by `travel_to` in this mission where the game was last saved
};
