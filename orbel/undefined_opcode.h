#pragma once
// What an undefined opcode does: tells the user, and nothing else. The box is shown by the
// program that loaded the library (its message hook, found at call time), which also brings it to
// its window thread and waits until it is closed; without such a program (tests, tools) the
// message goes to standard error and the call returns at once, so it never waits for a box nobody
// can close.

namespace orbel {

void reportUndefinedOpcode();

}  // namespace orbel
