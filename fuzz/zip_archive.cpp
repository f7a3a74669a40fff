// Any bytes as a ZIP archive: its members are listed, read, and read again after a seek back.
#include "engine/resource/zip.h"
#include "fuzz/support/fuzz_target.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"

std::vector<Bytes> fuzz_seeds() {
    output_of("mkdir maps; seq 300 > maps/e1.map; echo short > note; head -c 200000 /dev/zero > zeros");
    return {output_of("zip -qr plain.zip maps note zeros; cat plain.zip"),
            output_of("echo remark | zip -qrz remark.zip maps note; cat remark.zip")};
}

void fuzz_one(ByteSpan input) {
    static Bytes buffer(150'000);
    put_file("input.zip", input);
    kzaddstack("input.zip");
    kzfindfilestart("*");
    while (const auto name = kzfindfile()) {
        if (!name->starts_with(kMemberMark) || !kzopen(*name)) continue;
        kzread(buffer.data(), static_cast<int32_t>(buffer.size()));
        kzseek(5, SEEK_SET);
        kzread(buffer.data(), 100);
    }
    kzclose();
    kzuninit();
}
