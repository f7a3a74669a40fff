/*
 * Checks that a message of 1501 characters reaches the log file whole, in place of its earlier
 * text, while the console gets the first 1023.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

TEST(Log, TheFileGetsALongMessageWholeAndTheConsoleItsStart) {
    const ScratchFolder scratch;
    // Static, so that the lambda can use it without a capture.
    static std::string shown;
    log_outputs.console = [](const char* text) { shown += text; };
    put_file("test.log", "an earlier run");

    wrenksetlogfile("test.log");
    wrenkprintf("%1500d\n", 7);
    EXPECT_EQ(file_text("test.log"), std::string(1499, ' ') + "7\n");
    EXPECT_EQ(shown, std::string(1023, ' '));
    wrenksetlogfile(nullptr);
}
