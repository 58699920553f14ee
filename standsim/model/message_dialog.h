#pragma once
// The stand's message dialogs (`MessageDlg`): a text, a dialog type that gives the icon and the
// caption, and the buttons. Shown through the platform::MessageService the core was given.
//
//   auto answer = messages.show(MessageDlg(text, MsgDlgType::Warning, MessageButtons::YesNo));

#include "message_service.h"

#include <string>

namespace standsim {

enum class MsgDlgType { Warning, Error, Information, Confirmation };

platform::Message MessageDlg(std::string text, MsgDlgType type, platform::MessageButtons buttons);

}  // namespace standsim
