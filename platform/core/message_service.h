#pragma once
// The message-box service every program of the suite shows its boxes through: the text, caption,
// icon and buttons of one box in, the user's answer out. Windows implement it with a real box
// (platform/qt); tests install a scripted answerer that records each box.
//
//   platform::Message m{"Ошибка загрузки порта", "ERROR", MessageIcon::Information};
//   if (service.show(m) == MessageAnswer::Ok) ...
//
// Texts are UTF-8; "\r\n" in a text is a line break.

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    void* owner = nullptr;  // the owning window, or none: a box without owner blocks no window
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the box and waits until the user closes it. Callable from any thread.
    virtual MessageAnswer show(const Message& message) = 0;
};

// The answer a box gives when it is closed without a choice (Esc or the close box).
MessageAnswer closedAnswer(MessageButtons buttons);

// For tests: records every box and answers from a script, then with the box's closed answer.
class ScriptedMessages : public MessageService {
public:
    MessageAnswer show(const Message& message) override;
    void answerNext(MessageAnswer answer);
    // Runs `whileOpen` in each box before it answers, as the time the box stays open (a test's
    // user looks at the other windows meanwhile); nothing by default.
    void whileShown(std::function<void()> whileOpen);
    std::vector<Message> shown() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::deque<MessageAnswer> m_answers;
    std::vector<Message> m_shown;
    std::function<void()> m_whileOpen;
};

}  // namespace platform
