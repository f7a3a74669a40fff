// What the players share.
#pragma once

#include <string_view>

#include "sound/mixer/voice.h"

// Takes a voice for a sound whose source fields are filled in, and starts it. Returns the handle or kSoundError.
int start_voice(mv_voice sound, VoiceLevels levels, PlayOptions options);

// The fetcher of a sound that lies in memory as one block, with or without a loop.
bool MV_GetNextRawBlock(mv_voice& voice);

bool has_text_at(SoundData image, size_t offset, std::string_view text);

// The part of `frames` that a loop covers, with its bounds in units of `unit` bytes. Empty when there is no loop.
SoundData loop_within(SoundData frames, LoopBounds loop, size_t unit);

// What is played of `frames` before the loop first repeats: everything up to the loop's end.
SoundData first_pass(SoundData frames, SoundData loop);
