// The recent-file list: moving a path to the top, dropping the oldest of ten, the item count and
// the captions.

#include "recent_files.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

// The index is not checked, so pass at most ten paths. Slots not given stay as a fresh RecentList
// has them, and comparing two lists compares those slots too.
RecentList listOf(std::initializer_list<const char*> paths) {
    RecentList list;
    int i = 0;
    for (const char* p : paths) list[i++] = p;
    return list;
}

TEST(RecentFiles, ANewPathGoesOnTopAndAddsAnItem) {
    RecentList list = listOf({"/a", "/b"});
    int len = 2;
    DynamicMenu(list, len, "/c", true);
    EXPECT_EQ(list, listOf({"/c", "/a", "/b"}));
    EXPECT_EQ(len, 3);
}

// Only the entries above the old position shift down: /c leaves slot 2, /a and /b move to 1 and 2,
// and /d stays in slot 3. Repeating the path already on top changes nothing.
TEST(RecentFiles, AListedPathMovesToTheTopWithoutAnotherItem) {
    RecentList list = listOf({"/a", "/b", "/c", "/d"});
    int len = 4;
    DynamicMenu(list, len, "/c", true);
    EXPECT_EQ(list, listOf({"/c", "/a", "/b", "/d"}));
    EXPECT_EQ(len, 4);
    DynamicMenu(list, len, "/c", true);
    EXPECT_EQ(list, listOf({"/c", "/a", "/b", "/d"}));
    // Paths compare exactly: another case is another file.
    DynamicMenu(list, len, "/C", true);
    EXPECT_EQ(list, listOf({"/C", "/c", "/a", "/b", "/d"}));
    EXPECT_EQ(len, 5);
}

// The paths are /f0 to /f10, so slot i ends up holding /f(10 - i) and /f0 falls off the end, while
// the count stays at 10.
TEST(RecentFiles, TheEleventhPathDropsTheOldest) {
    RecentList list;
    int len = 0;
    for (int i = 0; i < 11; ++i) DynamicMenu(list, len, "/f" + std::to_string(i), true);
    EXPECT_EQ(len, 10);
    EXPECT_EQ(list[0], "/f10");
    EXPECT_EQ(list[9], "/f1");
}

// With add false the path is ignored and the list is left alone; each call only raises the count.
// Nine more calls after the first three would make 12, but the count stops at 10.
TEST(RecentFiles, WithoutAddOnlyAnItemIsAttached) {
    RecentList list = listOf({"/a", "/b", "/c"});
    int len = 0;
    for (int i = 0; i < 3; ++i) DynamicMenu(list, len, "", false);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(list, listOf({"/a", "/b", "/c"}));
    for (int i = 0; i < 9; ++i) DynamicMenu(list, len, "", false);
    EXPECT_EQ(len, 10);
}

TEST(RecentFiles, CaptionsNumberTheItemsAndDoubleEveryAmpersand) {
    EXPECT_EQ(recentCaption(0, "/home/u/prog.asm"), "&0 /home/u/prog.asm");
    EXPECT_EQ(recentCaption(9, "/R&D/a&&b.cod"), "&9 /R&&D/a&&&&b.cod");
    // The second argument limits the result to the first two slots, so /c gets no caption.
    EXPECT_EQ(recentCaptions(listOf({"/a", "/b", "/c"}), 2),
              (std::vector<std::string>{"&0 /a", "&1 /b"}));
}

}  // namespace
}  // namespace standsim
