// The settings values: every key written in order as strings, read back, defaults and ranges.

#include "ini_file.h"
#include "recent_files.h"
#include "reg_settings.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

// Nearly every value here differs from its default, and each of the seven control settings does,
// so a key that is dropped and read back as its default breaks the round-trip comparison.
RegSettings sample() {
    RegSettings s;
    s.InitAdd = 0x0900;
    s.NewStand = false;
    // Only elements 2 to 7 have keys in the expected text. Elements 0 and 1 are never stored, so
    // after a read they hold whatever the reader starts from, and another value here would not
    // come back.
    s.AdrRST = {0x0BB0, 0x0BB0, 0x0800, 0x0801, 0x0A00, 0x0BAF, 0x0BB0, 0x0B00};
    s.controls = {7, false, false, true, false, true, false};
    s.LenDynMenu = 3;
    // A space and an ampersand must reach the file unescaped; the seven empty slots are still
    // written, as keys with nothing after the equals sign.
    s.DynMenu = {"/home/u/a.asm", "/home/u/b b.cod", "/R&D/c", "", "", "", "", "", "", ""};
    return s;
}

TEST(RegSettings, EveryKeyIsWrittenInItsSectionAsAString) {
    platform::IniFile ini;
    writeRegSettings(ini, sample());
    // Comparing the whole text pins the order of sections and keys, the blank line between
    // sections, decimal numbers (0900h is 2304) and switches as 0 or 1.
    EXPECT_EQ(ini.text(),
              "[Integer]\n"
              "InitAdd=2304\n"
              "Trck_Pos=7\n"
              "AdrRST2=2048\n"
              "AdrRST3=2049\n"
              "AdrRST4=2560\n"
              "AdrRST5=2991\n"
              "AdrRST6=2992\n"
              "AdrRST7=2816\n"
              "LenDynMenu=3\n"
              "\n"
              "[Boolean]\n"
              "NewStand=0\n"
              "Auto_Asm=0\n"
              "Auto_DisAsm=0\n"
              "Default=1\n"
              "Tools_Bar_Visible=0\n"
              "Mes_Box_Visible=1\n"
              "Decoding=0\n"
              "\n"
              "[Strings]\n"
              "DynMenu0=/home/u/a.asm\n"
              "DynMenu1=/home/u/b b.cod\n"
              "DynMenu2=/R&D/c\n"
              "DynMenu3=\n"
              "DynMenu4=\n"
              "DynMenu5=\n"
              "DynMenu6=\n"
              "DynMenu7=\n"
              "DynMenu8=\n"
              "DynMenu9=\n");
}

TEST(RegSettings, WrittenAndReadBackEqual) {
    platform::IniFile ini;
    writeRegSettings(ini, sample());
    // This round trip goes through text and the parser; the one for the defaults below reads the
    // same IniFile object directly.
    EXPECT_EQ(readRegSettings(platform::IniFile::parse(ini.text())), sample());
    platform::IniFile defaults;
    writeRegSettings(defaults, RegSettings{});
    EXPECT_EQ(readRegSettings(defaults), RegSettings{});
}

// A path with a line break (CR or LF) cannot be a line of the file: it is left out of the stored
// list and the paths after it move up, so no item without a path comes back with the settings.
TEST(RegSettings, ARecentPathThatNoLineCanHoldIsLeftOutOfTheStoredList) {
    RegSettings s = sample();
    s.LenDynMenu = 6;
    // The breaks are an LF, a CR and a CR LF pair. Slots 0, 2 and 5 survive and become 0, 1 and 2,
    // so the stored length falls from 6 to 3.
    s.DynMenu = {"/a.asm", "/b\nc.asm", "/d.cod", "/e\rf.asm", "/g\r\nh", "/i.asm", "", "", "", ""};
    platform::IniFile ini;
    writeRegSettings(ini, s);
    const RegSettings back = readRegSettings(platform::IniFile::parse(ini.text()));
    EXPECT_EQ(back.LenDynMenu, 3);
    EXPECT_EQ(recentCaptions(back.DynMenu, back.LenDynMenu),
              (std::vector<std::string>{"&0 /a.asm", "&1 /d.cod", "&2 /i.asm"}));
    // Slots past the new length must be empty, so "/i.asm" may not linger in its old slot 5.
    for (int i = 3; i < kRecentFiles; ++i) EXPECT_EQ(back.DynMenu[i], "") << i;
}

// The defaults are spelled out as literals because the other tests compare with RegSettings{} and
// would follow a changed default unnoticed.
TEST(RegSettings, AnEmptyFileGivesTheDefaults) {
    const RegSettings s = readRegSettings(platform::IniFile::parse(""));
    EXPECT_EQ(s.InitAdd, 0x0800);
    EXPECT_EQ(s.controls.Trck_Pos, 1);
    EXPECT_TRUE(s.NewStand);
    for (int n = 2; n <= 7; ++n) EXPECT_EQ(s.AdrRST[n], 0x0BB0);
    EXPECT_EQ(s.controls, (ControlSettings{1, true, true, false, true, false, true}));
    EXPECT_EQ(s.LenDynMenu, 0);
}

TEST(RegSettings, ValuesOutsideTheirRangesReadAsTheDefault) {
    const struct {
        const char* file;
        // The whole structure is compared, so a refused key must also leave all other settings at
        // their defaults.
        RegSettings expected;
    } cases[] = {
        {"[Integer]\nInitAdd=$0BAF\n",
         [] {
             RegSettings s;
             // 0BAFh is the last start address accepted; 0BB0h, one higher, and 2047, one below
             // 0800h, both give 0800h.
             s.InitAdd = 0x0BAF;
             return s;
         }()},
        {"[Integer]\nInitAdd=0x0BB0\n", RegSettings{}},
        {"[Integer]\nInitAdd=2047\n", RegSettings{}},
        {"[Integer]\nInitAdd=67584\n", RegSettings{}},  // 10800h: not cut to 0800h, refused
        {"[Integer]\nInitAdd=0900h\n", RegSettings{}},
        {"[Integer]\nTrck_Pos=0\n", RegSettings{}},
        {"[Integer]\nTrck_Pos=8\n", RegSettings{}},
        {"[Integer]\nTrck_Pos=$7\n",
         [] {
             RegSettings s;
             // Positions run from 1 to 7, and 0 and 8 read as 1. The $ prefix marks hexadecimal,
             // as 0x does, while a trailing h is refused.
             s.controls.Trck_Pos = 7;
             return s;
         }()},
        {"[Integer]\nAdrRST4=2992\nAdrRST5=2047\nAdrRST6=2993\n", RegSettings{}},
        {"[Integer]\nAdrRST3=0x800\n",
         [] {
             RegSettings s;
             s.AdrRST[3] = 0x0800;
             return s;
         }()},
        {"[Integer]\nLenDynMenu=11\n",
         [] {
             RegSettings s;
             // A length above the ten slots is cut to 10 instead of falling back to 0, whereas -1
             // does give the default 0.
             s.LenDynMenu = 10;
             return s;
         }()},
        {"[Integer]\nLenDynMenu=-1\n", RegSettings{}},
        {"[Boolean]\nNewStand=x\nDecoding=5\n",
         [] {
             RegSettings s;
             // Any nonzero number such as 5 counts as true; "x" is no number, so NewStand keeps
             // its default, true.
             s.controls.Decoding = true;
             return s;
         }()},
        {"[Boolean]\nNewStand=0\nDecoding=0x0\n",
         [] {
             RegSettings s;
             s.NewStand = false;
             s.controls.Decoding = false;
             return s;
         }()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readRegSettings(platform::IniFile::parse(c.file)), c.expected) << c.file;
}

}  // namespace
}  // namespace standsim
