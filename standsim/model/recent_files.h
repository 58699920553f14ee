#pragma once
// The recent-file list of "Открыть &вновь": up to ten paths, the most recent first, and the
// number of menu items attached so far (LenDynMenu), which only grows, up to ten.
//
//   DynamicMenu(state.DynMenuFiles, len, "/home/u/prog.asm", true);   // opened or saved
//   window.ShowRecentFiles(recentCaptions(state.DynMenuFiles, len));  // "&0 /home/u/prog.asm"
//
// Paths compare exactly (the file system's names are case-sensitive).

#include "reg_settings.h"

#include <array>
#include <string>
#include <vector>

namespace standsim {

using RecentList = std::array<std::string, kRecentFiles>;

// With `add`: a path already listed moves to the top; a new one goes on top and the oldest of ten
// drops out. A new path (and every call without `add`) attaches one more item while fewer than
// ten are attached; the settings loader calls it without `add` once per stored item.
void DynamicMenu(RecentList& files, int& LenDynMenu, const std::string& path, bool add);

// The caption of item i: "&", i, a blank and the path with every "&" doubled, so that the menu
// shows the digit underlined and the path as it is.
std::string recentCaption(int i, const std::string& path);

// The captions of the attached items, in order.
std::vector<std::string> recentCaptions(const RecentList& files, int LenDynMenu);

}  // namespace standsim
