// The decoders, judged on files that other programs wrote and against those programs' own decoding.

#include "engine/image/image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"

namespace {

using Pixels = std::vector<bgrapixel>;

// Busy, 38 x 29 so that no block or byte boundary fits, and the same every time. Dithering would only be slow.
const std::string kPicture = "convert -seed 7 -size 38x29 plasma:fractal -depth 8 -strip +dither ";
// The corners given to rectangle are both included, so 3 to 9 is seven pixels each way; the GIF
// test below counts on 49 transparent ones.
const std::string kWithHole = kPicture + "-fill red -draw 'rectangle 3,3 9,9' -transparent red ";  // of 7 x 7
const std::string kFading = kPicture + "\\( -size 38x29 gradient: \\) -alpha off -compose CopyOpacity -composite ";
constexpr int kWidth = 38, kHeight = 29;
// Its alpha is 0x12, while the opaque pictures drawn over it have 0xff, so a pixel that was
// written cannot pass for one left alone.
constexpr bgrapixel kUntouched = 0x12345678;

// Asks for the size first and then renders into a buffer of exactly that size. A size of zero
// counts as a refusal, because kpgetdim can succeed and still report nothing for a picture too
// large to hold. The second field of the buffer is the row length in bytes, hence width * 4.
std::optional<Pixels> decode(ByteSpan file) {
    int32_t width = 0, height = 0;
    if (kpgetdim(file, width, height) != 0 || width * height == 0) return std::nullopt;
    Pixels pixels(width * height);
    if (kprender(file, {pixels.data(), width * 4, width, height}) != 0) return std::nullopt;
    return pixels;
}

// The largest difference in any channel from what a command prints as blue, green, red and alpha bytes.
int distance_from(const std::string& judge, const Pixels& ours) {
    const Bytes theirs = output_of(judge);
    // 256 is more than two bytes can differ by, so a wrong size, or a command that printed
    // nothing, fails at any tolerance.
    if (theirs.size() != 4 * ours.size()) return 256;
    int worst = 0;
    for (size_t i = 0; i < theirs.size(); ++i) {
        // Byte i belongs to pixel i / 4 and is its channel i % 4, blue being the lowest. Byte 6,
        // for example, is pixel 1 shifted right by 16, its red. The cast drops the channels above.
        worst = std::max(worst, std::abs(theirs[i] - static_cast<uint8_t>(ours[i / 4] >> i % 4 * 8)));
    }
    return worst;
}

// Length, type, data, and then padding where PNG has its CRC. No checksum is computed, so these
// files decode only while the decoder does not insist on one.
Bytes png_chunk(std::string_view type, ByteSpan data) {
    ByteWriter chunk;
    chunk.write_big_endian<uint32_t>(data.size());
    chunk.append(bytes_of(type));
    chunk.append(data);
    chunk.pad(4);
    return chunk.release();
}

// A grey PNG, 2 x 2, of the given rows with their filter bytes; its data are cut into chunks of one byte.
Bytes crumbled_png(const Bytes& rows) {
    Bytes packed(100);
    // compress takes the room available in size and leaves the packed length there. The rows used
    // here are at most six bytes, which zlib can never expand to 100.
    uLongf size = packed.size();
    compress(packed.data(), &size, rows.data(), rows.size());

    ByteWriter file;
    file.append(bytes_of("\x89PNG\r\n\x1a\n"));
    // Width 2 and height 2, big-endian, then 8 bits per sample and colour type 0, which is grey;
    // the last zero means not interlaced.
    file.append(png_chunk("IHDR", Bytes{0, 0, 0, 2, 0, 0, 0, 2, 8, 0, 0, 0, 0}));
    // With one byte to a chunk, every code of the stream that is longer than what is left of its
    // byte continues in the next chunk.
    for (size_t i = 0; i < size; ++i) file.append(png_chunk("IDAT", {&packed[i], 1}));
    file.append(png_chunk("IEND", {}));
    return file.release();
}

TEST(Image, EqualsImageMagicksDecoding) {
    const struct {
        std::string command, name;
        // A five-bit channel at its maximum becomes 31 << 3 = 248 here and 255 there, which gives
        // the 7 allowed for RGB565.
        int tolerance = 0;  // narrow channels are shifted up here, but stretched there
    } cases[] = {
        {kPicture + "png24:", "rgb.png"},
        {kFading + "png32:", "rgba.png"},
        {kFading + "-interlace PNG png32:", "adam7.png"},
        {kPicture + "-colors 9 -interlace PNG -define png:bit-depth=4 -define png:color-type=3 ", "packed.png"},
        {kFading + "-colors 100 png8:", "palette.png"},
        {kFading + "-colorspace Gray -define png:color-type=4 ", "grey_alpha.png"},
        {kPicture + "-colorspace Gray -depth 2 ", "grey2.png"},
        {kPicture + "-monochrome ", "grey1.png"},
        {kPicture + "-colorspace Gray -fill black -draw 'rectangle 3,3 9,9' -transparent black "
                    "-define png:color-type=0 ",
         "keyed_grey.png"},
        {kPicture + "-fill red -draw 'rectangle 3,3 9,9' -transparent red -define png:color-type=2 ", "keyed.png"},
        {kPicture, "plain.gif"},
        {kPicture + "-colors 5 -interlace GIF ", "interlaced.gif"},
        {kPicture + "-resize 300x300! +noise Random ", "full_table.gif"},
        {kWithHole, "transparent.gif"},
        {kPicture + "bmp3:", "24.bmp"},
        {kPicture + "-alpha set ", "fields.bmp"},
        {kPicture + "-define bmp:subtype=RGB565 ", "565.bmp", 7},
        {kPicture + "-colors 16 -compress none bmp3:", "4.bmp"},
        {kPicture + "-colors 200 bmp2:", "core.bmp"},
        {kPicture + "-type TrueColor ", "planes.pcx"},
        {kPicture + "-colors 200 ", "palette.pcx"},
        {kFading + "-orient TopLeft -compress RLE ", "runs.tga"},
        {kPicture + "-colors 20 -orient TopLeft -compress RLE ", "mapped.tga"},
        {kFading + "-define dds:compression=none ", "plain.dds"},
        {kPicture + "-define dds:compression=dxt1 ", "dxt1.dds", 8},
        {kFading + "-define dds:compression=dxt5 ", "dxt5.dds", 8},
    };
    const ScratchFolder scratch;
    for (const auto& test : cases) {
        // Run for the file it writes, not for its output. The extension picks the format unless
        // the command ends in a prefix such as "png24:", which must stand directly before the
        // name.
        output_of(test.command + test.name);
        // Goes by file name, unlike decode above, so loading from the folder is covered as well.
        const std::optional<LoadedImage> loaded = kpzload(test.name);
        ASSERT_TRUE(loaded) << test.name;
        EXPECT_LE(distance_from("convert " + test.name + " -depth 8 bgra:-", loaded->pixels), test.tolerance)
            << test.name;
    }
}

TEST(Image, JpegIsWithinAFewLevelsOfTheReferenceDecoder) {
    const ScratchFolder scratch;
    output_of(kPicture + "picture.ppm");
    // Each entry is a component, its first and last coefficient, and the high and low bit
    // positions. Component 0 first sends its DC without the lowest bit and its AC without the
    // lowest two. Later scans add these one bit at a time, the DC bit coming after all of that
    // component's AC.
    put_file("scans",
             "0: 0 0 0 1; 1: 0 0 0 0; 2: 0 0 0 0; 0: 1 63 0 2; 0: 1 63 2 1; 0: 1 63 1 0; 0: 0 0 1 0;"
             "1: 1 63 0 0; 2: 1 63 0 0;");
    for (const std::string options :
         {"", "-grayscale", "-sample 1x1 -quality 100", "-sample 2x1", "-sample 4x2", "-sample 2x2,2x1,1x2",
          "-qslots 0", "-restart 1B", "-optimize -quality 5", "-progressive", "-progressive -restart 2B",
          "-progressive -grayscale", "-scans scans"}) {
        // Should cjpeg refuse an option, the file does not decode and the assertion below names
        // the option.
        put_file("a.jpg", output_of("cjpeg " + options + " picture.ppm 2>/dev/null"));
        const std::optional<Pixels> ours = decode(file_bytes("a.jpg"));
        ASSERT_TRUE(ours) << options;
        // With -nosmooth djpeg repeats subsampled colour instead of interpolating it. Without
        // that, differences at colour edges would come from the upsampling and not from the
        // decoding.
        EXPECT_LE(distance_from("djpeg -nosmooth a.jpg | convert - -depth 8 bgra:-", *ours), 4) << options;
    }
}

TEST(Image, AProgressiveJpegMayHaveATrailer) {
    Bytes file = output_of(kPicture + "-interlace JPEG jpg:-");
    const Pixels plain = decode(file).value();
    // The bytes after the picture imitate a marker segment with a stated length of 0x7000, of
    // which only one byte exists. A decoder that went on looking for scans past the end marker
    // would run out of data here.
    file.insert(file.end(), {'x', 0xff, 0xe1, 0x70, 0x00, 'x'});
    EXPECT_EQ(decode(file), plain);
}

// Each case changes a single byte of a file that has just been decoded successfully, so the
// refusal can only be due to that byte. Offsets count from the first byte of the landmark; with an
// empty landmark they count from the start of the file.
TEST(Image, HeaderValuesBeyondTheTablesAreRefused) {
    const Bytes jpeg = output_of(kPicture + "-sampling-factor 2x2 jpg:-");
    const Bytes png = crumbled_png({0, 1, 2, 0, 3, 4});
    const Bytes gif = output_of(kPicture + "-colors 4 gif:-");
    const Bytes pcx = output_of(kPicture + "pcx:-");
    const Bytes tga{0, 1, 1, 5, 0, 1, 0, 24, 0, 0, 0,
                    0, 1, 0, 1, 0, 8, 0, 1,  2, 3, 5};  // its one map entry is number 5
    // The GIF landmark is the comma of an image descriptor and its zero position. It needs its
    // length stated, since a string_view made from the literal alone would end at the first zero.
    const std::string_view frame("\xff\xc0"), huffman("\xff\xc4"), scan("\xff\xda"), gif_image(",\0\0\0\0", 5);

    const struct {
        const char* fault;
        const Bytes& file;
        std::string_view landmark;
        // In a JPEG frame, 9 is the component count, 11 the first sampling byte and 12 its
        // quantisation table. The sampling 0x44 gives 4 x 4 blocks of brightness and two of
        // colour, hence 18. In the GIF, 10 is the initial code size and 12 the first byte of
        // codes.
        size_t offset;  // from the landmark
        uint8_t value;
    } cases[] = {
        {"five components", jpeg, frame, 9, 5},
        {"a sampling factor of 3", jpeg, frame, 11, 0x31},
        {"18 blocks in an MCU", jpeg, frame, 11, 0x44},
        {"quantisation table 4", jpeg, frame, 12, 4},
        {"Huffman table 4", jpeg, huffman, 4, 4},
        {"three codes of one bit", jpeg, huffman, 5, 3},
        {"an unknown component", jpeg, scan, 5, 9},
        {"a scan with Huffman table 4", jpeg, scan, 6, 0x04},
        {"coefficient 64", jpeg, scan, 12, 64},
        {"no scan", jpeg, scan, 1, 0xfe},
        {"no IHDR", png, "IHDR", 0, 'i'},
        {"codes of 13 bits", gif, gif_image, 10, 12},
        {"an undefined code", gif, gif_image, 12, 0xff},
        {"two planes", pcx, "", 65, 2},
        {"an index below the map", tga, "", 21, 4},
        {"an index above the map", tga, "", 21, 6},
        {"map entries of no size", tga, "", 7, 0},
    };
    Pixels pixels(kWidth * kHeight);
    const PixelBuffer buffer{pixels.data(), kWidth * 4, kWidth, kHeight};
    for (const auto& test : cases) {
        // A fresh copy, so that the change made for one case does not reach the next, which may
        // use the same file.
        Bytes file = test.file;
        ASSERT_EQ(kprender(file, buffer), 0) << test.fault;
        file.at(text_of(file).find(test.landmark) + test.offset) = test.value;
        EXPECT_EQ(kprender(file, buffer), -1) << test.fault;
    }
}

// No tool at hand writes these three.
TEST(Image, DdsAlphaMayBeExplicitOrPremultiplied) {
    const struct {
        char kind;
        uint64_t alphas;
        bgrapixel expected;
    } cases[] = {{'3', 0x8, 0x88400000}, {'2', 0x8, 0x88780000}, {'4', 0x55, 0x55c00000}};
    // One 16-byte block follows the 128-byte header: eight bytes of alphas, then eight of colours.
    // Byte 87 is the last character of "DXT5", so replacing it selects another kind with the same
    // block size.
    Bytes dds = output_of("convert -size 1x1 xc:none -define dds:compression=dxt5 -define dds:mipmaps=0 dds:-");
    for (const auto& test : cases) {
        dds.at(87) = test.kind;
        store_unaligned(&dds.at(128), test.alphas);
        // Red is 8 of 31, which shifts up to 0x40. The premultiplied kinds divide it by alpha
        // again: 64 * 255 / 0x88 = 120, or 0x78, for '2', and 64 * 255 / 0x55 = 192, or 0xc0, for
        // '4'.
        store_unaligned<uint64_t>(&dds.at(136), 0x4000);  // a quarter of full red throughout
        EXPECT_EQ(decode(dds), Pixels{test.expected}) << test.kind;
    }
}

TEST(Image, IsClippedToTheBufferAndRefusedWhenCutShort) {
    for (const char* format : {"png:-", "-interlace PNG png:-", "gif:-", "bmp:-", "pcx:-", "tga:-", "jpg:-",
                               "-interlace JPEG jpg:-", "-define dds:mipmaps=0 dds:-"}) {
        const Bytes file = output_of(kPicture + format);
        const Pixels whole = decode(file).value();

        // Rows of 12 pixels, of which 10 are the buffer's; the image overhangs the left and the bottom.
        Pixels window(12 * 8, kUntouched);
        // Column 0 of the window shows column 5 of the image, and window rows 3 to 7 show image
        // rows 0 to 4.
        ASSERT_EQ(kprender(file, {window.data(), 12 * 4, 10, 8, -5, 3}), 0) << format;
        for (int i = 0; i < std::ssize(window); ++i) {
            const int x = i % 12, y = i / 12;
            // Index 36 is x 0, y 3 and must equal whole[5]. Index 46 is x 10, in the two spare
            // pixels of the row, and must be untouched although the image is wide enough to reach
            // it.
            ASSERT_EQ(window[i], x < 10 && y >= 3 ? whole[(y - 3) * kWidth + x + 5] : kUntouched) << format << i;
        }

        Pixels pixels(kWidth * kHeight);
        // The lengths end in or near the headers, in the middle, and close to the end. Thirty
        // bytes reach back beyond PNG's closing chunk of 12, so more than a trailer is lost.
        for (const size_t length : {size_t{0}, size_t{17}, size_t{60}, file.size() / 2, file.size() - 30}) {
            const Bytes start(file.begin(), file.begin() + length);
            EXPECT_EQ(kprender(start, {pixels.data(), kWidth * 4, kWidth, kHeight}), -1) << format << length;
        }
    }
}

TEST(Image, RowOrderFollowsTheHeader) {
    Bytes bmp = output_of("convert -size 1x2 gradient:white-black -type TrueColor -depth 8 bmp3:-");
    EXPECT_EQ(decode(bmp), (Pixels{0xffffffff, 0xff000000}));
    // Bytes 22 to 25 hold the height, and a negative one means that rows are stored from the top.
    // The stored rows stay the same, so the picture turns over.
    store_unaligned<int32_t>(&bmp[22], -2);
    EXPECT_EQ(decode(bmp), (Pixels{0xff000000, 0xffffffff}));

    // 5:5:5 pixels, right to left and bottom up.
    const Bytes tga{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 16, 0x10, 0xff, 0xff, 0, 0x80, 31, 0, 0, 0x7c};
    // The file stores the bottom right pixel first: white, black, blue, red. All come out opaque
    // whether or not their top bit is set, and 31 becomes 0xf8.
    EXPECT_EQ(decode(tga), (Pixels{0xfff80000, 0xff0000f8, 0xff000000, 0xfff8f8f8}));
}

TEST(Image, CelScalesItsSixBitPalette) {
    Bytes cel{0x19, 0x91, 2, 0, 1, 0, 0, 0, 0, 0, 8, 0};
    // A header of 32 bytes, 256 colours of three bytes and two pixels: 32 + 768 + 2 = 802.
    cel.resize(802);
    // The red of colour 1, which the second pixel uses. The largest six-bit level, 63, becomes 63
    // * 4 = 252, or 0xfc.
    cel[32 + 3] = 63;
    cel[801] = 1;
    EXPECT_EQ(decode(cel), (Pixels{0xff000000, 0xfffc0000}));
}

TEST(Image, GifFillsItsScreenAroundThePicture) {
    Bytes gif = output_of("convert -size 1x1 xc:blue -page 3x1+1+0 gif:-");
    gif[11] = 200;  // a background index beyond the table is black
    EXPECT_EQ(decode(gif), (Pixels{0xff000000, 0xff0000ff, 0xff000000}));
    // By GIF's formula 49 stands for (49 + 15) / 64 = 1, a square pixel, yet it is refused like
    // any aspect that is stated.
    gif[12] = 49;  // a pixel aspect
    EXPECT_FALSE(decode(gif));
}

// The same picture with its colours moved into a table of the image's own, and other colours left in the global one.
Bytes with_local_table(Bytes gif) {
    constexpr size_t kScreenFlags = 10, kGlobalTable = 13, kDescriptorFlags = 9;
    constexpr uint8_t kHasTable = 0x80, kTableSize = 7;
    const uint8_t flags = gif[kScreenFlags];
    const auto table = gif.begin() + kGlobalTable;
    // The low three bits of the flags hold the table size as a power of two, less one. For the
    // value 7 this is 3 << 8 = 768 bytes, or 256 colours.
    const Bytes colours(table, table + (size_t{3} << ((flags & kTableSize) + 1)));
    // Every level is inverted, so a decoder that still reads the global table shows clearly
    // different colours.
    std::transform(colours.begin(), colours.end(), table, [](uint8_t level) { return static_cast<uint8_t>(~level); });

    size_t at = kGlobalTable + colours.size();
    while (gif.at(at) == '!') {
        at += 2;  // the introducer and the label, then sub-blocks up to an empty one
        while (gif.at(at) != 0) at += gif[at] + 1;
        ++at;
    }
    EXPECT_EQ(gif.at(at), ',');
    gif.at(at + kDescriptorFlags) |= kHasTable | (flags & kTableSize);
    // A local table belongs directly after the ten bytes of the descriptor, ahead of the code size
    // and the pixel data.
    gif.insert(gif.begin() + static_cast<ptrdiff_t>(at + kDescriptorFlags + 1), colours.begin(), colours.end());
    return gif;
}

TEST(Image, AGifsOwnColourTableStandsInForTheGlobalOne) {
    const ScratchFolder scratch;
    put_file("local.gif", with_local_table(output_of(kWithHole + "gif:-")));
    const std::optional<Pixels> ours = decode(file_bytes("local.gif"));
    ASSERT_TRUE(ours);
    // Zero tolerance works here because GIF colours are full bytes that need no scaling.
    EXPECT_EQ(distance_from("convert local.gif -depth 8 bgra:-", *ours), 0);
    EXPECT_EQ(std::count(ours->begin(), ours->end(), 0), 7 * 7) << "the transparent index names a local colour";
}

TEST(Image, PngDataMayComeInAnyChunksButNeedKnownFiltersAndDepths) {
    // Filter 1 adds the pixel to the left: 10, then 10 + 5 = 15. The second row comes out as the
    // pixel above plus one: 11 and 16.
    EXPECT_EQ(decode(crumbled_png({1, 10, 5, 5, 1, 1})), (Pixels{0xff0a0a0a, 0xff0f0f0f, 0xff0b0b0b, 0xff101010}));
    EXPECT_FALSE(decode(crumbled_png({0, 1, 2, 6, 3, 4})));
    // Only one of the two rows the header promises.
    EXPECT_FALSE(decode(crumbled_png({0, 1, 2})));
    EXPECT_FALSE(decode(output_of(kPicture + "png48:-")));
}

TEST(Image, SizesThatCannotBeHeldAreReportedAsNothing) {
    Bytes bmp = output_of(kPicture + "bmp3:-");
    // Not zero, so that the zeros expected below must have been written by kpgetdim.
    int32_t width = 1, height = 1;
    EXPECT_EQ(kpgetdim(ByteSpan(bmp).first(15), width, height), -1);
    // Bytes 18 to 21 hold the width. The last one gives 20,000,000 * 29 = 580 million pixels, a
    // count that fits in 32 bits, but their 2.32 billion bytes exceed a signed 32-bit size.
    for (const int32_t stated : {-5, 0x7fffffff, 20'000'000}) {
        store_unaligned(&bmp[18], stated);
        EXPECT_EQ(kpgetdim(bmp, width, height), 0);
        EXPECT_EQ(width | height, 0) << stated;
    }
}

}  // namespace
