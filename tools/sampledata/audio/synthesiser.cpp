/*
 * Renders each layer of a recipe on its own, adds the layers into one mix, folds the tail into the
 * start if the sound loops, and squeezes the result into bytes. Each layer gets a new oscillator,
 * so phase, filter memory and noise do not carry over between layers. An oscillator has to be
 * asked for its samples in order, one call per sample, because every call moves its angle and
 * clock on. Levels only matter relative to each other until the last scaling sets the final peak.
 */
#include "tools/sampledata/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sampledata {
namespace {

using Signal = std::vector<double>;

constexpr double kRate = 11025;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kEdgeSeconds = 0.003;  // every layer fades in and out at least this long, or it would click
constexpr double kSeamSeconds = 0.1;

size_t samples_in(double seconds) {
    return static_cast<size_t>(seconds * kRate);
}

// A two-pole filter whose frequency may glide.
struct Filter {
    double low = 0;
    double band = 0;

    // The less `damping`, the more it rings.
    const Filter& feed(double input, double hertz, double damping) {
        // The cap keeps the tangent finite, as it grows without limit towards half the sample
        // rate. The filter follows frequencies up to 0.45 * 11025, about 4961 Hz.
        const double gain = std::tan(std::numbers::pi * std::min(hertz / kRate, 0.45));
        // Solves input = high + damping * band + low for this same sample, with the two lines
        // below substituted in, so the feedback does not lag by a sample.
        const double high = (input - (damping + gain) * band_memory_ - low_memory_) / (1 + gain * (gain + damping));
        band = band_memory_ + gain * high;
        low = low_memory_ + gain * band;
        band_memory_ = band + gain * high;
        low_memory_ = low + gain * band;
        return *this;
    }

private:
    double band_memory_ = 0;
    double low_memory_ = 0;
};

class Oscillator {
public:
    explicit Oscillator(uint32_t seed) : random_(seed) {}

    double next(Wave wave, double hertz) {
        // Relies on the vowels standing last in Wave: a wave added after them would waver too.
        if (wave >= Wave::Ah) hertz *= 1 + 0.025 * std::sin(kTurn * 6.5 * seconds_);  // a voice wavers
        seconds_ += 1 / kRate;
        // Adding up the angle, instead of multiplying hertz by time, keeps the phase continuous
        // while the pitch glides. It is not wrapped at a full turn, because the 1.59 and 2.76
        // multiples in Metal would jump there.
        angle_ += kTurn * hertz / kRate;
        switch (wave) {
            case Wave::Sine: return std::sin(angle_);
            case Wave::Square: return harmonics(hertz, 2);
            case Wave::Saw: return harmonics(hertz, 1);
            case Wave::Metal: return std::sin(angle_) + 0.6 * std::sin(1.59 * angle_) + 0.4 * std::sin(2.76 * angle_);
            case Wave::Rumble: return first_.feed(noise(), hertz, 1.2).low;
            case Wave::Hiss: return first_.feed(noise(), hertz, 0.6).band;
            case Wave::Ah: return vowel(hertz, 780, 1250);
            case Wave::Oh: return vowel(hertz, 480, 850);
            case Wave::Ee: return vowel(hertz, 400, 2100);
        }
        return 0;
    }

private:
    double noise() { return static_cast<double>(random_()) / std::mt19937::max() * 2 - 1; }

    // Every `stride`th harmonic that the sample rate can carry.
    double harmonics(double hertz, int stride) const {
        double sum = 0;
        // Harmonics at or above half the rate would fold back as false tones. At 440 Hz the
        // twelfth, 5280 Hz, is the last below 5512.5.
        for (int harmonic = 1; harmonic <= 32 && harmonic * hertz < kRate / 2; harmonic += stride)
            sum += std::sin(harmonic * angle_) / harmonic;
        return sum;
    }

    // A breathy buzz through the two resonances that make a vowel.
    double vowel(double hertz, double lower, double upper) {
        const double buzz = harmonics(hertz, 1) + 0.25 * noise();
        return first_.feed(buzz, lower, 0.2).band + 0.8 * second_.feed(buzz, upper, 0.15).band;
    }

    std::mt19937 random_;
    Filter first_;
    Filter second_;
    double angle_ = 0;
    double seconds_ = 0;
};

// `progress` runs from 0 to 1 over the layer.
double envelope_at(Envelope envelope, double progress) {
    switch (envelope) {
        case Envelope::Strike: return std::exp(-3.5 * progress) * (1 - progress);
        // The power moves the peak forward, to about 0.31 of the way through instead of the
        // middle.
        case Envelope::Swell: return std::sin(std::numbers::pi * std::pow(progress, 0.6));
        case Envelope::Rise: return progress;
        case Envelope::Hold: break;
    }
    return 1;
}

void scale_to_peak(Signal& signal, double wanted) {
    // The tiny floor avoids dividing by zero when the signal is silent.
    double peak = 1e-9;
    for (const double value : signal) peak = std::max(peak, std::abs(value));
    for (double& value : signal) value *= wanted / peak;
}

Signal render(const Layer& layer, double pitch, uint32_t seed) {
    Oscillator oscillator(seed);
    Signal signal(samples_in(layer.length));
    for (size_t i = 0; i < signal.size(); ++i) {
        const double seconds = static_cast<double>(i) / kRate;
        const double progress = seconds / layer.length;
        // Glides by equal ratios, as the ear hears pitch: from 200 to 800 Hz it passes 400
        // halfway. Both ends must be above zero.
        const double hertz = pitch * layer.from_hertz * std::pow(layer.to_hertz / layer.from_hertz, progress);
        const double edges = std::min(1.0, std::min(seconds, layer.length - seconds) / kEdgeSeconds);
        // With no flutter the cosine stays at 1 and so does the factor; otherwise it swings
        // between 0.2 and 1.
        const double flutter = 0.6 + 0.4 * std::cos(kTurn * layer.flutter_hertz * seconds);
        signal[i] = oscillator.next(layer.wave, hertz) * envelope_at(layer.envelope, progress) * edges * flutter;
    }
    scale_to_peak(signal, layer.level);
    return signal;
}

// Cuts the tail off and fades it out over the start, so that the end runs on into the beginning.
void close_loop(Signal& signal) {
    const size_t seam = samples_in(kSeamSeconds);
    const size_t length = signal.size() - seam;
    // The first sample becomes the old signal[length], which used to follow signal[length - 1],
    // the new last sample. So the jump back to the start is as smooth as the signal was there.
    for (size_t i = 0; i < seam; ++i)
        signal[i] = std::lerp(signal[length + i], signal[i], static_cast<double>(i) / static_cast<double>(seam));
    signal.resize(length);
}

}  // namespace

Bytes synthesise(const Recipe& recipe, double pitch, uint32_t seed) {
    Signal mix;
    for (const Layer& layer : recipe.layers) {
        // Each layer gets its own noise, yet the whole stays repeatable. Reordering the layers
        // changes their seeds.
        const Signal signal = render(layer, pitch, seed = seed * 31 + 1);
        const size_t start = samples_in(layer.start);
        mix.resize(std::max(mix.size(), start + signal.size()));
        for (size_t i = 0; i < signal.size(); ++i) mix[start + i] += signal[i];
    }
    if (recipe.loops) close_loop(mix);

    // Rounding off the peaks gives body, of which 8 bits leave little.
    scale_to_peak(mix, 1.4);
    // A sample at half the peak goes in as 0.7 and comes out at 0.68 of the new peak, so quiet
    // parts gain on loud ones.
    for (double& value : mix) value = std::tanh(value);
    // With loudness at most 1, the bytes stay within 1 to 255 around a silence of 128.
    scale_to_peak(mix, 127 * recipe.loudness);

    Bytes samples;
    for (const double value : mix) samples.push_back(static_cast<uint8_t>(128 + std::lround(value)));
    return samples;
}

}  // namespace sampledata
