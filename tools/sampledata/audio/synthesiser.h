// A small synthesiser for sound effects. A sound is a few layers, each one waveform gliding in pitch under an envelope.
#pragma once

#include <vector>

#include "engine/base/bytes.h"

namespace sampledata {

enum class Wave {
    Sine,
    Square,
    Saw,
    Metal,   // a struck object: overtones that are out of tune
    Rumble,  // noise below the frequency
    Hiss,    // noise around the frequency
    Ah,      // a voice, on one of three vowels
    Oh,
    Ee,
};

enum class Envelope {
    Strike,  // loud at once, then dying away
    Swell,   // in and out
    Rise,    // growing until it is cut off
    Hold,
};

struct Layer {
    Wave wave;
    Envelope envelope;
    double start;  // in seconds, as is the length
    double length;
    double from_hertz;
    double to_hertz;
    double level = 1;          // beside the other layers
    double flutter_hertz = 0;  // how often the level dips, as a motor's or a bell's does
};

struct Recipe {
    double loudness;  // of the peak, 0..1
    std::vector<Layer> layers;
    bool loops = false;  // the end is blended into the start
};

// Unsigned 8-bit samples at 11025 Hz. `pitch` scales every frequency, and the same `seed` gives the same noise.
Bytes synthesise(const Recipe& recipe, double pitch, uint32_t seed);

}  // namespace sampledata
