/*
 * Plays Smacker films with sound over the whole screen, and draws single frames of another video
 * behind a menu. smkplayseq opens a film and gives it to a Showing, whose loop decodes a few
 * frames ahead into three tiles, advances the clock, draws the frame that is due and looks for a
 * skip key. Decoding also writes sound into a ring buffer, which smkplayfeeder hands out block by
 * block to the voice playing it. The menu's video lives in `smkmenu` but shares the first tile
 * with films, so after a film smkopenmenu must run again before the menu is drawn.
 */
#include "game/media/korfilm.h"

#include <algorithm>
#include <array>
#include <new>
#include <string>

#include "engine/art/brightness.h"
#include "engine/art/tiles.h"
#include "engine/frame/drawing.h"
#include "engine/frame/video.h"
#include "engine/platform/input.h"
#include "engine/platform/scancodes.h"
#include "engine/platform/system.h"
#include "engine/platform/timer.h"
#include "engine/resource/resource_file.h"
#include "engine/scene/view.h"
#include "game/media/smacker.h"
#include "sound/effects.h"

namespace {

// Pictures reach the screen through these tiles, which no art file fills. A menu uses the first.
constexpr int kFirstFilmTile = 9213;
constexpr int kFilmTiles = 3;

constexpr unsigned kFilmFlags = kScreenScaled | kScreenFlipY | kScreenIgnoreView | kScreenOpaque;
constexpr unsigned kMenuFlags = kScreenScaled | kScreenFlipY | kScreenIgnoreView | kScreenStretch;

constexpr uint8_t kSkipKeys[] = {kKeyEnter, kKeyEscape, kKeySpace, kKeyPadEnter};
constexpr int kFilmLevel = 63;
constexpr uint32_t kFeedBlock = 2048;
constexpr uint8_t kSilence = 128;

using SixBitPalette = std::array<uint8_t, 768>;

// The main thread writes at most three frames' sound ahead of the picture, so the two ends need no lock.
std::array<uint8_t, 32768> smkaudiobuf;
size_t smkaudiowrite = 0, smkaudioread = 0;

SmackerHandle smkmenu;

// `caller` and `name` are for the messages.
SmackerHandle open_video(kfilehandle file, const char* caller, const char* name) {
    if (file == kNoResource) {
        debugprintf("%s(\"%s\") failed\n", caller, name);
        return nullptr;
    }
    SmackerHandle video;
    const int32_t length = kfilelength(file);
    try {
        Bytes image(std::max(length, 0));
        if (kread(file, image.data(), length) == length) video = smk_open_memory(image);
        if (!video) debugprintf("smk_open_memory() returned null\n");
    } catch (const std::bad_alloc&) {
        debugprintf("%s(\"%s\") malloc of %d bytes failed\n", caller, name, length);
    }
    // The file is closed here whether or not the video opened, so callers must not close it
    // themselves.
    kclose(file);
    return video;
}

// Brings 8-bit levels down to the 6 bits of the game's palettes: 255 becomes 63.
SixBitPalette palette_of(const SmackerVideo& video) {
    SixBitPalette palette;
    std::ranges::transform(smk_get_palette(video), palette.begin(), [](uint8_t level) { return level >> 2; });
    return palette;
}

// A tile is stored by columns and a picture by rows, so the tile is the picture transposed.
void size_tile_for(int tile, SmackerSize picture) {
    set_tile_size(tile, picture.height, picture.width);
}

void use_picture(int tile, const SixBitPalette& palette) {
    setbrightness(-1, palette, kBrightnessKeepLevel | kBrightnessKeepTextures);
    // setbrightness was told to keep textures, so this tile's own is dropped here. Otherwise a
    // renderer that caches textures could go on showing the slot's previous frame.
    invalidatetile(tile, 0, kAllTextures);
}

// A quarter turn and a flip undo the transposition. The picture gets the screen's whole height.
void show_picture(int tile, unsigned flags) {
    clearallviews(0);
    // `tilesizx` holds the picture's height, as the tile is transposed. The zoom has 16 fraction
    // bits: a picture half as high as the reference screen gets 2 << 16.
    rotatesprite(kReferenceWidth / 2 << 16, kReferenceHeight / 2 << 16, (kReferenceHeight << 16) / tilesizx[tile],
                 kQuarterTurn, tile, 0, 0, flags, 0, 0, xdim - 1, ydim - 1);
    nextpage();
}

// Stereo is mixed to mono by halving each side first, which keeps the sum within a byte: 200 and
// 100 give 150, and silence stays at 128. `channels` must be 1 or 2, which smkplayseq checks; an
// incomplete last sample is dropped.
void queue_sound(ByteSpan samples, size_t channels) {
    for (size_t i = 0; i + channels <= samples.size(); i += channels) {
        smkaudiobuf[smkaudiowrite] = channels == 1 ? samples[i] : (samples[i] >> 1) + (samples[i + 1] >> 1);
        smkaudiowrite = (smkaudiowrite + 1) % smkaudiobuf.size();
    }
}

bool take_skip_key() {
    if (std::ranges::none_of(kSkipKeys, [](uint8_t key) { return keystatus[key] != 0; })) return false;
    // Clears all four, so that the same press does not also act on whatever reads the keys next.
    for (const uint8_t key : kSkipKeys) keystatus[key] = 0;
    return true;
}

// One showing of a film. Frame n waits in tile and palette n mod 3.
class Showing {
public:
    // One block of memory holds the three pictures, and each tile points at its third. If the
    // allocation throws, no tile has been touched yet.
    Showing(SmackerVideo& video, const char* name)
        : video_(video), name_(name), pictures_(kFilmTiles * smk_get_video(video).size()) {
        for (int slot = 0; slot < kFilmTiles; ++slot) {
            size_tile_for(kFirstFilmTile + slot, smk_info_video(video));
            waloff[kFirstFilmTile + slot] = &pictures_[slot * smk_get_video(video).size()];
        }
        smkaudiowrite = smkaudioread = 0;
        smkaudiobuf.fill(kSilence);  // the feed may run ahead of what has been written
    }

    // Runs however play() ends. The voice would otherwise go on asking for sound, and the tiles
    // would point into `pictures_` after it is freed.
    ~Showing() {
        if (voice_ > 0) FX_StopSound(voice_);
        std::fill_n(&waloff[kFirstFilmTile], kFilmTiles, nullptr);
    }

    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

    // The last frame only marks the end: neither its picture nor its sound is played.
    int play() {
        step_ = smk_first(video_);
        // With ten frames, 0 to 8 are taken and the step becomes Last with `decoded_` at 9. The
        // loop then goes on until `due_` reaches 9, so that frame 8 gets its full time.
        while (step_ == SmackerStep::More || (step_ == SmackerStep::Last && decoded_ > due_)) {
            // Decoding comes before the sound starts, so that the ring already holds samples when
            // the voice first asks.
            if (!decode_ahead() || (voice_ <= 0 && !start_sound())) return kFilmFailed;
            pass_time();
            show_due_frame();
            handleevents();
            if (take_skip_key()) return kFilmSkipped;
            if (!FX_SoundActive(voice_)) break;
        }
        return step_ == SmackerStep::Error ? kFilmFailed : kFilmEnded;
    }

private:
    bool decode_ahead() {
        // The limit keeps the due frame from being overwritten. With `due_` at 4, frames 4, 5 and
        // 6 fill slots 1, 2 and 0; frame 7, which needs slot 1 again, waits until `due_` is 5.
        // Frames that will be skipped are decoded as well, since their sound is still needed.
        while (step_ == SmackerStep::More && decoded_ < due_ + kFilmTiles) {
            const int slot = decoded_++ % kFilmTiles;
            std::ranges::copy(smk_get_video(video_), waloff[kFirstFilmTile + slot]);
            palettes_[slot] = palette_of(video_);
            queue_sound({smk_get_audio(video_), smk_get_audio_size(video_)}, smk_info_audio(video_).channels);
            step_ = smk_next(video_);
        }
        if (step_ != SmackerStep::Error) return true;
        debugprintf("smkplayseq(\"%s\") error at decodeframe %lud (%d)\n", name_, static_cast<unsigned long>(decoded_),
                    static_cast<int>(step_));
        return false;
    }

    bool start_sound() {
        // The picture's clock starts together with the voice, which keeps the two in step.
        due_since_ = getusecticks();
        voice_ =
            FX_StartDemandFeedPlayback(smkplayfeeder, smk_info_audio(video_).rate, {kFilmLevel, kFilmLevel, kFilmLevel},
                                       {.priority = 1, .callbackval = static_cast<fxcallbackval>(-1)});
        if (voice_ <= 0) debugprintf("smkplayseq(\"%s\") failed to start audio playback\n", name_);
        return voice_ > 0;
    }

    // Frames whose time has passed are skipped, never shown late. The clock wraps, and so does this difference.
    void pass_time() {
        const int64_t period = smk_info_all(video_).microseconds_per_frame;
        const int64_t periods = (getusecticks() - due_since_) / period;
        due_ += periods;
        // Moves on by whole periods only, so the remainder counts towards the next frame. With a
        // period of 66667 and 150000 gone by, `due_` rises by 2 and 16666 microseconds carry over.
        due_since_ += static_cast<uint32_t>(periods * period);
    }

    void show_due_frame() {
        // The clock may have passed the last frame decoded, in which case that one is shown:
        // `due_` 12 with `decoded_` 10 gives frame 9, in slot 0.
        const int slot = std::min(due_, decoded_ - 1) % kFilmTiles;
        use_picture(kFirstFilmTile + slot, palettes_[slot]);
        show_picture(kFirstFilmTile + slot, kFilmFlags);
    }

    SmackerVideo& video_;
    const char* name_;
    Bytes pictures_;
    std::array<SixBitPalette, kFilmTiles> palettes_{};

    SmackerStep step_ = SmackerStep::Done;  // how rendering the frame that the decoder holds went
    int64_t decoded_ = 0;                   // frames taken from the decoder
    int64_t due_ = 0;                       // the frame whose time it is
    uint32_t due_since_ = 0;                // microseconds
    int voice_ = 0;
};

}  // namespace

int smkplayseq(const char* name) {
    const std::string file_name = std::string(name) + ".smk";
    kfilehandle file = kopen4load("smk/" + file_name);
    if (file == kNoResource) file = kopen4load(file_name);
    const SmackerHandle smkseq = open_video(file, "smkplayseq", name);
    if (!smkseq) return kFilmFailed;

    smk_enable_all(*smkseq, kSmackerPicture | kSmackerFirstTrack);
    if (const SmackerTrack track = smk_info_audio(*smkseq);
        track.bits != 8 || track.channels < 1 || track.channels > 2) {
        debugprintf("smkplayseq(\"%s\") is not 8-bit mono/stereo audio\n", name);
        return kFilmFailed;
    }
    try {
        // The Showing is a temporary, so it has stopped the voice and released the tiles before
        // `smkseq` is destroyed.
        return Showing(*smkseq, name).play();
    } catch (const std::bad_alloc&) {
        debugprintf("smkplayseq(\"%s\") malloc of frames failed\n", name);
        return kFilmFailed;
    }
}

void smkplayfeeder(const uint8_t** samples, uint32_t* length) {
    *samples = &smkaudiobuf[smkaudioread];
    *length = kFeedBlock;
    // The ring is exactly 16 blocks long, so no block runs past its end: 30720 + 2048 wraps to 0.
    // The write position is not consulted.
    smkaudioread = (smkaudioread + kFeedBlock) % smkaudiobuf.size();
}

int smkopenmenu(const char* file) {
    smkclosemenu();
    smkmenu = open_video(kopen4load(file), "smkopenmenu", file);
    if (!smkmenu) return 0;
    smk_enable_all(*smkmenu, kSmackerPicture);
    size_tile_for(kFirstFilmTile, smk_info_video(*smkmenu));
    // The tile points straight at the decoder's picture, so rendering a frame changes the tile
    // without a copy. It is valid only as long as `smkmenu` lives.
    waloff[kFirstFilmTile] = smk_get_video(*smkmenu).data();
    return smk_info_video(*smkmenu).width;
}

void smkmenuframe(int number) {
    if (!smkmenu) return;
    // Menu frames count from 1 and the decoder's from 0, so number 1 renders frame 0. Going back
    // to the start each time makes the result independent of the frame shown before.
    smk_first(*smkmenu);
    smk_render_frame(smkmenu.get(), number - 1);
    use_picture(kFirstFilmTile, palette_of(*smkmenu));
}

void smkshowmenu() {
    if (smkmenu) show_picture(kFirstFilmTile, kMenuFlags);
}

void smkclosemenu() {
    smkmenu.reset();
    // The picture went with the video, so the tile must not keep pointing at it.
    waloff[kFirstFilmTile] = nullptr;
}
