#pragma once
// The message-box service of a program with windows: each box is a QMessageBox with the given
// texts, shown as plain text on the GUI thread. A caller on another thread waits until the box is
// closed. A box without owner is not modal, so the program's windows stay usable while it is
// shown; a box with an owner blocks only that window.
//
//   platform::QtMessageService boxes;
//   platform::installProgramMessageService(&boxes);   // also serves trainset_show_message

#include "message_service.h"

namespace platform {

class QtMessageService : public MessageService {
public:
    MessageAnswer show(const Message& message) override;
};

// The service behind the program's exported trainset_show_message (message_hook.h). A program
// installs its own at start; a test installs a ScriptedMessages. Without one the hook writes the
// message to standard error and answers as a closed box.
void installProgramMessageService(MessageService* service);
MessageService* programMessageService();

}  // namespace platform
