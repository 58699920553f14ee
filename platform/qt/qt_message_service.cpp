/*
 * Shows message boxes on the GUI thread, whichever thread asks, and returns the answer. A worker's
 * call is queued there and blocks until the box is closed; with no Qt application the text goes to
 * standard error and the box's closed answer comes back. The exported C function builds a Message
 * from plain arguments and passes it to the installed service, so a service has to be installed
 * before such a call can reach it.
 */
#include "qt_message_service.h"

#include "message_hook.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace platform {
namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return QMessageBox::NoIcon;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
    }
    // The C function casts any int to the enum, so a number outside it ends up here.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok: return QMessageBox::Ok;
        case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MessageAnswer fromQtButton(QMessageBox::StandardButton button, MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Ok: return MessageAnswer::Ok;
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        default: return closedAnswer(buttons);
    }
}

MessageAnswer showOnGuiThread(const Message& message) {
    QString text = QString::fromUtf8(message.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* owner = static_cast<QWidget*>(message.owner);
    QMessageBox box(toQtIcon(message.icon), QString::fromUtf8(message.caption), text,
                    toQtButtons(message.buttons), owner);
    // Qt would otherwise guess the format and could read a text with tags as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    // A local loop in place of exec(): exec() would make an ownerless box application-modal.
    QEventLoop loop;
    // finished comes for Esc and the close box too, so the wait ends however the box is closed.
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
    const auto* clicked = box.clickedButton();
    if (!clicked) return closedAnswer(message.buttons);
    return fromQtButton(box.standardButton(const_cast<QAbstractButton*>(clicked)), message.buttons);
}

// Only the pointer is kept and nothing here deletes it: the service must outlive its use, and null
// means none. Atomic, as the C function may read it on another thread.
std::atomic<MessageService*> g_programService{nullptr};

}  // namespace

MessageAnswer QtMessageService::show(const Message& message) {
    auto* app = QCoreApplication::instance();
    if (!app) {
        std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
        return closedAnswer(message.buttons);
    }
    // The GUI thread shows the box directly; a blocking queued call to itself would deadlock.
    if (QThread::currentThread() == app->thread()) return showOnGuiThread(message);
    // Stands if the queued call is dropped unrun. The lambda may refer to locals because this
    // thread waits for it.
    MessageAnswer answer = closedAnswer(message.buttons);
    QMetaObject::invokeMethod(
        app, [&] { answer = showOnGuiThread(message); }, Qt::BlockingQueuedConnection);
    return answer;
}

void installProgramMessageService(MessageService* service) { g_programService.store(service); }

MessageService* programMessageService() { return g_programService.load(); }

}  // namespace platform

extern "C" __attribute__((visibility("default"))) int trainset_show_message(const char* text,
                                                                            const char* caption,
                                                                            int icon, int buttons) {
    using namespace platform;
    // A std::string must not be built from a null pointer, so null texts become empty.
    const Message message{text ? text : "", caption ? caption : "", static_cast<MessageIcon>(icon),
                          static_cast<MessageButtons>(buttons)};
    MessageService* service = programMessageService();
    if (!service) {
        std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
        // With buttons 2, which is YesNo, the closed answer is No and the caller gets 3.
        return static_cast<int>(closedAnswer(message.buttons));
    }
    return static_cast<int>(service->show(message));
}
