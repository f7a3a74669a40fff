/*
 * Exercises the lookup of resources by name across loose files, zip archives and group files, and
 * the handles that read them. initgroupfile registers either kind of package and addsearchpath
 * adds folders; kopen4load or read_resource then picks a source by the search mode, and klistpath
 * merges the sources into one listing. Registrations, handles and pathsearchmode are global, so
 * the fixture undoes them after each test. Relative names are resolved in the scratch folder.
 * Damaged groups are refused but remembered, so that a missing file can be put down to them.
 */
#include "engine/resource/resource_file.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/resource/group_file.h"
#include "engine/resource/listing.h"
#include "engine/resource/search_path.h"
#include "engine/resource/zip.h"
#include "tests/support/captured_log.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"
#include "tools/sampledata/kit/group_writer.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Writes a group file of named texts and registers it.
int add_group(const std::string& path, const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<sampledata::NamedFile> files;
    for (const auto& [name, text] : texts) files.push_back({name, Bytes(text.begin(), text.end())});
    put_file(path, sampledata::group_file(files));
    // For a group the result is the descriptor that uninitsinglegroupfile takes, or -1 when it was
    // refused.
    return initgroupfile(path);
}

std::string text_found(std::string_view name, int searchmode = kSearchEverywhere) {
    // An empty file gives "", which differs from the "(none)" of one that is not found or cannot
    // be read.
    const std::optional<Bytes> bytes = read_resource(name, searchmode);
    return bytes ? std::string(text_of(*bytes)) : "(none)";
}

std::vector<std::pair<std::string, int32_t>> listed(std::string_view path, std::string_view mask, int32_t kinds) {
    std::vector<std::pair<std::string, int32_t>> names;
    // The source is a number: 1 for the current folder, 2 for the folder added in the listing
    // test, and constants for archive and group.
    for (const pathlistentry& entry : klistpath(path, mask, kinds)) names.emplace_back(entry.name, entry.source);
    return names;
}

class Resources : public testing::Test {
protected:
    // Closes what the test opened and registered. Nothing empties the search path, but its folders lie in this
    // test's scratch folder, which the next test does not see.
    ~Resources() override {
        // Closing a handle that is not open does nothing, so the loop can run over the whole
        // range.
        for (kfilehandle handle = 0; handle < kMaxOpenResources; ++handle) kclose(handle);
        uninitgroupfile();
        kzuninit();
        // Some tests set this to 1, which would let absolute names through in the next one.
        pathsearchmode = 0;
    }

    ScratchFolder scratch;
    CapturedLog log;
};

TEST_F(Resources, TheSearchModeChoosesBetweenFolderArchiveAndGroup) {
    // The name occurs twice in this group, and the later entry wins whatever its case.
    add_group("first.dat", {{"e1.map", "hidden"}, {"E1.MAP", "first group"}, {"twelve_chars", "first"}});
    add_group("second.dat", {{"e1.map", "second group"}, {"twelve_chars", "second"}});
    // The archive is made while the file still says "archive"; the loose copy is overwritten
    // afterwards.
    output_of("printf archive > e1.map; zip -q a.zip e1.map; printf loose > e1.map");
    ASSERT_EQ(initgroupfile("a.zip"), 0);

    EXPECT_EQ(text_found("e1.map", kSearchEverywhere), "loose");
    // Loose names must match in case here, packed ones need not, so this spelling skips the loose
    // file.
    EXPECT_EQ(text_found("E1.map", kSearchEverywhere), "archive");
    EXPECT_EQ(text_found("/e1.map", kSearchPacked), "archive");
    EXPECT_EQ(text_found("e1.map", kSearchFirstGroup), "first group");
    // A bit above the low byte of the mode changes nothing.
    EXPECT_EQ(text_found("e1.map", 0x100 + kSearchFirstGroup), "first group");
    // Leading slashes are dropped, and the group registered last is searched first.
    EXPECT_EQ(text_found("//TWELVE_CHARS"), "second");
    // Twelve characters is the longest name a group can hold, and a longer one must not match by
    // its first twelve.
    EXPECT_EQ(text_found("twelve_chars2"), "(none)");
    EXPECT_THAT(listed("", "*.map", kListFiles), ElementsAre(Pair("e1.map", kSourceCurrentFolder)));
}

TEST_F(Resources, LooseNamesStayInsideTheSearchPathUnlessTakenAsPaths) {
    put_file("old/a", "old");
    put_file("old/b", "old");
    put_file("new/a", "new");
    EXPECT_EQ(addsearchpath("missing"), -2);
    // A file is refused with -1, a missing path with -2.
    EXPECT_EQ(addsearchpath("old/a"), -1);
    addsearchpath("old");
    addsearchpath("new/");
    EXPECT_EQ(log.take(), "Added old/ to search path.\nAdded new/ to search path.\n");

    // The folder added last comes first.
    EXPECT_EQ(text_found("a"), "new");
    // The ".." parts cannot climb out of the search folders; what is left is "b", which only old
    // holds.
    EXPECT_EQ(text_found("/../x/../b"), "old");
    EXPECT_EQ(text_found("old"), "(none)");  // found, but a folder cannot be read
    const std::string absolute = scratch.path() / "old/a";
    // An absolute name is looked up below the search folders, where it does not exist, until
    // pathsearchmode is 1.
    EXPECT_EQ(text_found(absolute), "(none)");
    pathsearchmode = 1;
    EXPECT_EQ(text_found(absolute), "old");

    // Writing goes to the file found on the search path, not to a new one in the current folder.
    FILE* stream = fopenfrompath("b", "w");
    ASSERT_NE(stream, nullptr);
    std::fputs("x", stream);
    std::fclose(stream);
    EXPECT_EQ(file_text("old/b"), "x");
}

TEST_F(Resources, AGroupEntryNeverGivesItsNeighboursBytes) {
    add_group("stuff.dat", {{"before", "<<<"}, {"entry", "abcde"}, {"after", ">>>"}});
    const kfilehandle handle = kopen4load("entry");
    const struct {
        int offset, whence, position;
        std::string rest;
    } cases[] = {{3, SEEK_SET, 3, "de"},
                 {-4, SEEK_CUR, 1, "bcde"},
                 {2, SEEK_END, 7, ""},
                 {-2, SEEK_SET, -2, ""},
                 {9, 3, -2, ""}};
    // The rows share one handle, so their order matters: reading "de" leaves the position at 5,
    // from which -4 leads to 1. Positions outside the five bytes are accepted but give no data,
    // and an unknown whence leaves the position at -2.
    for (const auto& [offset, whence, position, rest] : cases) {
        EXPECT_EQ(klseek(handle, offset, whence), position);
        std::string text(20, ' ');
        text.resize(kread(handle, text.data(), 20));
        EXPECT_EQ(text, rest);
    }
    EXPECT_EQ(kread(handle, nullptr, -1), -1);
}

TEST_F(Resources, HandlesCountDownAndRunOut) {
    put_file("a", "x");
    // Slots are handed out from the top, 63 down to 0, which uses up the 64 there are.
    for (kfilehandle expected = 63; expected >= 0; --expected) ASSERT_EQ(kopen4load("a"), expected);
    const auto open_one_more = [] {
        // The report may go to stdout, while the death test reads only stderr.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        kopen4load("a");
    };
    EXPECT_EXIT(open_one_more(), testing::ExitedWithCode(1), "TOO MANY FILES OPEN");

    kclose(40);
    char byte = 0;
    // One below the range, one just closed and one above it; closing them must do no harm either.
    for (const kfilehandle bad : {-1, 40, 64}) {
        EXPECT_THAT((std::array{kread(bad, &byte, 1), klseek(bad, 0, SEEK_SET), ktell(bad), kfilelength(bad)}),
                    testing::Each(-1));
        kclose(bad);
    }
    // The only free slot is used again.
    EXPECT_EQ(kopen4load("a"), 40);
}

TEST_F(Resources, FourGroupsFitAndClosingOneSparesTheOthers) {
    std::vector<int> descriptors;
    for (const std::string name : {"a", "b", "c", "d", "e"})
        descriptors.push_back(add_group(name + ".dat", {{name, name}}));
    // The fifth group is refused.
    EXPECT_EQ(descriptors.back(), -1);
    const kfilehandle lost = kopen4load("a");
    const kfilehandle spared = kopen4load("b");

    uninitsinglegroupfile(descriptors.front());
    char byte = 0;
    // The handle into the closed group is still accepted, but gives no bytes and has no length.
    EXPECT_EQ(kread(lost, &byte, 1), 0);
    EXPECT_EQ(kfilelength(lost), -1);
    EXPECT_EQ(kgetc(spared), 'b');
    // With "a" gone, "b" has become the first group.
    EXPECT_EQ(text_found("b", kSearchFirstGroup), "b");

    uninitgroupfile();
    EXPECT_EQ(ktell(spared), -1);
    EXPECT_EQ(text_found("d"), "(none)");
}

TEST_F(Resources, ADamagedGroupIsReportedAndAForeignFileIsNot) {
    // The count follows the 12-byte signature. Entries start at 16 with a 12-byte name, so the
    // first size is at 28.
    constexpr size_t kCount = 12, kFirstSize = 28;
    // What a refused file may still hold: nothing, when it is no group file; the names in its directory; or, when
    // that too is lost, anything.
    enum class Holds { Nothing, Listed, Anything };
    // The intact group has two entries and two bytes of data. A first size of 2 makes 2 + 1 = 3
    // bytes, one too many. The count 0x10000001 times 16 bytes is 2^32 + 16, which would look like
    // a single entry if it wrapped in 32 bits.
    const struct {
        size_t offset;
        int32_t value;
        Holds holds;
        size_t cut = 0;  // bytes taken off the end
    } cases[] = {{kCount, -1, Holds::Anything},          {kCount, 3, Holds::Anything},
                 {kCount, 0x10000001, Holds::Anything},  {kFirstSize, -1, Holds::Listed},
                 {kFirstSize, INT32_MAX, Holds::Listed}, {kFirstSize, 2, Holds::Listed},
                 {kFirstSize, 1, Holds::Listed, 1},      {0, 0, Holds::Nothing}};
    for (const auto [offset, value, holds, cut] : cases) {
        Bytes group = sampledata::group_file({{"a", {1}}, {"b.map", {2}}});
        store_unaligned(&group[offset], value);
        group.resize(group.size() - cut);
        put_file("bad.dat", group);
        EXPECT_EQ(initgroupfile("bad.dat"), -1) << value;
        EXPECT_EQ(log.take(), holds != Holds::Nothing ? "Group file bad.dat is damaged\n" : "") << value;
        EXPECT_TRUE(group_files().empty()) << value;
        // The directory's names are compared without regard to case.
        EXPECT_EQ(damaged_group_may_hold("B.MAP"), holds != Holds::Nothing) << value;
        EXPECT_EQ(damaged_group_may_hold("c.map"), holds == Holds::Anything) << value;
        EXPECT_FALSE(damaged_group_may_hold("much_too_long.map")) << value;  // longer than a name in a directory
        // Also forgets the damaged group, as the next check shows.
        uninitgroupfile();
        EXPECT_FALSE(damaged_group_may_hold("b.map")) << value;
    }
}

// A group of sounds whose directory was lost, beside the group that holds the maps, held none of them.
TEST_F(Resources, ALostDirectoryMayHoldOnlyAKindOfFileThatNoOtherGroupHolds) {
    // A lost directory could have held a map unless another group has files ending in ".map"; a
    // ".voc" beside it does not settle that. In the last row the directory is intact and lists
    // b.map, so the other group makes no difference.
    const struct {
        bool directory_lost;  // else only the last entry's data is cut short
        std::vector<std::pair<std::string, std::string>> beside;
        bool may_hold_map;
    } cases[] = {{true, {}, true},
                 {true, {{"a.voc", ""}}, true},
                 {true, {{"E1.MAP", ""}}, false},
                 {false, {{"E1.MAP", ""}}, true}};
    for (const auto& [directory_lost, beside, may_hold_map] : cases) {
        if (!beside.empty()) add_group("good.dat", beside);
        Bytes group = sampledata::group_file({{"blip.voc", {1}}, {"b.map", {2}}});
        // The count comes right after the signature; -1 makes the directory unreadable. The other
        // branch takes away the one byte of b.map, the last entry.
        if (directory_lost)
            store_unaligned(&group[kGroupSignature.size()], -1);
        else
            group.pop_back();
        put_file("bad.dat", group);
        ASSERT_EQ(initgroupfile("bad.dat"), -1);
        EXPECT_EQ(log.take(), "Group file bad.dat is damaged\n");
        EXPECT_EQ(damaged_group_may_hold("b.map"), may_hold_map) << directory_lost << beside.size();
        uninitgroupfile();
    }
}

TEST_F(Resources, AListingMergesEverySourceAndNamesEachFileOnce) {
    // The m option moves the files into the archive, so none of them remains loose.
    output_of("mkdir -p maps/old; touch c.map maps/e.map maps/old/f.map; zip -qrm a.zip c.map maps");
    initgroupfile("a.zip");
    add_group("stuff.dat", {{"A.MAP", ""}, {"C.MAP", ""}, {"d.map", ""}, {"other.art", ""}});
    // Capitals sort first among loose files, which must not keep "A.MAP" from meeting "a.map".
    for (const char* name : {"a.map", "Z.map", "extra/a.map", "extra/b.map", "extra/maps/g.map"}) put_file(name, "");
    // The folder has to exist by now, or it would be refused.
    addsearchpath("extra");

    // Loose files come before the archive, and the archive before the group: "C.MAP" gives way to
    // the archive's "c.map". The order is left open because "Z.map" may sort on either side of
    // "a.map".
    EXPECT_THAT(listed("/", "*.map", kListFiles),
                testing::UnorderedElementsAre(Pair("Z.map", 1), Pair("a.map", 1), Pair("b.map", 2),
                                              Pair("c.map", kSourceArchive), Pair("d.map", kSourceGroup)));
    // Without the loose files the group's own spelling "A.MAP" comes to light.
    EXPECT_THAT(listed("", "*.map", kListFiles | kListPackedOnly),
                ElementsAre(Pair("A.MAP", kSourceGroup), Pair("c.map", kSourceArchive), Pair("d.map", kSourceGroup)));
    // The subfolder is merged from the archive and the added folder, and the "./" and the closing
    // slash do not matter.
    EXPECT_THAT(listed("./maps/", "*.map", kListFiles), ElementsAre(Pair("e.map", kSourceArchive), Pair("g.map", 2)));
    EXPECT_THAT(listed("maps", "*", kListFolders), ElementsAre(Pair("..", 1), Pair("old", kSourceArchive)));
    pathsearchmode = 1;
    // An absolute path now lists just that folder, as source 1, with no packed files mixed in.
    EXPECT_THAT(listed((scratch.path() / "extra").string(), "*", kListFiles),
                ElementsAre(Pair("a.map", 1), Pair("b.map", 1)));
}

}  // namespace
