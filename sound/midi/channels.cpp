// The sixteen channels' volumes and reroutes, and the messages that silence and reset a synthesiser.

#include "sound/midi/channels.h"

#include <algorithm>
#include <vector>

#include "sound/services.h"

// Carries events and volumes from the sequencer to a table of synthesiser functions, where an
// empty slot drops what is sent to it. A channel's reroute function may be offered a message first
// and swallow it. The song's, the user's and the master volume are stored apart and multiplied on
// sending, so a change to one can be sent again with the others. The MIDI_ calls take the lock
// themselves, so code that already holds it must keep to the midi helpers that expect it held.
std::array<int, midi::kPrograms> MIDI_PatchMap;

namespace midi {
namespace {

constexpr int kDefaultChannelVolume = 100;
constexpr int kUnityUserVolume = 256;
constexpr int kResetPauseMilliseconds = 50;

constexpr std::array<uint8_t, 11> _GSResetSysex = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};

// The order matters: the reset goes first so that it cannot undo the rest, the parameter is
// selected before its data is entered, and the bank is set before the program change that follows
// in reset_channel.
constexpr struct {
    uint8_t controller, value;
} kDefaultControllers[] = {
    {kResetControllers, 0},
    {kParameterFine, 0},
    {kParameterCoarse, 0},  // the parameter is the pitch bend's range:
    {kDataEntry, 2},
    {kDataEntryFine, 0},  // two semitones
    {kPan, 64},
    {kReverbDepth, 40},
    {kChorusDepth, 0},
    {kBankSelect, 0},
    {kBankSelectFine, 0},
};

struct Channel {
    int song_volume = kDefaultChannelVolume;
    int user_volume = kUnityUserVolume;
    MidiReroute reroute = nullptr;
};

std::array<Channel, kChannels> channels;
const midi_outfuncs* synthesiser = nullptr;
int _MIDI_TotalVolume = kMaxSoundLevel;  // the master volume
bool reset_done = false;                 // no song has begun since the last reset
std::vector<uint8_t> sysex_message;      // kept, so that playing seldom allocates

bool is_channel_number(int number) {
    return number >= 1 && number <= kChannels;
}

template <class... Arguments>
void call(void (*slot)(Arguments...), std::type_identity_t<Arguments>... arguments) {
    if (slot) slot(arguments...);
}

// True means send. The function sees a full status byte, such as 0xB3 for a control change on
// channel 3, and returns 0 to swallow the message. It runs under the lock, so it must not call a
// MIDI_ function that takes it.
bool offer(int command, int channel, int data1, int data2) {
    const MidiReroute reroute = channels[channel].reroute;
    return !reroute || reroute(command | channel, data1, data2) != 0;
}

void _MIDI_SendControlChange(int channel, int controller, int value) {
    if (offer(kControlChange, channel, controller, value)) call(output().control_change, channel, controller, value);
}

void resend_channel_volume(int channel) {
    _MIDI_SetChannelVolume(channel, channels[channel].song_volume);
}

void resend_channel_volumes() {
    for (int channel = 0; channel < kChannels; ++channel) resend_channel_volume(channel);
}

void reset_channel(int channel) {
    for (const auto [controller, value] : kDefaultControllers) _MIDI_SendControlChange(channel, controller, value);
    // Only recorded here: MIDI_Reset sends the volumes at its end, after the GS reset.
    channels[channel].song_volume = kDefaultChannelVolume;
    if (offer(kProgramChange, channel, 0, 0)) call(output().program_change, channel, 0);
}

}  // namespace

// Volumes may be set before any driver has been chosen; there is then no tick to keep out.
Lock::Lock() {
    if (SoundDriver_IsMIDISupported(SNX_MIDISoundDriver)) SoundDriver_MIDI_Lock();
}

// Repeats the constructor's test, so the selected driver must not change while a Lock lives, or
// lock and unlock would not pair up.
Lock::~Lock() {
    if (SoundDriver_IsMIDISupported(SNX_MIDISoundDriver)) SoundDriver_MIDI_Unlock();
}

bool has_output() {
    return synthesiser != nullptr;
}

const midi_outfuncs& output() {
    static constexpr midi_outfuncs kNone;
    return synthesiser ? *synthesiser : kNone;
}

// Call it without the lock, which MIDI_Reset takes. The synthesiser's own volume is read first
// because the reset scales the channel volumes by it; the flag is cleared last because the coming
// song will disturb the default state.
void prepare_output() {
    if (output().get_volume) _MIDI_TotalVolume = output().get_volume();
    if (!reset_done) MIDI_Reset();
    reset_done = false;
}

void resend_volume() {
    MIDI_SetVolume(_MIDI_TotalVolume);
}

bool passes_reroute(const Event& event) {
    return offer(event.command(), event.channel(), event.data1, event.data2);
}

// Asks no reroute function, and would send a volume controller unscaled; passes_reroute and
// _MIDI_SetChannelVolume are there for those.
void send(const Event& event) {
    const midi_outfuncs& out = output();
    const int channel = event.channel();
    switch (event.command()) {
        case kNoteOff: call(out.note_off, channel, event.data1, event.data2); break;
        case kNoteOn: call(out.note_on, channel, event.data1, event.data2); break;
        case kPolyAftertouch: call(out.poly_aftertouch, channel, event.data1, event.data2); break;
        case kControlChange: call(out.control_change, channel, event.data1, event.data2); break;
        case kProgramChange: send_program(channel, event.data1); break;
        case kChannelAftertouch: call(out.channel_aftertouch, channel, event.data1); break;
        case kPitchBend: call(out.pitch_bend, channel, event.data1, event.data2); break;
        default: break;
    }
}

void send_program(int channel, int program) {
    // The mask keeps the index within the map's 128 entries: 0x85 becomes 5.
    call(output().program_change, channel, MIDI_PatchMap[program & kDataMask]);
}

// A continuation goes out as a message of its own, with 0xF0 in front like any other.
void _MIDI_SysEx(SoundData payload) {
    sysex_message.assign(1, kSysex);
    sysex_message.insert(sysex_message.end(), payload.begin(), payload.end());
    if (!std::ranges::equal(sysex_message, _GSResetSysex)) call(output().sysex, sysex_message);
}

void _MIDI_SetChannelVolume(int channel, int volume) {
    channels[channel].song_volume = volume;
    // With a song volume of 100, a user volume of 128 and a master volume of 51, scaled is 12800
    // and with_master is 2560. A reroute function is offered 10; a synthesiser with set_volume is
    // then sent 50, and one without it 10.
    const int scaled = volume * channels[channel].user_volume;
    const int with_master = scaled * _MIDI_TotalVolume / kMaxSoundLevel;
    if (!offer(kControlChange, channel, kVolume, with_master / kUnityUserVolume)) return;

    // A synthesiser with a volume of its own applies the master volume itself.
    call(output().control_change, channel, kVolume, (output().set_volume ? scaled : with_master) / kUnityUserVolume);
}

// The pedals are released first, since a held pedal would keep notes sounding past All Notes Off.
void silence_notes() {
    for (int channel = 0; channel < kChannels; ++channel)
        for (const int controller : {kHoldPedal, kSostenutoPedal, kAllNotesOff, kAllSoundOff})
            _MIDI_SendControlChange(channel, controller, 0);
}

}  // namespace midi

using namespace midi;

void MIDI_SetMidiFuncs(const midi_outfuncs* table) {
    const Lock lock;
    synthesiser = table;
}

void MIDI_RerouteMidiChannel(int channel, MidiReroute function) {
    const Lock lock;
    if (is_channel_number(channel)) channels[channel - 1].reroute = function;
}

int MIDI_SetVolume(int volume) {
    if (!has_output()) return kMidiNoOutput;
    const Lock lock;
    _MIDI_TotalVolume = std::clamp(volume, 0, kMaxSoundLevel);
    call(output().set_volume, _MIDI_TotalVolume);
    // Where set_volume has done the work, only rerouted channels need sending again, as their
    // function is offered the value with the master volume in it.
    for (int channel = 0; channel < kChannels; ++channel)
        if (!output().set_volume || channels[channel].reroute) resend_channel_volume(channel);
    return kMidiOk;
}

int MIDI_GetVolume() {
    if (!has_output()) return kMidiNoOutput;
    const Lock lock;
    return output().get_volume ? output().get_volume() : _MIDI_TotalVolume;
}

void MIDI_SetUserChannelVolume(int channel, int volume) {
    if (!is_channel_number(channel)) return;
    const Lock lock;
    channels[channel - 1].user_volume = std::clamp(volume, 0, kUnityUserVolume);
    resend_channel_volume(channel - 1);
}

void MIDI_ResetUserChannelVolume() {
    const Lock lock;
    for (Channel& channel : channels) channel.user_volume = kUnityUserVolume;
    resend_channel_volumes();
}

void MIDI_AllNotesOff() {
    const Lock lock;
    silence_notes();
}

void MIDI_Reset() {
    MIDI_AllNotesOff();
    SNX_Sleep(kResetPauseMilliseconds);

    // Taken only now, because MIDI_AllNotesOff takes the lock itself and the first pause leaves
    // the tick free to run. It stays held through the second pause, so no tick sends events while
    // the GS reset takes effect.
    const Lock lock;
    for (int channel = 0; channel < kChannels; ++channel) reset_channel(channel);
    if (output().sysex) {
        output().sysex(_GSResetSysex);
        SNX_Sleep(kResetPauseMilliseconds);
    }
    resend_channel_volumes();
    reset_done = true;
}
