// Ogg Vorbis images, from their pages to mixed output.

#include <sanitizer/lsan_interface.h>

#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/sound_fuzzing.h"
#include "sound/sources/players.h"
#include "tests/support/shell.h"
#include "tests/support/sound_images.h"

namespace {

// Gives each page its right checksum. Without that the decoder would skip every page that the fuzzer has changed.
void repair_checksums(Bytes& image) {
    constexpr size_t kChecksum = 22;
    constexpr size_t kSegmentCount = 26;
    constexpr uint32_t kPolynomial = 0x04C11DB7;
    for (size_t page = 0; page + kSegmentCount < image.size();) {
        ByteReader reader(ByteSpan(image).subspan(page));
        reader.seek(kSegmentCount);
        for (const uint8_t segment_length : reader.take(reader.read<uint8_t>())) reader.pad(segment_length);
        if (!reader.ok()) return;

        store_unaligned<uint32_t>(&image[page + kChecksum], 0);
        uint32_t checksum = 0;
        for (const uint32_t byte : ByteSpan(image).subspan(page, reader.position())) {
            checksum ^= byte << 24;
            for (int bit = 0; bit < 8; ++bit) checksum = checksum << 1 ^ (checksum >> 31) * kPolynomial;
        }
        store_unaligned(&image[page + kChecksum], checksum);
        page += reader.position();
    }
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    const Bytes mono = output_of("sox -n -r 8000 -c 1 -t ogg - synth 0.3 sine 300");
    const Bytes stereo = output_of("sox -n -r 11025 -c 2 -t ogg - synth 0.2 sine 500");
    return {mono, joined({stereo, mono})};
}

void fuzz_one(ByteSpan input) {
    Bytes image(input.begin(), input.end());
    repair_checksums(image);

    // libvorbisfile itself loses a few bytes when it refuses a damaged chain of streams.
    const __lsan::ScopedDisabler ignore_leaks;
    mix_image(image, MV_PlayLoopedVorbis);
}
