// FluidSynth as a plain renderer: events go in, and samples come out when they are asked for.

#include "sound/drivers/synthesiser.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "sound/drivers/failed_call.h"

namespace synthesiser {
namespace {

constexpr float kFullGain = 0.2F;  // leaves headroom for many notes at once
constexpr int kGsDeviceId = 16;    // GS messages, the reset among them, are addressed to this device
constexpr uint8_t kEndOfSysex = 0xF7;

// Where distributions keep their default bank.
constexpr const char* kSystemBanks[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/soundfonts/default.sf2",
};

fluid_settings_t* settings = nullptr;
fluid_synth_t* synth = nullptr;

// FluidSynth is used as a plain renderer: it must neither probe sound devices nor write to the terminal.
void confine_library() {
    const char* no_drivers[] = {nullptr};
    fluid_audio_driver_register(no_drivers);
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
}

// A song may hold data bytes that are out of range. FluidSynth refuses those, so the results need no attention.

void Func_NoteOff(int channel, int key, int /*velocity*/) {
    if (synth) fluid_synth_noteoff(synth, channel, key);
}

void Func_NoteOn(int channel, int key, int velocity) {
    if (synth) fluid_synth_noteon(synth, channel, key, velocity);
}

void Func_PolyAftertouch(int channel, int key, int pressure) {
    if (synth) fluid_synth_key_pressure(synth, channel, key, pressure);
}

void Func_ControlChange(int channel, int controller, int value) {
    if (synth) fluid_synth_cc(synth, channel, controller, value);
}

void Func_ProgramChange(int channel, int program) {
    if (synth) fluid_synth_program_change(synth, channel, program);
}

void Func_ChannelAftertouch(int channel, int pressure) {
    if (synth) fluid_synth_channel_pressure(synth, channel, pressure);
}

void Func_PitchBend(int channel, int lsb, int msb) {
    if (synth) fluid_synth_pitch_bend(synth, channel, msb << 7 | lsb);
}

// Volume 255 is 0 dB; volume 0 is -38.75 dB, not silence.
void Func_SetVolume(int volume) {
    const float decibels = -std::pow(static_cast<float>(kMaxSoundLevel - volume), 1.66F) / kMaxSoundLevel;
    if (synth) fluid_synth_set_gain(synth, kFullGain * std::pow(10.0F, decibels / 20));
}

// FluidSynth takes a message without the bytes that frame it.
void Func_SysEx(std::span<const uint8_t> message) {
    if (!synth || message.empty()) return;
    std::span<const uint8_t> body = message.subspan(1);
    if (!body.empty() && body.back() == kEndOfSysex) body = body.first(body.size() - 1);
    if (body.empty()) return;

    const int result = fluid_synth_sysex(synth, reinterpret_cast<const char*>(body.data()),
                                         static_cast<int>(body.size()), nullptr, nullptr, nullptr, 0);
    if (result != FLUID_OK) report_failed_call(result, __LINE__, "fluid_synth_sysex(synth, data, length)");
}

}  // namespace

bool open(int rate) {
    confine_library();
    settings = new_fluid_settings();
    if (settings) {
        fluid_settings_setnum(settings, "synth.sample-rate", rate);
        fluid_settings_setnum(settings, "synth.gain", kFullGain);
        fluid_settings_setint(settings, "synth.device-id", kGsDeviceId);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.threadsafe-api", 0);
        synth = new_fluid_synth(settings);
    }
    if (synth) return true;

    report_failed_call(FLUID_FAILED, __LINE__, "new_fluid_synth(settings)");
    close();
    return false;
}

void close() {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    synth = nullptr;
    settings = nullptr;
}

bool load_bank(const std::string& path) {
    if (fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED) return true;
    report_failed_call(FLUID_FAILED, __LINE__, "fluid_synth_sfload(synth, path, 1)");
    return false;
}

bool load_system_bank() {
    for (const char* path : kSystemBanks) {
        std::error_code unreadable;
        if (std::filesystem::exists(path, unreadable) && load_bank(path)) return true;
    }
    SNX_Message("CoreAudioDrv: no General MIDI bank at %s, so music will be silent\n", kSystemBanks[0]);
    return false;
}

// Rendering goes through floats because FluidSynth's 16-bit output is dithered, and would hiss over the effects.
void render_into(std::span<int16_t> mix) {
    if (!synth) return;
    std::array<float, 512> rendered;
    while (!mix.empty()) {
        const size_t count = std::min(mix.size(), rendered.size());
        fluid_synth_write_float(synth, static_cast<int>(count / 2), rendered.data(), 0, 2, rendered.data(), 1, 2);
        for (size_t i = 0; i < count; ++i) {
            const long sum = mix[i] + std::lrint(std::clamp(rendered[i], -2.0F, 2.0F) * 32768);
            mix[i] = static_cast<int16_t>(std::clamp<long>(sum, INT16_MIN, INT16_MAX));
        }
        mix = mix.subspan(count);
    }
}

midi_outfuncs inputs() {
    return {
        .note_off = Func_NoteOff,
        .note_on = Func_NoteOn,
        .poly_aftertouch = Func_PolyAftertouch,
        .control_change = Func_ControlChange,
        .program_change = Func_ProgramChange,
        .channel_aftertouch = Func_ChannelAftertouch,
        .pitch_bend = Func_PitchBend,
        .set_volume = Func_SetVolume,
        .sysex = Func_SysEx,
    };
}

}  // namespace synthesiser
