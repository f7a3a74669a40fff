// Reading a deflated archive member, against zlib on the same stream.
#include <benchmark/benchmark.h>

#include "bench/support/ratio.h"
#include "engine/resource/resource_file.h"
#include "engine/resource/zip_index.h"
#include "tests/support/sample_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"

namespace {

constexpr int32_t kSize = 4 << 20;

const Bytes& original() {
    static const Bytes bytes = mixed_bytes(kSize);
    return bytes;
}

// Makes and registers the archive, once. Its only member, "mixed", comes first.
const char* archive() {
    static const char* const path = [] {
        put_file("mixed", original());
        output_of("zip -q -m mixed.zip mixed");
        initgroupfile("mixed.zip");
        return "mixed.zip";
    }();
    return path;
}

Bytes member_stream() {
    const zip::File file(std::fopen(archive(), "rb"));
    Bytes stream(zip::read_local_header(file.get()).value().compressed_size);
    stream.resize(std::fread(stream.data(), 1, stream.size(), file.get()));
    return stream;
}

// Includes opening and reading the file, which zlib is spared.
void inflate_ours(benchmark::State& state) {
    archive();
    Bytes out(kSize);
    for ([[maybe_unused]] auto iteration : state) kread(OpenResource("mixed").handle(), out.data(), kSize);
    if (out != original()) state.SkipWithError("wrong bytes");
}
BENCHMARK(inflate_ours);

void inflate_zlib(benchmark::State& state) {
    const Bytes packed = member_stream();
    Bytes out(kSize);
    for ([[maybe_unused]] auto iteration : state) zlib_inflate(packed, out);
    if (out != original()) state.SkipWithError("wrong bytes");
}
BENCHMARK(inflate_zlib);

const Ratio kInflate{"inflate", "inflate_ours", "inflate_zlib", 1.25};

}  // namespace
