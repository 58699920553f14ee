// The INI file of the settings: parsing, values kept exactly, integer reading, the file's path.

#include "ini_file.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::IniFile;
using platform::parseInteger;

TEST(IniFile, ValuesAreKeptExactlyAsStrings) {
    IniFile ini;
    // Spaces at both ends, a semicolon, an equals sign and brackets all mean something elsewhere
    // in the format; inside a value they must come back untrimmed and uncut.
    const std::string awkward = "  /home/u/my prog;1=2 [x] ";
    EXPECT_TRUE(ini.writeString("Strings", "DynMenu0", awkward));
    EXPECT_TRUE(ini.writeString("Strings", "DynMenu1", ""));
    ini.writeInteger("Integer", "InitAdd", 2048);
    ini.writeBool("Boolean", "Decoding", false);
    const IniFile back = IniFile::parse(ini.text());
    EXPECT_EQ(back.value("Strings", "DynMenu0"), awkward);
    // A value set to the empty string is still present after parsing, unlike a missing one, which
    // gives nullopt.
    EXPECT_EQ(back.value("Strings", "DynMenu1"), "");
    EXPECT_EQ(back.value("Integer", "InitAdd"), "2048");
    EXPECT_EQ(back.value("Boolean", "Decoding"), "0");
    EXPECT_EQ(back.text(), ini.text());
}

TEST(IniFile, TextListsSectionsAndValuesInTheOrderFirstSet) {
    IniFile ini;
    ini.writeInteger("Integer", "B", 1);
    ini.writeBool("Boolean", "A", true);
    ini.writeInteger("Integer", "A", 2);
    ini.writeInteger("integer", "b", 3);  // names compare without case: B is replaced
    // Integer comes first because B was written first, and A=2 joins that section although Boolean
    // was begun in between. The last write changes B from 1 to 3 in its old place and keeps the
    // spelling first used for both names.
    EXPECT_EQ(ini.text(), "[Integer]\nB=3\nA=2\n\n[Boolean]\nA=1\n");
}

// The stray line stands before any section header and is not stored, not even under an empty
// section name. Spaces inside the header's brackets are no part of the name, the carriage return
// is no part of the value 3, and a line is split at its first equals sign, so a=b stays whole.
TEST(IniFile, ParsingIgnoresOtherLinesAndAcceptsCrLf) {
    const IniFile ini = IniFile::parse(
        "; comment\r\nstray=1\r\n[ Integer ]\r\nTrck_Pos=3\r\nno equals\r\n = 5\r\n[Strings]\n"
        "DynMenu0=a=b\n");
    EXPECT_EQ(ini.value("Integer", "Trck_Pos"), "3");
    EXPECT_EQ(ini.value("INTEGER", "trck_pos"), "3");
    EXPECT_EQ(ini.value("Strings", "DynMenu0"), "a=b");
    EXPECT_EQ(ini.value("", "stray"), std::nullopt);
    EXPECT_EQ(ini.value("Integer", "missing"), std::nullopt);
    EXPECT_EQ(IniFile::parse("").text(), "");
}

// Editors elsewhere start a UTF-8 file with a byte-order mark; it is no part of the first line.
TEST(IniFile, ALeadingByteOrderMarkIsSkipped) {
    const std::string mark = "\xEF\xBB\xBF";
    for (const std::string lineEnd : {"\n", "\r\n"}) {
        SCOPED_TRACE(lineEnd == "\n" ? "LF" : "CR LF");
        const IniFile ini =
            IniFile::parse(mark + "[Integer]" + lineEnd + "InitAdd=2304" + lineEnd + "[Strings]" +
                           lineEnd + "DynMenu0=" + mark + "/x" + lineEnd);
        EXPECT_EQ(ini.value("Integer", "InitAdd"), "2304");
        EXPECT_EQ(ini.value("Strings", "DynMenu0"), mark + "/x") << "only the file's own mark";
        // rfind with position 0 is a starts-with test: the text written back begins with the
        // header, so the mark is not carried over.
        EXPECT_EQ(ini.text().rfind("[Integer]\n", 0), 0u);
    }
    EXPECT_EQ(IniFile::parse(mark).text(), "");
}

// Values are stored one to a line, so a line feed or a lone carriage return inside one could not
// be read back. The refusal is reported by the return value and leaves the old value in place.
TEST(IniFile, AValueWithALineBreakIsRefused) {
    IniFile ini;
    ini.writeString("Strings", "DynMenu0", "old");
    EXPECT_FALSE(ini.writeString("Strings", "DynMenu0", "two\nlines"));
    EXPECT_FALSE(ini.writeString("Strings", "DynMenu0", "cr\r"));
    EXPECT_EQ(ini.value("Strings", "DynMenu0"), "old");
}

// The whole text must be a number: leading spaces pass, but a trailing space, a trailing letter or
// a bare prefix gives nullopt. Hex covers all 32 bits, so $FFFFFFFF wraps to -1 while $100000000,
// one bit longer, is refused. Decimal is held to the range of int, so 2147483648 is refused.
TEST(IniFile, IntegersInDecimalOrWithAHexPrefix) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"2048", 2048},
        {"0x800", 0x800},
        {"0X0bB0", 0x0BB0},
        {"$800", 0x800},
        {"-5", -5},
        {"+7", 7},
        {"  12", 12},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"12 ", std::nullopt},
        {"1a", std::nullopt},
        {"0800h", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
}

// $10 reads as 16, while x and the missing C give the fallback 7. For booleans any number but 0
// counts as true, as T=2 shows. X=yes is no number, so it is read with both fallbacks to show that
// the answer is the fallback itself.
TEST(IniFile, ReadersFallBackWhenAValueIsMissingOrNoNumber) {
    const IniFile ini = IniFile::parse("[Integer]\nA=$10\nB=x\n[Boolean]\nT=2\nF=0\nX=yes\n");
    EXPECT_EQ(ini.readInteger("Integer", "A", 7), 16);
    EXPECT_EQ(ini.readInteger("Integer", "B", 7), 7);
    EXPECT_EQ(ini.readInteger("Integer", "C", 7), 7);
    EXPECT_TRUE(ini.readBool("Boolean", "T", false));
    EXPECT_FALSE(ini.readBool("Boolean", "F", true));
    EXPECT_TRUE(ini.readBool("Boolean", "X", true));
    EXPECT_FALSE(ini.readBool("Boolean", "X", false));
    EXPECT_EQ(ini.readString("Strings", "S", "none"), "none");
}

// Sets or clears an environment variable for the test's lifetime.
class EnvVar {
public:
    // The old value is copied before the change, since the pointer from getenv may not survive
    // setenv or unsetenv. A null value removes the variable, whereas an empty string sets it to
    // empty.
    EnvVar(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Objects in one scope are destroyed in reverse order, so nested changes of the same variable
    // unwind correctly.
    ~EnvVar() {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Held as a pointer, not copied, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    std::string m_old;
    // Tells a variable that was set to empty from one that was not set, which m_old alone cannot.
    bool m_had = false;
};

TEST(SettingsFilePath, TrainsetConfigThenXdgConfigHomeThenHome) {
    EnvVar home("HOME", "/home/u");
    {
        EnvVar config("TRAINSET_CONFIG", "/tmp/t.ini");
        EnvVar xdg("XDG_CONFIG_HOME", "/x");
        EXPECT_EQ(platform::settingsFilePath(), "/tmp/t.ini");
    }
    {
        // An empty TRAINSET_CONFIG counts as not set, so the search moves on to XDG_CONFIG_HOME.
        EnvVar config("TRAINSET_CONFIG", "");
        EnvVar xdg("XDG_CONFIG_HOME", "/x");
        EXPECT_EQ(platform::settingsFilePath(), "/x/Trainset.ini");
    }
    // Both are removed, not just left alone, so that the environment the tests are started from
    // cannot decide the path.
    EnvVar config("TRAINSET_CONFIG", nullptr);
    EnvVar xdg("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(platform::settingsFilePath(), "/home/u/.config/Trainset.ini");
}

}  // namespace
