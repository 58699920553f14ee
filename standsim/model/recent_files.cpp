/*
 * Reorders the recent paths in place in a fixed array; the count of attached items is kept apart
 * from it and decides how many entries get a caption.
 */
#include "recent_files.h"

#include <algorithm>

namespace standsim {

void DynamicMenu(RecentList& files, int& LenDynMenu, const std::string& path, bool add) {
    bool isNew = true;
    if (add) {
        const auto found = std::find(files.begin(), files.end(), path);
        if (found != files.end()) {
            std::rotate(files.begin(), found, found + 1);  // entries above it move one down
            isNew = false;
        } else {
            // The rotation brings the oldest entry to index 0, where the new path overwrites it.
            std::rotate(files.begin(), files.end() - 1, files.end());  // the last one drops
            files[0] = path;
        }
    }
    // Without add, isNew is still true, so the count grows while the list stays untouched.
    if (isNew && LenDynMenu < kRecentFiles) ++LenDynMenu;
}

std::string recentCaption(int i, const std::string& path) {
    std::string caption = "&" + std::to_string(i) + " ";
    for (char c : path) {
        // Path "/a&b" as item 2 becomes "&2 /a&&b".
        if (c == '&') caption += '&';
        caption += c;
    }
    return caption;
}

std::vector<std::string> recentCaptions(const RecentList& files, int LenDynMenu) {
    std::vector<std::string> captions;
    for (int i = 0; i < LenDynMenu && i < kRecentFiles; ++i)
        captions.push_back(recentCaption(i, files[i]));
    return captions;
}

}  // namespace standsim
