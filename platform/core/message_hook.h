#pragma once
// How a library without windows (orbel) reaches the message service of the program that loaded it.
// A program with windows exports this C symbol from its executable; the library looks it up at call
// time with dlsym(RTLD_DEFAULT, kMessageHookName) and, where no program offers it (tests, tools),
// writes the message to standard error instead, so a call never waits for a box nobody can close.
//
//   using Hook = decltype(&trainset_show_message);
//   if (auto hook = reinterpret_cast<Hook>(dlsym(RTLD_DEFAULT, platform::kMessageHookName))) ...
//
// Arguments are UTF-8 texts and the numeric values of platform::MessageIcon and MessageButtons;
// the result is the numeric value of platform::MessageAnswer.

extern "C" int trainset_show_message(const char* text, const char* caption, int icon, int buttons);

namespace platform {
inline constexpr const char* kMessageHookName = "trainset_show_message";
}
