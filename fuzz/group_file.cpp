// Any bytes as a group file: every entry that is listed must open, and give no more than its length.
#include <cstdlib>

#include "engine/resource/listing.h"
#include "engine/resource/resource_file.h"
#include "engine/resource/zip.h"
#include "fuzz/support/fuzz_target.h"
#include "tests/support/sample_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tools/sampledata/kit/group_writer.h"

std::vector<Bytes> fuzz_seeds() {
    return {sampledata::group_file({{"e1.map", random_bytes(20)}, {"empty", {}}, {"twelve_chars", random_bytes(3)}})};
}

void fuzz_one(ByteSpan input) {
    put_file("input.dat", input);
    initgroupfile("input.dat");
    kzuninit();  // in case it was taken for a ZIP archive
    for (const pathlistentry& entry : klistpath("", "*", kListFiles | kListPackedOnly)) {
        if (entry.name.starts_with('/')) continue;
        const OpenResource resource(entry.name, kSearchFirstGroup);
        uint8_t bytes[256];
        if (!resource || kread(resource.handle(), bytes, sizeof bytes) > kfilelength(resource.handle())) std::abort();
    }
    uninitgroupfile();
}
