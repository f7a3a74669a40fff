// What the fuzz targets of the sound formats share: playing an image through to mixed output.
#pragma once

#include "engine/base/bytes.h"
#include "sound/drivers/drivers.h"
#include "sound/effects.h"
#include "sound/mixer/mixer.h"
#include "sound/services.h"

using LoopedPlayer = int (*)(SoundData image, LoopBounds loop, VoiceLevels levels, PlayOptions options);

// Plays the image once plainly and once looped. Its last byte chooses the output format, the loop and the pitch.
inline void mix_image(ByteSpan image, LoopedPlayer play) {
    SNX_MessageOutputString = [](const char*) {};
    const int choice = image.empty() ? 0 : image.back();
    PcmFormat format = {.rate = 8000, .channels = choice & 1 ? 1 : 2, .bits = choice & 2 ? 8 : 16};
    FX_Init(kSilentDriver, 2, format);
    play(image, {}, {}, {});
    const int looped = play(image, {choice / 16, choice % 16 - 1}, {.left = 0}, {.pitchoffset = choice * 40});
    for (int buffer = 0; buffer < 24; ++buffer) {
        if (buffer == 16) FX_EndLooping(looped);
        MV_ServiceVoc();
    }
    FX_Shutdown();
}
