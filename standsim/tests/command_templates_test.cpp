// The editor's instruction templates, built from the stand's own instruction table.

#include "command_templates.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace standsim {
namespace {

// Each expected template must occur exactly once, so a duplicate fails as well as a missing one.
// The match is on the whole string: "sbb m " keeps its trailing blank, and the last check makes
// sure that no form without it is in the list.
TEST(CommandTemplatesTest, OneSortedTemplatePerInstructionWithItsPlaceholdersFilled) {
    const std::vector<std::string> items = commandTemplates(LoadComTable(MCommand()));
    EXPECT_EQ(items.size(), 244u);
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
    for (const char* expected : {"aci 00", "call prog", "cnz prog", "jnz label", "jmp label",
                                 "lda 0800", "shld 0800", "lxi sp, 0000", "lxi h, 0000", "mov a, b",
                                 "mvi m, 00", "in 00", "push psw", "rst0", "xchg", "sbb m "})
        EXPECT_EQ(std::count(items.begin(), items.end(), expected), 1) << '"' << expected << '"';
    EXPECT_EQ(std::count(items.begin(), items.end(), "sbb m"), 0);
}

}  // namespace
}  // namespace standsim
