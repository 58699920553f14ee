// The options dialog's rules: RST targets shown and stepped, the initial address's limits, the
// port table.

#include "options_rules.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

TEST(OptionsRules, RstTargetsCycleThroughTheProgramAreaAndReturn) {
    EXPECT_EQ(rstTargetText(0x0BB0), "RET");
    EXPECT_EQ(rstTargetText(0x0BB1), "RET");  // 0BB0h and above return at once
    EXPECT_EQ(rstTargetText(0x0BAF), "0BAF");
    EXPECT_EQ(rstTargetText(0x0800), "0800");

    struct Step {
        std::uint16_t from, up, down;
    };
    const Step steps[] = {
        {0x0BB0, 0x0800, 0x0BAF},  // "RET": up wraps to the first address
        {0x0800, 0x0801, 0x0BB0},  // down from the first address gives "RET"
        {0x0BAF, 0x0BB0, 0x0BAE},
        {0x0A00, 0x0A01, 0x09FF},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(rstTargetText(s.from));
        EXPECT_EQ(rstSpinUp(s.from), s.up);
        EXPECT_EQ(rstSpinDown(s.from), s.down);
    }
    // Up through every target comes back where it started: 945 positions.
    std::uint16_t target = 0x0BB0;
    int count = 0;
    do {
        target = rstSpinUp(target);
        ++count;
    } while (target != 0x0BB0 && count < 2000);
    EXPECT_EQ(count, 945);
}

TEST(OptionsRules, TheInitialAddressStaysBelowTheStackPointer) {
    EXPECT_TRUE(initAddAccepted(0x0BAF, 0x0BB0));
    EXPECT_FALSE(initAddAccepted(0x0BB0, 0x0BB0));
    EXPECT_FALSE(initAddAccepted(0x07FF, 0x0BB0));
    EXPECT_TRUE(initAddAccepted(0x0800, 0x0801));
    EXPECT_FALSE(initAddAccepted(0x0900, 0x0900));

    EXPECT_EQ(initAddSpin(0x0BAE, 0x0BB0, true), 0x0BAF);
    EXPECT_EQ(initAddSpin(0x0BAF, 0x0BB0, true), std::nullopt);  // would reach SP
    EXPECT_EQ(initAddSpin(0x0950, 0x0900, true), std::nullopt);  // already above a lowered SP
    EXPECT_EQ(initAddSpin(0x0801, 0x0BB0, false), 0x0800);
    EXPECT_EQ(initAddSpin(0x0800, 0x0BB0, false), std::nullopt);

    EXPECT_TRUE(rstTargetAccepted(0x0800));
    EXPECT_TRUE(rstTargetAccepted(0x0BB0));
    EXPECT_FALSE(rstTargetAccepted(0x0BB1));
    EXPECT_FALSE(rstTargetAccepted(0x07FF));
}

TEST(OptionsRules, PortTableNamesBothStands) {
    const PortTable expected = {
        {{"                        Порты / Регистры", " Новый", "Старый"},
         {"Порт вывода динамика", "   04h", "   80h"},
         {"Порт ввода с переключателей", "   05h", "   20h"},
         {"Порт вывода на световые индикаторы", "   05h", "   30h"},
         {"Регистр чтения клавиатуры", "   06h", "   18h"},
         {"Регистр сегментов индикаторов", "   06h", "   38h"},
         {"Регистр сканирования клавиатуры и индикаторов", "   07h", "   28h"}}};
    EXPECT_EQ(portTable(), expected);
}

}  // namespace
}  // namespace standsim
