// Films, and the menu screens that are single frames of a video. Both leave their own palette on the screen.
#pragma once

#include <cstdint>

inline constexpr int kFilmFailed = -1;
inline constexpr int kFilmEnded = 0;
inline constexpr int kFilmSkipped = 1;  // with Enter, Escape or Space

// Plays "smk/NAME.smk", or else "NAME.smk", over the whole screen and with its sound. Returns one of the above.
int smkplayseq(const char* name);

// Gives the mixer the playing film's next 2048 samples. Runs on the audio thread.
void smkplayfeeder(const uint8_t** samples, uint32_t* length);

// Opens a menu video by its file name, in place of any other. Returns its width, or 0 when it cannot be opened; the
// next two then do nothing.
int smkopenmenu(const char* file);

// Applies the video's first frame, and then frame `number`, counted from 1, to the menu's picture and palette.
void smkmenuframe(int number);

// Draws the menu's picture and shows the page.
void smkshowmenu();

void smkclosemenu();
