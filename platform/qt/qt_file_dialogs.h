#pragma once
// The file dialogs of platform/core/file_dialogs.h on Qt: Qt's own file dialog, modal for its
// owner window only (so ownerless boxes of the program stay usable), with the request's filters.
// The save dialog asks before replacing a file and before creating one when the request says so,
// and a "No" returns to the dialog.
//
//   platform::QtFileDialogs dialogs;
//   auto path = dialogs.chooseSaveFile({"Save file", filters, folder, window, true, true});
//
// A filter pattern "*.*" lists every file, those without a dot in their name too ("all files").

#include "file_dialogs.h"

namespace platform {

class QtFileDialogs : public FileDialogService {
public:
    std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;
};

}  // namespace platform
