/*
 * Answers file dialogs from a queue instead of a user. Open and save requests share one queue and
 * one record, so answers must be queued in the order the dialogs will be asked for, whichever kind
 * they are.
 */
#include "file_dialogs.h"

namespace platform {

std::optional<std::string> ScriptedFileDialogs::chooseOpenFile(const FileDialogRequest& request) {
    return answer(request);
}

std::optional<std::string> ScriptedFileDialogs::chooseSaveFile(const FileDialogRequest& request) {
    return answer(request);
}

void ScriptedFileDialogs::answerNext(std::optional<std::string> path) {
    std::lock_guard lock(m_mutex);
    m_answers.push_back(std::move(path));
}

std::vector<FileDialogRequest> ScriptedFileDialogs::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::optional<std::string> ScriptedFileDialogs::answer(const FileDialogRequest& request) {
    std::lock_guard lock(m_mutex);
    // Recorded first, so a request that finds no answer waiting is kept too.
    m_requests.push_back(request);
    if (m_answers.empty()) return std::nullopt;
    auto path = std::move(m_answers.front());
    m_answers.pop_front();
    return path;
}

}  // namespace platform
