#include "message_dialog.h"

namespace standsim {

platform::Message MessageDlg(std::string text, MsgDlgType type, platform::MessageButtons buttons) {
    // The caption names the dialog type, in the language of the UI.
    struct Look {
        const char* caption;
        platform::MessageIcon icon;
    };
    static constexpr Look kLooks[] = {
        {"Предупреждение", platform::MessageIcon::Warning},
        {"Ошибка", platform::MessageIcon::Error},
        {"Информация", platform::MessageIcon::Information},
        {"Подтверждение", platform::MessageIcon::Question},
    };
    const Look& look = kLooks[static_cast<int>(type)];
    return platform::Message{std::move(text), look.caption, look.icon, buttons};
}

}  // namespace standsim
