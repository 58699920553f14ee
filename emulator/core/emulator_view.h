#pragma once
// What the emulator's core asks of its main dialog: show values, enable the run controls, end.
// The Qt dialog implements it; tests implement it with a recorder.

#include "memory_view.h"
#include "register_texts.h"

namespace emulator {

class EmulatorView {
public:
    virtual ~EmulatorView() = default;
    // The value statics 600 to 641.
    virtual void showRegisters(const RegisterTexts& texts) = 0;
    // The seven rows of the memory view.
    virtual void showMemory(const MemoryRows& rows) = 0;
    // The memory scroll bar's position.
    virtual void setScrollPosition(int memoryRow) = 0;
    // Run, Step and Load are unavailable while an instruction is under way: during a run, and
    // during a Step's instruction (whose box may be open); everything else stays available.
    virtual void setRunningState(bool running) = 0;
    // The program may end now: nothing executes any more.
    virtual void endDialog() = 0;
};

}  // namespace emulator
