#pragma once
// The open and save file dialogs every program of the suite asks through: what to ask in, the
// chosen path out (nothing when the user cancels). Windows implement it with a real dialog
// (platform/qt); tests install a scripted one that records each request.
//
//   platform::FileDialogRequest r{"Open file", {{"orbel Dump (*.bin)", "*.bin"}}};
//   if (auto path = dialogs.chooseOpenFile(r)) load(*path);
//
// Texts are UTF-8; paths are the file system's own.

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FileFilter {
    std::string text;     // what the user sees, "orbel Dump (*.bin)"
    std::string pattern;  // the names it lists, "*.bin"; "*.*" lists every file
};

struct FileDialogRequest {
    std::string caption;
    std::vector<FileFilter> filters;  // the first is selected
    std::string folder;               // initial folder; empty: the dialog's own choice
    void* owner = nullptr;            // the window the dialog blocks
    bool confirmReplace = false;      // save: ask before replacing an existing file
    bool confirmCreate = false;       // save: ask before creating a new one
    // Save: the extension given to a name typed without one ("asm"). While a filter of a single
    // "*.ext" pattern is selected, that filter's ext is given instead. Empty: names stay as typed.
    std::string defaultSuffix;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // An existing file, or nothing when the user cancels or confirms an empty name.
    virtual std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) = 0;
    // A file to write (existing or not), or nothing when the user cancels.
    virtual std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) = 0;
};

// For tests: records every request and answers from a script, then as a cancelled dialog.
class ScriptedFileDialogs : public FileDialogService {
public:
    std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;
    void answerNext(std::optional<std::string> path);
    std::vector<FileDialogRequest> requests() const;

private:
    std::optional<std::string> answer(const FileDialogRequest& request);

    mutable std::mutex m_mutex;
    std::deque<std::optional<std::string>> m_answers;
    std::vector<FileDialogRequest> m_requests;
};

}  // namespace platform
