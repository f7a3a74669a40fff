// The output device and the converter that feeds it. This is the only part of the sound library that knows SDL.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "sound/types.h"

namespace audio_device {

inline constexpr PcmFormat kFormat = {.rate = 44100, .channels = 2, .bits = 16};
inline constexpr int kSliceFrames = 512;  // the most that the device asks for at once

// Fills a slice with samples in kFormat. Runs on the audio thread.
using Renderer = void (*)(std::span<int16_t> slice);

// Opens the default device and starts the audio thread. A failure is logged.
bool open(Renderer render);

// Waits for the audio thread, so the caller must hold no lock that the renderer takes.
void close();

// Turns a stream in another format into kFormat.
class Converter {
public:
    using Source = void (*)(std::span<uint8_t> bytes);  // fills `bytes` with what comes next

    // Null, after a message, for a format that cannot be converted.
    static std::unique_ptr<Converter> create(PcmFormat from, Source source);

    // Fills the slice, drawing on the source no further ahead than it must.
    void fill(std::span<int16_t> slice);

private:
    std::unique_ptr<void, void (*)(void*)> stream_{nullptr, nullptr};
    Source source_ = nullptr;
    std::vector<uint8_t> portion_;  // what one call of the source delivers
};

}  // namespace audio_device
