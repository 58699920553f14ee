#include "system_error.h"

#include <cstring>

namespace platform {
namespace {

struct LastError {
    int code = 0;
    std::string text;
};

thread_local LastError t_lastError;

std::string errnoText(int code) {
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not live in the buffer.
    return strerror_r(code, buffer, sizeof buffer);
}

}  // namespace

void setLastSystemError(int code) { t_lastError = {code, errnoText(code)}; }

void setLastSystemErrorText(int code, const std::string& text) { t_lastError = {code, text}; }

int lastSystemError() { return t_lastError.code; }

std::string lastSystemErrorText() {
    // No failure recorded yet: the system's text for "no error", as a box of it would read.
    return t_lastError.text.empty() ? errnoText(t_lastError.code) : t_lastError.text;
}

}  // namespace platform
