#include "reg_settings.h"

#include "ini_file.h"

#include <vector>

namespace standsim {

namespace {

constexpr const char* kInteger = "Integer";
constexpr const char* kBoolean = "Boolean";
constexpr const char* kStrings = "Strings";

// These texts are the keys in the settings file: after a rename, values stored under the old key
// would no longer be found and would read as defaults.
constexpr const char* kInitAdd = "InitAdd";
constexpr const char* kTrckPos = "Trck_Pos";
constexpr const char* kNewStand = "NewStand";
constexpr std::string_view kAdrRST2 = "AdrRST2";
constexpr const char* kAutoAsm = "Auto_Asm";
constexpr const char* kAutoDisAsm = "Auto_DisAsm";
constexpr const char* kDefault = "Default";
constexpr const char* kToolsBarVisible = "Tools_Bar_Visible";
constexpr const char* kMesBoxVisible = "Mes_Box_Visible";
constexpr const char* kDecoding = "Decoding";
constexpr const char* kLenDynMenu = "LenDynMenu";
constexpr const char* kDynMenu = "DynMenu";

// "AdrRST2" .. "AdrRST7".
std::string adrRstName(int n) {
    // Drops the final "2" of the constant and appends n, so n = 5 gives "AdrRST5".
    return std::string(kAdrRST2.substr(0, kAdrRST2.size() - 1)) + std::to_string(n);
}

std::string dynMenuName(int i) { return kDynMenu + std::to_string(i); }

// The integer when it lies in [low, high], else the default.
int inRange(const platform::IniFile& ini, const char* section, const std::string& name, int low,
            int high, int fallback) {
    // A value out of range is replaced by the default, not moved to the nearest limit: "Trck_Pos"
    // 9 reads as 1.
    const int value = ini.readInteger(section, name, fallback);
    return value >= low && value <= high ? value : fallback;
}

constexpr int kInitAddLow = 0x0800, kInitAddHigh = 0x0BAF;  // a program needs a byte below 0BB0h
constexpr int kRstLow = 0x0800, kRstHigh = 0x0BB0;          // 0BB0h: "return at once"
constexpr int kTrackLow = 1, kTrackHigh = 7;

}  // namespace

RegSettings readRegSettings(const platform::IniFile& ini) {
    // A default-constructed RegSettings supplies the fallbacks, so a default is changed in the
    // struct and not here.
    const RegSettings d;  // the defaults
    RegSettings s;
    s.InitAdd = static_cast<std::uint16_t>(
        inRange(ini, kInteger, kInitAdd, kInitAddLow, kInitAddHigh, d.InitAdd));
    s.controls.Trck_Pos =
        inRange(ini, kInteger, kTrckPos, kTrackLow, kTrackHigh, d.controls.Trck_Pos);
    s.NewStand = ini.readBool(kBoolean, kNewStand, d.NewStand);
    // Entries 0 and 1 are neither read nor written; they keep the struct's initial values.
    for (int n = 2; n <= 7; ++n)
        s.AdrRST[n] = static_cast<std::uint16_t>(
            inRange(ini, kInteger, adrRstName(n), kRstLow, kRstHigh, d.AdrRST[n]));
    s.controls.Auto_Asm = ini.readBool(kBoolean, kAutoAsm, d.controls.Auto_Asm);
    s.controls.Auto_DisAsm = ini.readBool(kBoolean, kAutoDisAsm, d.controls.Auto_DisAsm);
    s.controls.Default = ini.readBool(kBoolean, kDefault, d.controls.Default);
    s.controls.Tools_Bar_Visible =
        ini.readBool(kBoolean, kToolsBarVisible, d.controls.Tools_Bar_Visible);
    s.controls.Mes_Box_Visible = ini.readBool(kBoolean, kMesBoxVisible, d.controls.Mes_Box_Visible);
    s.controls.Decoding = ini.readBool(kBoolean, kDecoding, d.controls.Decoding);
    // All ten entries are read, whatever LenDynMenu says.
    for (int i = 0; i < kRecentFiles; ++i)
        s.DynMenu[i] = ini.readString(kStrings, dynMenuName(i), "");
    const int n = ini.readInteger(kInteger, kLenDynMenu, d.LenDynMenu);
    // Unlike the ranged values, the count is clamped: 12 becomes 10 and -3 becomes 0.
    s.LenDynMenu = n < 0 ? 0 : n > kRecentFiles ? kRecentFiles : n;
    return s;
}

void writeRegSettings(platform::IniFile& ini, const RegSettings& s) {
    // A recent path that no line of the file can hold is left out, and the paths after it move
    // up: a hole in the stored list would come back as an item with no path.
    std::vector<std::string> recent;
    int listed = s.LenDynMenu;
    for (int i = 0; i < kRecentFiles; ++i) {
        if (platform::IniFile::canHold(s.DynMenu[i]))
            recent.push_back(s.DynMenu[i]);
        else if (i < s.LenDynMenu)
            --listed;
    }
    ini.writeInteger(kInteger, kInitAdd, s.InitAdd);
    ini.writeInteger(kInteger, kTrckPos, s.controls.Trck_Pos);
    ini.writeBool(kBoolean, kNewStand, s.NewStand);
    for (int n = 2; n <= 7; ++n) ini.writeInteger(kInteger, adrRstName(n), s.AdrRST[n]);
    ini.writeBool(kBoolean, kAutoAsm, s.controls.Auto_Asm);
    ini.writeBool(kBoolean, kAutoDisAsm, s.controls.Auto_DisAsm);
    ini.writeBool(kBoolean, kDefault, s.controls.Default);
    ini.writeBool(kBoolean, kToolsBarVisible, s.controls.Tools_Bar_Visible);
    ini.writeBool(kBoolean, kMesBoxVisible, s.controls.Mes_Box_Visible);
    ini.writeBool(kBoolean, kDecoding, s.controls.Decoding);
    ini.writeInteger(kInteger, kLenDynMenu, listed);
    for (int i = 0; i < kRecentFiles; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        ini.writeString(kStrings, dynMenuName(i), at < recent.size() ? recent[at] : "");
    }
}

}  // namespace standsim
