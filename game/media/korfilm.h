// Films: the intro, the briefings and the debriefings.
#pragma once

// Results of smkplayseq.
inline constexpr int kFilmFailed = -1;
inline constexpr int kFilmEnded = 0;
inline constexpr int kFilmSkipped = 1;

// Plays "smk/<name>.smk" or "<name>.smk" over the whole screen, until it ends or the viewer skips it.
int smkplayseq(const char* name);
