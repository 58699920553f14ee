#pragma once
// The settings of the stand as its settings file keeps them: sections "Integer", "Boolean" and
// "Strings", every value a string. Reading checks each value and falls back to its default;
// writing stores all of them in a fixed order.
//
//   RegSettings s = readRegSettings(platform::IniFile::parse(bytes));   // defaults where missing
//   writeRegSettings(ini, s);                                            // every key, in order
//
// Ranges: "InitAdd" 0800h..0BAFh, "Trck_Pos" 1..7, "AdrRST2".."AdrRST7" 0800h..0BB0h (0BB0h is
// "return at once"); a value outside its range reads as the default. "LenDynMenu" is limited to
// 0..10. A Boolean is true when its integer is not 0. Integers are read in decimal or, with a
// "0x" or "$" prefix, in hexadecimal.

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class IniFile;
}

namespace standsim {

// The settings that live in the main window's and the options dialog's controls.
struct ControlSettings {
    int Trck_Pos = 1;               // position 1..7 of the speed track bar TrckBar1
    bool Auto_Asm = true;           // CkBoxAsm: assemble a text program when it is opened
    bool Auto_DisAsm = true;        // CkBoxDisAsm: disassemble a ".cod" program when opened
    bool Default = false;           // BitBtnDef enabled: the options differ from the defaults
    bool Tools_Bar_Visible = true;  // "Панель &инструментов" ticked, the tool bar shown
    bool Mes_Box_Visible = false;  // "Прос&мотр сообщений" ticked, the error pane shown
    bool Decoding = true;          // "&Дешифрация кодов" ticked
    bool operator==(const ControlSettings&) const = default;
};

inline constexpr int kRecentFiles = 10;

struct RegSettings {
    std::uint16_t InitAdd = 0x0800;
    bool NewStand = true;
    // RST n target in entry n (2..7); entries 0 and 1 unused, as in ModelState::AdrRST.
    std::array<std::uint16_t, 8> AdrRST{0x0BB0, 0x0BB0, 0x0BB0, 0x0BB0,
                                        0x0BB0, 0x0BB0, 0x0BB0, 0x0BB0};
    ControlSettings controls;
    int LenDynMenu = 0;
    std::array<std::string, kRecentFiles> DynMenu;  // recent files, most recent first
    bool operator==(const RegSettings&) const = default;
};

RegSettings readRegSettings(const platform::IniFile& ini);

// Writes every value: "InitAdd", "Trck_Pos", "NewStand", "AdrRST2".."AdrRST7", "Auto_Asm",
// "Auto_DisAsm", "Default", "Tools_Bar_Visible", "Mes_Box_Visible", "Decoding", "LenDynMenu",
// then "DynMenu0".."DynMenu9". A recent path with a line break, which no line of the file can
// hold, is left out of the stored list: the paths after it move up one place and "LenDynMenu"
// counts one fewer.
void writeRegSettings(platform::IniFile& ini, const RegSettings& settings);

}  // namespace standsim
