// What the readers say of data that they cannot use. Each case makes one damaged file in a scratch folder, reads it as
// the programs do, and expects a word that says which file it is and what is wrong with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/captured_log.h"
#include "tests/support/scratch_folder.h"

using testing::HasSubstr;

namespace {

struct DamagedData {
    const char* what;
    void (*make_and_read)();  // makes the damaged file in the current folder and reads it
    const char* expected;     // in the log or on standard output
};

// ---- Group files, art files and palettes

// ---- Maps

// ---- Settings files

const std::vector<DamagedData> kDamagedData = {
    // what                            make_and_read                    expected
};

TEST(DamagedData, IsNamedForWhatItIs) {
    for (const DamagedData& data : kDamagedData) {
        ScratchFolder scratch;
        CapturedLog log;
        testing::internal::CaptureStdout();
        data.make_and_read();
        const std::string said = log.take() + testing::internal::GetCapturedStdout();
        EXPECT_THAT(said, HasSubstr(data.expected)) << data.what;
    }
}

}  // namespace
