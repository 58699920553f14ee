#include "undefined_opcode.h"

#include "message_hook.h"
#include "message_service.h"

#include <dlfcn.h>

#include <cstdio>

namespace orbel {

namespace {
constexpr const char* kText = "Неверный код команды";
constexpr const char* kCaption = "ОШИБКА";
}  // namespace

void reportUndefinedOpcode() {
    using Hook = decltype(&trainset_show_message);
    // Looked up on every call rather than once: the library keeps no state, and the message is
    // rare enough that the look-up costs nothing that matters.
    if (auto hook = reinterpret_cast<Hook>(dlsym(RTLD_DEFAULT, platform::kMessageHookName))) {
        hook(kText, kCaption, static_cast<int>(platform::MessageIcon::None),
             static_cast<int>(platform::MessageButtons::Ok));
        return;
    }
    std::fprintf(stderr, "%s: %s\n", kCaption, kText);
}

}  // namespace orbel
