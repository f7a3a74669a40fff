/*
 * Checks how a settings file is turned into variables and back by way of a table that pairs each
 * key with a typed pointer. The fixture owns the variables, the table that points at them and a
 * captured log, and its read method writes a text to test.ini and loads it. Values carry over from
 * one read to the next within a test, so loops that read several texts put back what they changed.
 * The tests cover the written form, rejected values, the limit on logged errors, oversized files
 * and a write that fails.
 */
#include "common/settings_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>

#include "tests/support/captured_log.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"

namespace {

class SettingsFile : public testing::Test {
protected:
    int32_t flag = 0, number = 5, key = 0x1D, fixed = 0;
    uint8_t byte = 0;
    double real = 0;
    // The 7 is the largest number accepted: 8 is turned away, while -3 is taken.
    const configspec_entry table[6] = {
        {"flag", FlagSetting{&flag}, "; First\n"},
        {"byte", ByteFlagSetting{&byte}},
        {"number", DecimalSetting{&number, 7}, "; Second\n"},
        {"key", ScancodeSetting{&key}, kKeyboardMapComment},
        {"real", RealSetting{&real}},
        {"fixed", FixedPointSetting{&fixed}},
    };
    ScratchFolder folder;
    CapturedLog log;

    void read(std::string_view text) {
        put_file("test.ini", text);
        // A failed ASSERT here leaves this helper and not the test that called it.
        ASSERT_TRUE(read_settings_file("test.ini", table));
    }
};

TEST_F(SettingsFile, EveryTypeIsReadAndWrittenInItsOwnForm) {
    // Keys match in either case, a flag is any non-zero value brought to 1, and the later of two
    // lines for one key wins. 256 must still set the byte flag, though its low eight bits are
    // zero.
    read("FLAG = 2\nbyte = 256\nnumber = 1\nnumber = -3\nkey = c8\nreal = 2.5e-1\nfixed = 1.5\n");
    // Fixed-point values have 16 fraction bits: 1.5 * 65536 = 98304.
    EXPECT_EQ(fixed, 98304);
    const std::string written = "; First\nflag = 1\nbyte = 1\n\n; Second\nnumber = -3\n\n" +
                                std::string(kKeyboardMapComment) + "key = C8\nreal = 0.25\nfixed = 1.5\n";
    EXPECT_EQ(settings_text(table), written);

    read(written);  // the keyboard drawing holds quotes, slashes and stars, and must still be one comment
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(settings_text(table), written);
}

TEST_F(SettingsFile, ABadValueLeavesItsVariableAlone) {
    // Keys are read as hexadecimal, so 100 means 256, one more than a byte holds.
    for (const char* text : {"number = 3x", "number = 8", "number =", "key = 100", "key = -1", "key = zz"}) {
        read(text);
        EXPECT_EQ(number, 5) << text;
        EXPECT_EQ(key, 0x1D) << text;
    }
}

// Each is logged on its own line's number, and the variable keeps its value.
TEST_F(SettingsFile, AKeyWithoutItsEqualsSignOrAValueThatDoesNotFitIsAnError) {
    // Far more digits than any of the number types can hold, so the length of the token itself is
    // tested as well as its value.
    const std::string digits(10000, '7');
    const struct {
        std::string text;
        const char* logged;
    } cases[] = {
        {"flag = 1\nnumber 6\n", "loadsetup: error on line 2\nloadsetup: error on line 2\n"},  // 6 is no key either
        {"flag = 1\nnumber\n", "loadsetup: error on line 2\n"},
        {"flag = 1\n\nnumber = " + digits + "\n", "loadsetup: error on line 3\n"},
        {"flag = 1\nnumber = 2147483648\nnumber = -2147483649\n",
         "loadsetup: error on line 2\nloadsetup: error on line 3\n"},
        {"flag = 1\nkey = 100000000\nkey = 0x100000039\n", "loadsetup: error on line 2\nloadsetup: error on line 3\n"},
        {"flag = 1\nfixed = 32768\nfixed = -32768.5\n", "loadsetup: error on line 2\nloadsetup: error on line 3\n"},
        {"flag = 1\nreal = 1" + digits + "\nfixed = -1" + digits + "\n",
         "loadsetup: error on line 2\nloadsetup: error on line 3\n"},
    };
    // The limits are met from just outside: 2147483648 is one past 32 bits, and 32768 in fixed
    // point is 32768 * 65536, the same number. 0x100000039 would become the plausible key 0x39 if
    // its upper bits were dropped.
    for (const auto& [text, logged] : cases) {
        read(text);
        EXPECT_EQ(log.take(), logged) << text.substr(0, 40);
        EXPECT_EQ(std::tuple(flag, number, key, real, fixed), std::tuple(1, 5, 0x1D, 0.0, 0)) << text.substr(0, 40);
        // Cleared so that the next text has to set the flag by itself.
        flag = 0;
    }
    // The whole of 32 bits, which fit: too low for the table.
    read("number = -2147483648\nkey = FFFFFFFF\nkey = 0xFFFFFFFF\nfixed = -32768\n");
    // Being outside a setting's own range is not logged as an error of this kind. -32768 in fixed
    // point is exactly the lowest 32-bit value.
    EXPECT_EQ(log.take(), "");
}

TEST_F(SettingsFile, StrayTokensAreReportedByLineAndPassedOver) {
    read("; comment\njunk 5\nflag = 1\n");
    EXPECT_EQ(log.take(), "loadsetup: error on line 2\nloadsetup: error on line 2\n");
    EXPECT_EQ(flag, 1);
}

// Stray words and values that cannot be read share one limit: the first eight are listed as ever, and then counted.
TEST_F(SettingsFile, AfterTheFirstFewErrorsOnlyTheirNumberIsLogged) {
    // Five stray words and 4 bad values make 9 errors, so 1 is left after the eight listed; with
    // 15 bad values there are 20, so 12 are left.
    const struct {
        int bad_values;
        const char* summary;
    } cases[] = {{4, "loadsetup: 1 more error not listed\n"}, {15, "loadsetup: 12 more errors not listed\n"}};
    for (const auto& [bad_values, summary] : cases) {
        std::string text = "junk\njunk\njunk\njunk\njunk\n";
        for (int value = 0; value < bad_values; ++value) text += "number = x\n";
        // The flag comes last, to show that reading goes on after errors are no longer listed.
        read(text + "flag = 1\n");
        std::string expected;
        for (int line = 1; line <= 5; ++line) expected += "loadsetup: error on line " + std::to_string(line) + "\n";
        for (int line = 6; line <= 8; ++line)
            expected += "Error on line test.ini:" + std::to_string(line) + ": expecting int, got \"x\"\n";
        EXPECT_EQ(log.take(), expected + summary) << bad_values;
        EXPECT_EQ(std::tuple(flag, number), std::tuple(1, 5)) << bad_values;
        flag = 0;
    }
}

TEST_F(SettingsFile, OneFarLargerThanAnySettingsIsRefusedWithOneMessage) {
    // Good settings stand at the front, so a file that was read in part would change the
    // variables.
    put_file("test.ini", "flag = 1\nnumber = 6\n");
    // The second is as large as a 32-bit length could tell: a few bytes more than 4 GiB.
    for (const uintmax_t size : {uintmax_t{kLargestSettingsFile} + 1, (uintmax_t{1} << 32) + 10}) {
        // Growing the file fills it with zeros after the text. The second size, cut to 32 bits,
        // would be 10 and look harmless.
        std::filesystem::resize_file("test.ini", size);
        EXPECT_TRUE(read_settings_file("test.ini", table));
        EXPECT_EQ(log.take(), "loadsetup: test.ini is far too large for a settings file; using the defaults\n");
        EXPECT_EQ(std::tuple(flag, number), std::tuple(0, 5)) << size;
    }

    // Exactly the limit is still accepted, and the zeros after the text do not spoil the settings.
    std::filesystem::resize_file("test.ini", kLargestSettingsFile);
    EXPECT_TRUE(read_settings_file("test.ini", table));
    EXPECT_EQ(std::tuple(flag, number), std::tuple(1, 6));
}

TEST_F(SettingsFile, AFailedWriteKeepsTheOldFile) {
    put_file("test.ini", "flag = 1\n");
    {
        // Twenty bytes have room for the first heading and the flag's line, 17 bytes, but not for
        // the rest. Writing straight over the old file would therefore damage it.
        const FullDisk disk(20);
        EXPECT_FALSE(write_settings_file("test.ini", table));
    }
    EXPECT_EQ(file_text("test.ini"), "flag = 1\n");
}

}  // namespace
