// Our PNG and JPEG decoders against the usual libraries, each decoding a large photograph-like picture to BGRA.

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <stdexcept>

// Needs FILE and size_t before it.
#include <jpeglib.h>

#include "bench/support/ratio.h"
#include "engine/image/image.h"
#include "tests/support/shell.h"

namespace {

// Must match the picture that photograph makes, 512 enlarged by 400% = 2048, since the pixel
// buffer and row strides are sized from it.
constexpr int kSide = 2048;

// The fixed seed keeps the plasma repeatable. The format goes last because it holds the output
// options and the output name.
Bytes photograph(const std::string& format) {
    return output_of(
        "convert -seed 1 -size 512x512 plasma:fractal -resize 400% -attenuate 0.15 +noise Gaussian -depth 8 " + format);
}

const Bytes& png_file() {
    static const Bytes file = photograph("png32:-");
    return file;
}

const Bytes& jpeg_file() {
    static const Bytes file = photograph("-sampling-factor 2x2 -quality 85 jpg:-");
    return file;
}

void with_ours(const Bytes& file, bgrapixel* pixels) {
    if (kprender(file, {pixels, kSide * 4, kSide, kSide}) != 0) throw std::runtime_error("the picture was refused");
}

void with_libpng(const Bytes& file, bgrapixel* pixels) {
    // libpng checks the version before anything else; the remaining members start as zero.
    png_image image{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&image, file.data(), file.size());
    // Reading the header sets the format to the file's own, so the wanted one has to be set
    // between the two calls. The stride of 0 below means tightly packed rows.
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_finish_read(&image, nullptr, pixels, 0, nullptr)) throw std::runtime_error(image.message);
}

void with_libjpeg(const Bytes& file, bgrapixel* pixels) {
    jpeg_error_mgr errors;
    // The error handler has to be in place before jpeg_create_decompress, which can already report
    // errors through it.
    jpeg_decompress_struct decoder{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, file.data(), file.size());
    jpeg_read_header(&decoder, TRUE);
    // jpeg_read_header picks default output settings and jpeg_start_decompress fixes them, so the
    // override only works between the two.
    decoder.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(pixels + decoder.output_scanline * kSide);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_destroy_decompress(&decoder);
}

void decode(benchmark::State& state, const Bytes& (*make_file)(), void (*decoder)(const Bytes&, bgrapixel*)) {
    // Fetched before the loop, so that making the picture is not timed. Its function keeps it for
    // the other decoder of the same format.
    const Bytes& file = make_file();
    std::vector<bgrapixel> pixels(kSide * kSide);
    for (auto _ : state) decoder(file, pixels.data());
}

BENCHMARK_CAPTURE(decode, png, png_file, with_ours);
BENCHMARK_CAPTURE(decode, libpng, png_file, with_libpng);
BENCHMARK_CAPTURE(decode, jpeg, jpeg_file, with_ours);
BENCHMARK_CAPTURE(decode, libjpeg, jpeg_file, with_libjpeg);

const Ratio kPng{"png", "decode/png", "decode/libpng", 1.25};
const Ratio kJpeg{"jpeg", "decode/jpeg", "decode/libjpeg", 4};

}  // namespace
