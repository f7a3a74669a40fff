// The command line: an optional map file followed by option words.
#pragma once

#include <span>
#include <string>

inline constexpr size_t kMapNameSize = 80;  // in a saved game, terminator included
inline constexpr size_t kMaxPlayerNameLength = 10;

extern std::string boardfilename;  // the map being played
extern std::string localname;      // NETNAME: the player's name in a network game, in upper case

extern bool singlemapmode;  // a map was named: play it alone, without missions
extern bool generalplay;    // PRACTICE: choose maps freely, without missions
extern bool goreflag;       // blood and exploding bodies; NOGORE turns them off
extern bool noenemiesflag;  // NOENEMIES: remove every sprite that has an extension record
extern bool noguardflag;    // NOGUARD, NOSTALK, NOCHASE, NOSTROLL: remove the actors of that behaviour
extern bool nostalkflag;
extern bool nochaseflag;
extern bool nostrollflag;
extern bool coopmode;          // COOP: a network game keeps its enemies
extern bool switchlevelsflag;  // SWITCHLEVELS: a network game rotates through its maps
extern bool dbgflag;           // DEBUG: write the trace file

// Sets the values above from the arguments after the program's name. A mistake ends the process with status 255.
void korargv(std::span<const char* const> arguments);

void usage();
