// Where the error pane's lines point: the lines the error reporter writes, and lines that point
// nowhere.

#include "error_reporter.h"
#include "error_target.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

using Kind = ErrorTarget::Kind;

TEST(ErrorTargetTest, ReportedLinesPointAtTheirLineOrAddress) {
    struct Case {
        unsigned type;
        int n;
        ErrorTarget target;
    };
    for (const Case& c : {
             Case{ErrExtraOperand, 11, {Kind::Line, 12}}, Case{ErrBadMnemonic, 0, {Kind::Line, 1}},
             Case{ErrNoOpcode, 0x23F, {Kind::Address, 0x0A3F}},
             Case{ErrNoOpcode, 944, {Kind::Address, 0x0BB0}},
             Case{ErrJumpToStack, 0x0800, {Kind::Address, 0x0800}},
             Case{ErrNoLabel, 4, {}},        // no colon
             Case{ErrOutOfRam, 0x0000, {}},  // an address outside RAM
         }) {
        const std::string line = *errorLine(c.type, c.n);
        EXPECT_EQ(errorTarget(line), c.target) << line;
    }
}

TEST(ErrorTargetTest, OtherLinesPointNowhere) {
    for (const char* line : {"", "12", "x:", "Строка A0: нет", "Ошибка по адресу 0C00: ...",
                             "Ошибка 1F: ...", "Ошибка: без номера", "1234567: слишком длинный"})
        EXPECT_EQ(errorTarget(line), ErrorTarget{}) << line;
    EXPECT_EQ(errorTarget("7: x"), (ErrorTarget{Kind::Line, 7}));
    EXPECT_EQ(errorTarget("7:"), ErrorTarget{});  // too short to be followed
}

}  // namespace
}  // namespace standsim
