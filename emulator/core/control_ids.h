#pragma once
// The numbers of the emulator's dialogs, commands and controls. A window's or control's
// objectName is its number in decimal ("100", "222"), so tests and readers find each by it.

namespace emulator::ids {

// Dialogs and the main menu
inline constexpr int kMainDialog = 100;
inline constexpr int kMainMenu = 200;
inline constexpr int kAboutDialog = 300;
inline constexpr int kPortDialog = 600;
inline constexpr int kSaveDumpDialog = 700;

// Commands: menu 200 items and the main dialog's buttons with the same number do the same
inline constexpr int kExit = 202;
inline constexpr int kLoadDump = 211;
inline constexpr int kSaveDump = 212;
inline constexpr int kStep = 221;
inline constexpr int kRun = 222;
inline constexpr int kReset = 223;
inline constexpr int kStop = 224;
inline constexpr int kConnectPort = 231;
inline constexpr int kDisconnectPort = 232;
inline constexpr int kHelp = 251;
inline constexpr int kAbout = 252;

// Value statics of the main dialog
inline constexpr int kA = 600;
inline constexpr int kB = 601;
inline constexpr int kC = 602;
inline constexpr int kD = 603;
inline constexpr int kE = 604;
inline constexpr int kH = 605;
inline constexpr int kL = 606;
inline constexpr int kPc = 620;
inline constexpr int kSp = 621;
inline constexpr int kFlags = 630;
inline constexpr int kMemoryAtPc = 640;
inline constexpr int kMemoryAtSp = 641;

// The memory view and its scroll bar
inline constexpr int kMemoryView = 3002;
inline constexpr int kMemoryScroll = 3009;

// Buttons of the small dialogs, the about box's links, the save dialog's fields
inline constexpr int kOk = 1001;
inline constexpr int kCancel = 1002;
inline constexpr int kMailLink = 1003;
inline constexpr int kHomePageLink = 1004;
inline constexpr int kStartField = 900;
inline constexpr int kLengthField = 901;
inline constexpr int kPortList = 800;  // dialog 600's list box

}  // namespace emulator::ids
