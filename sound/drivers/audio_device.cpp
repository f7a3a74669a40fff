// SDL's audio device, and format conversion through an SDL_AudioStream.

#include "sound/drivers/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <numeric>

#include "sound/drivers/failed_call.h"

namespace audio_device {
namespace {

constexpr int kSdlFailure = -1;

SDL_AudioDeviceID device = 0;
Renderer renderer = nullptr;

void SDLCALL on_device_request(void* /*userdata*/, Uint8* bytes, int length) {
    std::span<int16_t> samples(reinterpret_cast<int16_t*>(bytes), length / sizeof(int16_t));
    while (!samples.empty()) {
        const size_t count = std::min<size_t>(samples.size(), size_t{kSliceFrames} * kFormat.channels);
        renderer(samples.first(count));
        samples = samples.subspan(count);
    }
}

// How many source frames go into the converter at a time.
//
// SDL resamples each portion by itself and drops the fraction of a frame left at its end, which buzzes. So a portion
// is a whole number of the periods after which the two rates meet again, and is large enough that SDL takes it as it
// is instead of gathering it into portions of its own size.
int portion_frames(int rate) {
    constexpr int kPlainPortion = 256;
    constexpr int kLeastUngathered = 576;
    const int period = rate / std::gcd(rate, kFormat.rate);
    if (period == 1 || period > kLeastUngathered) return kPlainPortion;
    return (kLeastUngathered + period - 1) / period * period;
}

}  // namespace

bool open(Renderer render) {
    if (const int error = SDL_InitSubSystem(SDL_INIT_AUDIO); error != 0) {
        report_failed_call(error, __LINE__, "SDL_InitSubSystem(SDL_INIT_AUDIO)");
        return false;
    }

    SDL_AudioSpec wanted = {};
    wanted.freq = kFormat.rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kFormat.channels;
    wanted.samples = kSliceFrames;
    wanted.callback = on_device_request;
    renderer = render;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        report_failed_call(kSdlFailure, __LINE__, "SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0)");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    // A fatal error may end the process with sound still running: stop the thread before its data is destroyed.
    static std::once_flag exit_handler;
    std::call_once(exit_handler, [] { std::atexit(close); });

    SDL_PauseAudioDevice(device, 0);
    return true;
}

void close() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
}

std::unique_ptr<Converter> Converter::create(PcmFormat from, Source source) {
    const SDL_AudioFormat sample_format = from.bits == 16 ? AUDIO_S16LSB : AUDIO_U8;
    SDL_AudioStream* stream = nullptr;
    if (from.rate > 0)
        stream =
            SDL_NewAudioStream(sample_format, from.channels, from.rate, AUDIO_S16SYS, kFormat.channels, kFormat.rate);
    if (stream == nullptr) {
        report_failed_call(kSdlFailure, __LINE__, "SDL_NewAudioStream(format, channels, rate, AUDIO_S16SYS, 2, 44100)");
        return nullptr;
    }

    auto converter = std::make_unique<Converter>();
    converter->stream_ = {stream, [](void* owned) { SDL_FreeAudioStream(static_cast<SDL_AudioStream*>(owned)); }};
    converter->source_ = source;
    converter->portion_.resize(static_cast<size_t>(portion_frames(from.rate)) * from.frame_size());
    return converter;
}

void Converter::fill(std::span<int16_t> slice) {
    auto* stream = static_cast<SDL_AudioStream*>(stream_.get());
    const int wanted = static_cast<int>(slice.size_bytes());
    while (SDL_AudioStreamAvailable(stream) < wanted) {
        source_(portion_);
        if (SDL_AudioStreamPut(stream, portion_.data(), static_cast<int>(portion_.size())) != 0) break;
    }
    const int delivered = std::max(0, SDL_AudioStreamGet(stream, slice.data(), wanted));
    std::ranges::fill(slice.subspan(delivered / sizeof(int16_t)), 0);
}

}  // namespace audio_device
