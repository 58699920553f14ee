#pragma once
// The calling thread's last system error, as the programs report it: the code and the system's own
// text for it. Every wrapped system call of the platform layer (libraries, files, the instance
// lock) records its failure here, so a caller reports it afterwards without knowing which service
// failed or how that service words its errors.
//
//   if (!platform::loadLibrary(path)) show(platform::lastSystemErrorText());
//
// Library failures carry dlerror()'s text (read once, then cleared by the C library); file and
// thread failures carry errno and strerror's text.

#include <string>

namespace platform {

// Records errno-style `code` (0 clears the error) with strerror's text.
void setLastSystemError(int code);
// Records a failure that comes with a text of its own (dlerror).
void setLastSystemErrorText(int code, const std::string& text);

int lastSystemError();
std::string lastSystemErrorText();

}  // namespace platform
