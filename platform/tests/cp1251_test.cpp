// Code page 1251 at the file and library boundaries.

#include "cp1251.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion between UTF-8 and code page 1251 in both directions, and the flag that
// tells whether every character had a code. The flag starts at the opposite of the expected value,
// so a converter that never sets it fails.
TEST(Cp1251, KnownCharacters) {
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"ABC 09", "ABC 09"}, {"А", "\xC0"},      {"я", "\xFF"},
        {"Ё", "\xA8"},        {"ё", "\xB8"},      {"№", "\xB9"},
        {"—", "\x97"},        {"«»", "\xAB\xBB"}, {"Шаг", "\xD8\xE0\xE3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        bool ok = false;
        EXPECT_EQ(platform::utf8ToCp1251(c.utf8, &ok), c.bytes);
        EXPECT_TRUE(ok);
        EXPECT_EQ(platform::cp1251ToUtf8(c.bytes), c.utf8);
    }
}

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
    std::string all;
    // The counter is an int, since an unsigned char would never reach 256.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    bool ok = false;
    EXPECT_EQ(platform::utf8ToCp1251(platform::cp1251ToUtf8(all), &ok), all);
    EXPECT_TRUE(ok);
}

TEST(Cp1251, UnencodableTextBecomesQuestionMarks) {
    bool ok = true;
    // The literal is split because a hex escape swallows every hex digit after it, here the b.
    EXPECT_EQ(platform::utf8ToCp1251("a\xE2\x82\xBD"
                                     "b",
                                     &ok),
              "a?b");  // rouble sign
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(platform::utf8ToCp1251("x\xC3", &ok), "x?");  // cut-off sequence
    EXPECT_FALSE(ok);
}

TEST(Cp1251, LengthCountsCharacters) {
    // These five characters take eight bytes in UTF-8.
    EXPECT_EQ(platform::utf8Length("Шаг 1"), 5u);
    EXPECT_EQ(platform::utf8Length(""), 0u);
}

}  // namespace
