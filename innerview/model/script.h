// A step script: the fixed list of clock states of one offered opcode, held as data.
// A clock state is the run of actions after a Tact marker, up to the next one:
//
//   const Script* s = findScript(0x78);        // MOV A,B, 5 clock states
//   for (const Action& a : clockState(*s, 4))  // what T4 shows
//       ...
//
// The scripts are named by opcode (Step78 is MOV A,B) and listed in script_table.cpp.
#pragma once

#include "diagram_ids.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace innerview {

enum class Op : std::uint8_t {
    Tact,   // the next clock state begins
    Cycle,  // a machine cycle begins (CurCycle + 1)
    Draw,   // target: an Arrow, drawn red
    Red,    // target: a Label, its font turns red
    Text,   // target: a Label, which takes the text
};

struct Action {
    Op op;
    std::uint8_t target;
    std::string_view text;

    Arrow arrow() const { return static_cast<Arrow>(target); }
    Label label() const { return static_cast<Label>(target); }
};

struct Script {
    std::uint8_t opcode;
    std::string_view mnemonic;  // as the status line and the chooser show it: "MVI A,d8"
    std::uint8_t total;  // the instruction's clock states, shown after "Всего тактов: "
    std::span<const Action> actions;
};

std::span<const Script> scripts();              // the 121 scripts, sorted by opcode
const Script* findScript(std::uint8_t opcode);  // nullptr for an opcode without a script

int stateCount(const Script& script);
// The actions of clock state `tact` (1 .. stateCount); empty for any other number.
std::span<const Action> clockState(const Script& script, int tact);

}  // namespace innerview
