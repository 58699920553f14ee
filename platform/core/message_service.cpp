#include "message_service.h"

namespace platform {

MessageAnswer closedAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok: return MessageAnswer::Ok;
        case MessageButtons::OkCancel: return MessageAnswer::Cancel;
        case MessageButtons::YesNo: return MessageAnswer::No;
        case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    }
    return MessageAnswer::Cancel;
}

MessageAnswer ScriptedMessages::show(const Message& message) {
    std::function<void()> whileOpen;
    {
        std::lock_guard lock(m_mutex);
        m_shown.push_back(message);
        whileOpen = m_whileOpen;
    }
    // Runs a copy with the mutex released, so the callback may itself call shown(), answerNext()
    // or show(). An answer it queues can already serve this box.
    if (whileOpen) whileOpen();
    std::lock_guard lock(m_mutex);
    if (m_answers.empty()) return closedAnswer(message.buttons);
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedMessages::answerNext(MessageAnswer answer) {
    std::lock_guard lock(m_mutex);
    m_answers.push_back(answer);
}

void ScriptedMessages::whileShown(std::function<void()> whileOpen) {
    std::lock_guard lock(m_mutex);
    m_whileOpen = std::move(whileOpen);
}

std::vector<Message> ScriptedMessages::shown() const {
    std::lock_guard lock(m_mutex);
    return m_shown;
}

// The whileShown() callback stays in place.
void ScriptedMessages::clear() {
    std::lock_guard lock(m_mutex);
    m_shown.clear();
    m_answers.clear();
}

}  // namespace platform
