// With a program that offers its message hook, an undefined opcode shows its box through it:
// the text, the caption and an OK button, once per execution, and nothing on standard error.
// This test program exports trainset_show_message as the suite's programs with windows do.

#include "message_hook.h"
#include "message_service.h"
#include "orbel_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Shown {
    std::string text, caption;
    int icon, buttons;
    bool operator==(const Shown&) const = default;
};
std::vector<Shown> shown;

}  // namespace

extern "C" int trainset_show_message(const char* text, const char* caption, int icon, int buttons) {
    shown.push_back({text, caption, icon, buttons});
    return static_cast<int>(platform::MessageAnswer::Ok);
}

namespace {

TEST(UndefinedOpcodeMessage, GoesThroughTheProgramsHook) {
    const orbel::OrbelLibrary& lib = orbel::OrbelLibrary::shared();
    ASSERT_TRUE(lib.complete()) << lib.error();
    orbel::Machine m;
    m.load(0x0000, {0xCB});  // undefined
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.step(lib), 0);
    EXPECT_EQ(m.step(lib), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const Shown box{"Неверный код команды", "ОШИБКА", static_cast<int>(platform::MessageIcon::None),
                    static_cast<int>(platform::MessageButtons::Ok)};
    EXPECT_EQ(shown, (std::vector<Shown>{box, box}));
    EXPECT_EQ(m.state.pc, 0x0000);
}

}  // namespace
