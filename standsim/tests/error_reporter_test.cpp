// The error pane's lines: the fifteen texts, the three number forms, the type-6 separator, and
// what reporting does to a run.

#include "error_reporter.h"

#include "model_state.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

using testing::Lines;
using testing::RecordingHost;

// The number n is read in three ways. Types 1 to 6 take a line counted from 0 and show it from 1,
// so 0Bh gives 12; types 7 and 8 take an offset in RAM and add 0800h, so 23Fh gives 0A3F; types 9
// to 15 take an address and show it unchanged in four digits.
TEST(ErrorLine, EveryTypeWithItsNumberForm) {
    struct Case {
        unsigned type;
        int n;
        const char* line;
    };
    const Case cases[] = {
        {1, 0x0, R"(Ошибка в строке 1: "Мнемокод написан неправильно.")"},
        {2, 0xB, R"(Ошибка в строке 12: "Некорректный операнд.")"},
        {3, 0xB, R"(Ошибка в строке 12: "Лишний операнд.")"},
        {4, 0x63, R"(Ошибка в строке 100: "Отсутствует операнд.")"},
        {5, 0x1, R"(Ошибка в строке 2: "Отсутствуют операнды.")"},
        {6, 0x0, R"(Ошибка в строке 1  "Команда ссылается на несуществующую метку.")"},
        {6, 0x4, R"(Ошибка в строке 5  "Команда ссылается на несуществующую метку.")"},
        {7, 0x0, R"(Ошибка по адресу 0800: "Команда с таким машинным кодом отсутствует.")"},
        {7, 0x23F, R"(Ошибка по адресу 0A3F: "Команда с таким машинным кодом отсутствует.")"},
        {7, 0x3B0, R"(Ошибка по адресу 0BB0: "Команда с таким машинным кодом отсутствует.")"},
        {8, 0x0, R"(Ошибка по адресу 0800: "Неверно заданно новое значение.")"},
        {9, 0x0,
         R"(Ошибка при выполнении программы по адресу 0000: "Обращение за область ОЗУ при выполнении команды.")"},
        {10, 0xBAF, R"(Ошибка при выполнении программы по адресу 0BAF: "Не полный код команды.")"},
        {11, 0xBB0,
         R"(Ошибка при выполнении программы по адресу 0BB0: "Переход в область стека.")"},
        {12, 0xFFFF,
         R"(Ошибка при выполнении программы по адресу FFFF: "Невозможно изменить значение указателя стека.")"},
        {13, 0x800, R"(Ошибка при выполнении программы по адресу 0800: "Нет данных в стеке.")"},
        {14, 0xABC,
         R"(Ошибка при выполнении программы по адресу 0ABC: "Невозможно изменить значение счетчика команд.")"},
        {15, 0x801, R"(Ошибка при выполнении программы по адресу 0801: "Переполнение стека.")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The expected text is wrapped in an optional, so a missing line fails the comparison
        // instead of being dereferenced.
        EXPECT_EQ(errorLine(c.type, c.n), std::optional<std::string>(c.line));
    }
}

// A type outside 1 to 15 is answered with no line at all, which callers can tell from an empty
// one.
TEST(ErrorLine, NoLineForTypeZeroAndAboveFifteen) {
    EXPECT_EQ(errorLine(0, 5), std::nullopt);
    EXPECT_EQ(errorLine(16, 5), std::nullopt);
    EXPECT_EQ(errorText(16), "");
}

// Both calls in step mode give just their lines, without StopRun, and leave StepMode set. The
// result is true in either mode, so it tells that something was reported and not that a run was
// stopped.
TEST(ErrorMes, AppendsLinesInOrderAndStopsOnlyAFreeRun) {
    ModelState state;
    RecordingHost host{state};
    state.StepMode = true;  // a step run ends in the interpreter's epilogue, not here
    EXPECT_TRUE(ErrorMes(state, host, ErrJumpToStack, 0x0BB0));
    EXPECT_TRUE(ErrorMes(state, host, ErrStackEmpty, 0x0800));
    EXPECT_EQ(host.take(), (Lines{"Error " + *errorLine(ErrJumpToStack, 0x0BB0),
                                  "Error " + *errorLine(ErrStackEmpty, 0x0800)}));
    EXPECT_TRUE(state.StepMode);

    // A free run is StepMode clear with Running set. Here the line is written first and StopRun
    // follows, and Running is cleared.
    state.StepMode = false;
    state.Running = true;
    EXPECT_TRUE(ErrorMes(state, host, ErrOutOfRam, 0x0801));
    EXPECT_EQ(host.take(), (Lines{"Error " + *errorLine(ErrOutOfRam, 0x0801), "StopRun"}));
    EXPECT_FALSE(state.Running);
}

// Type 0 means no error: the result is false and a run goes on. Type 16 has no text but still
// counts as an error, so it returns true and stops the run.
TEST(ErrorMes, TypeZeroDoesNothingAndAboveFifteenShowsThePaneWithoutALine) {
    ModelState state;
    RecordingHost host{state};
    state.Running = true;
    EXPECT_FALSE(ErrorMes(state, host, 0, 3));
    EXPECT_TRUE(host.take().empty());
    EXPECT_TRUE(state.Running);

    EXPECT_TRUE(ErrorMes(state, host, 16, 3));
    EXPECT_EQ(host.take(), (Lines{"Error (no line)", "StopRun"}));
    EXPECT_FALSE(state.Running);
}

TEST(GotoLine, LineStartsCountedAsTheEditorCounts) {
    struct Case {
        const char* text;
        int line;
        // Empty when the text has no such line, which differs from position 0, the start of the
        // first line.
        std::optional<int> position;
    };
    const Case cases[] = {
        {"", 0, std::nullopt},  // an empty text has no line
        {"mvi a, 3e", 0, 0},
        {"mvi a, 3e\nhlt", 1, 10},
        {"mvi a, 3e\nhlt\n", 2, std::nullopt},  // a final break starts no line
        {"\n\n", 1, 1},                         // empty lines count
        {"метка: nop\nhlt", 1, 11},             // characters, not bytes
        {"\xF0\x9F\x98\x80\nx", 1, 3},          // a character outside the BMP is two units
        {"a\nb", 5, std::nullopt},
        {"a\nb", -1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GotoLine(c.text, c.line), c.position);
    }
}

}  // namespace
}  // namespace standsim
