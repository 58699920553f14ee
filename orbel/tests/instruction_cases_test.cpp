// One instruction per case, written like a listing: the registers and memory before, the bytes
// of the instruction at pc, and the whole register set, the counters and every memory byte after.
// Any byte the instruction should not touch is compared too, so a stray write shows.

#include "orbel_library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <vector>

namespace {

// Flag bits, and bit 1, which every case keeps set unless it says otherwise.
constexpr std::uint8_t S = 0x80, Z = 0x40, AC = 0x10, P = 0x04, CY = 0x01, F1 = 0x02;

// A register set used both to prepare the record and to state what it must hold afterwards. A case
// names just the registers that matter and the rest take the defaults below. Designated
// initializers must follow declaration order, and regsOf fills the struct by position, so moving a
// field breaks the case table or, between two byte registers, silently swaps their values.
struct Regs {
    // Cases that leave pc out place their opcode at 0100h. A one-byte instruction then ends with
    // pc 0101h, a two-byte one with 0102h and a three-byte one with 0103h, unless it jumps.
    std::uint16_t pc = 0x0100;
    // With sp at 8000h a push writes 7FFFh and 7FFEh and a pop reads 8000h and 8001h, well away
    // from the instruction at 0100h and from the data that cases keep around 2000h and 3000h.
    std::uint16_t sp = 0x8000;
    // Because f starts as 02h and not 00h, an instruction that rebuilds the flag byte and drops
    // bit 1 fails the comparison. Cases about the unused bits set f explicitly, such as 28h, which
    // has bits 3 and 5 set and bit 1 clear.
    std::uint8_t b = 0, c = 0, d = 0, e = 0, h = 0, l = 0, a = 0, f = F1;
    // Left at 1 in both halves of a case, this also checks that the instruction does not stop the
    // machine. The HLT case is the one that expects 0.
    std::uint32_t running = 1;
    // Memberwise equality, needed by EXPECT_EQ. A field added to the struct joins the comparison
    // by itself, but setRegs, regsOf and PrintTo have to be extended by hand.
    bool operator==(const Regs&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Regs. A failed comparison then shows both register sets as readable hex in place of
// a raw byte dump.
void PrintTo(const Regs& r, std::ostream* os) {
    // The longest text is 74 characters: 16 for pc and sp, 40 for the eight byte registers, 8 for
    // "running=" and 10 for the largest 32-bit number. With the terminator it needs 75 bytes;
    // should more fields outgrow the buffer, snprintf cuts the text short and does not overrun.
    char text[120];
    // Formatted through snprintf because streaming a std::uint8_t would print it as a character,
    // not as a number.
    std::snprintf(
        text, sizeof text,
        "pc=%04X sp=%04X b=%02X c=%02X d=%02X e=%02X h=%02X l=%02X a=%02X f=%02X running=%u", r.pc,
        r.sp, r.b, r.c, r.d, r.e, r.h, r.l, r.a, r.f, r.running);
    *os << text;
}

// One byte at one address. The 16-bit address type keeps each poke within 0000h to FFFFh. Lists of
// pokes are applied in order, so the later of two entries for the same address wins.
struct Poke {
    std::uint16_t address;
    std::uint8_t value;
};

// One row of the table, filled by position, so the order of these fields is the order in which
// each row is written. For "INR M" the row reads: h 20h before, opcode 34h at 0100h and FFh at
// 2000h, then pc 0101h with Z, AC and P set, 3 cycles, 10 states, and 00h written at 2000h.
struct Case {
    // Identifies the case in test output through PrintTo. It is descriptive text only: nothing
    // assembles it, so it must be kept in step with the opcode bytes by hand.
    const char* listing;
    Regs before;
    // Bytes not listed are 00h from the machine's zero fill, and some cases build on that: "POP
    // PSW of 00h" pokes just the opcode and pops two untouched bytes at 8000h and 8001h.
    std::vector<Poke> memory;  // the instruction at before.pc, and its data
    // A register omitted here is expected to hold its default from Regs, not its value from
    // `before`. So a source register that survives must be repeated, as .b = 0x01 is in "ADD B",
    // while "DAD B" omits h and l because HL has become 0000h. Likewise, leaving f out expects
    // 02h: RAL on 40h with CY set must end with CY clear.
    Regs after;
    // Machine cycles first, then T states, for this single instruction. Both have the same type,
    // so the compiler does not notice them swapped. Conditional calls and returns list the same
    // counts whether taken or not: CNZ has 5 and 17 both when it pushes 0103h and when it just
    // moves pc on.
    std::uint32_t cycles, states;
    // Left empty, it asserts that memory is unchanged, the instruction's own bytes included. Each
    // byte that changes must be listed; one rewritten with its old value may be, as in the CALL at
    // FFFEh, where the push puts 00h over the 00h at FFFFh and 01h over the opcode at FFFEh.
    std::vector<Poke> written = {};  // bytes that hold new values afterwards
};

// Makes GoogleTest show the listing text as the parameter of a case, so a failure names the
// instruction and not just an index.
void PrintTo(const Case& c, std::ostream* os) { *os << c.listing; }

// clang-format off
const Case kCases[] = {
    // Operands, addresses and the stack wrap at FFFFh.
    {"LXI B,1234h at FFFEh: operands at FFFFh and 0000h",
     {.pc = 0xFFFE}, {{0xFFFE, 0x01}, {0xFFFF, 0x34}, {0x0000, 0x12}},
     {.pc = 0x0001, .b = 0x12, .c = 0x34}, 3, 10},
    {"LXI B,1234h at FFFFh: operands at 0000h and 0001h",
     {.pc = 0xFFFF}, {{0xFFFF, 0x01}, {0x0000, 0x34}, {0x0001, 0x12}},
     {.pc = 0x0002, .b = 0x12, .c = 0x34}, 3, 10},
    {"JMP at FFFFh takes its target from 0000h and 0001h",
     {.pc = 0xFFFF}, {{0xFFFF, 0xC3}, {0x0000, 0x00}, {0x0001, 0x20}},
     {.pc = 0x2000}, 3, 10},
    {"SHLD FFFFh: L at FFFFh, H at 0000h",
     {.h = 0x12, .l = 0x34}, {{0x0100, 0x22}, {0x0101, 0xFF}, {0x0102, 0xFF}},
     {.pc = 0x0103, .h = 0x12, .l = 0x34}, 5, 16, {{0xFFFF, 0x34}, {0x0000, 0x12}}},
    {"LHLD FFFFh: L from FFFFh, H from 0000h",
     {}, {{0x0100, 0x2A}, {0x0101, 0xFF}, {0x0102, 0xFF}, {0xFFFF, 0x34}, {0x0000, 0x12}},
     {.pc = 0x0103, .h = 0x12, .l = 0x34}, 5, 16},
    {"PUSH B with sp 0001h: B at 0000h, C at FFFFh",
     {.sp = 0x0001, .b = 0x12, .c = 0x34}, {{0x0100, 0xC5}},
     {.pc = 0x0101, .sp = 0xFFFF, .b = 0x12, .c = 0x34}, 3, 11, {{0x0000, 0x12}, {0xFFFF, 0x34}}},
    {"POP B with sp FFFFh: C from FFFFh, B from 0000h",
     {.sp = 0xFFFF}, {{0x0100, 0xC1}, {0xFFFF, 0x34}, {0x0000, 0x12}},
     {.pc = 0x0101, .sp = 0x0001, .b = 0x12, .c = 0x34}, 3, 10},
    {"CALL 2000h at FFFEh with sp 0000h pushes 0001h at FFFFh/FFFEh",
     {.pc = 0xFFFE, .sp = 0x0000}, {{0xFFFE, 0xCD}, {0xFFFF, 0x00}, {0x0000, 0x20}},
     {.pc = 0x2000, .sp = 0xFFFE}, 5, 17, {{0xFFFF, 0x00}, {0xFFFE, 0x01}}},
    {"XTHL at sp FFFFh: L with FFFFh, H with 0000h",
     {.sp = 0xFFFF, .h = 0x56, .l = 0x78}, {{0x0100, 0xE3}, {0xFFFF, 0x34}, {0x0000, 0x12}},
     {.pc = 0x0101, .sp = 0xFFFF, .h = 0x12, .l = 0x34}, 5, 18, {{0xFFFF, 0x78}, {0x0000, 0x56}}},
    {"STA FFFFh",
     {.a = 0x5A}, {{0x0100, 0x32}, {0x0101, 0xFF}, {0x0102, 0xFF}},
     {.pc = 0x0103, .a = 0x5A}, 4, 13, {{0xFFFF, 0x5A}}},
    {"LDA 1234h",
     {}, {{0x0100, 0x3A}, {0x0101, 0x34}, {0x0102, 0x12}, {0x1234, 0xA5}},
     {.pc = 0x0103, .a = 0xA5}, 4, 13},
    {"INX B: FFFFh wraps to 0000h",
     {.b = 0xFF, .c = 0xFF, .f = F1 | Z | CY}, {{0x0100, 0x03}},
     {.pc = 0x0101, .f = F1 | Z | CY}, 1, 5},
    {"INX D: the low byte carries into the high byte",
     {.d = 0x12, .e = 0xFF}, {{0x0100, 0x13}},
     {.pc = 0x0101, .d = 0x13, .e = 0x00}, 1, 5},
    {"DCX H: the low byte borrows from the high byte",
     {.h = 0x13, .l = 0x00}, {{0x0100, 0x2B}},
     {.pc = 0x0101, .h = 0x12, .l = 0xFF}, 1, 5},
    {"DCX SP: 0000h wraps to FFFFh",
     {.sp = 0x0000}, {{0x0100, 0x3B}},
     {.pc = 0x0101, .sp = 0xFFFF}, 1, 5},
    {"INX SP",
     {.sp = 0xFFFF}, {{0x0100, 0x33}},
     {.pc = 0x0101, .sp = 0x0000}, 1, 5},

    // Calls, returns and RST.
    {"RST 7 at 1234h pushes 1235h and continues at 0038h",
     {.pc = 0x1234}, {{0x1234, 0xFF}},
     {.pc = 0x0038, .sp = 0x7FFE}, 3, 11, {{0x7FFF, 0x12}, {0x7FFE, 0x35}}},
    {"RET at 0038h returns to 1235h",
     {.pc = 0x0038, .sp = 0x7FFE}, {{0x0038, 0xC9}, {0x7FFE, 0x35}, {0x7FFF, 0x12}},
     {.pc = 0x1235, .sp = 0x8000}, 3, 10},
    {"CNZ 2000h with Z 1: only pc + 3, yet 5 and 17",
     {.f = F1 | Z}, {{0x0100, 0xC4}, {0x0101, 0x00}, {0x0102, 0x20}},
     {.pc = 0x0103, .f = F1 | Z}, 5, 17},
    {"CNZ 2000h with Z 0: pushes 0103h",
     {}, {{0x0100, 0xC4}, {0x0101, 0x00}, {0x0102, 0x20}},
     {.pc = 0x2000, .sp = 0x7FFE}, 5, 17, {{0x7FFF, 0x01}, {0x7FFE, 0x03}}},
    {"RZ with Z 0: only pc + 1, yet 3 and 11",
     {}, {{0x0100, 0xC8}},
     {.pc = 0x0101}, 3, 11},
    {"RZ with Z 1 returns",
     {.f = F1 | Z}, {{0x0100, 0xC8}, {0x8000, 0x00}, {0x8001, 0x30}},
     {.pc = 0x3000, .sp = 0x8002, .f = F1 | Z}, 3, 11},
    {"PCHL",
     {.h = 0x12, .l = 0x34}, {{0x0100, 0xE9}},
     {.pc = 0x1234, .h = 0x12, .l = 0x34}, 1, 5},
    {"SPHL",
     {.h = 0x12, .l = 0x34}, {{0x0100, 0xF9}},
     {.pc = 0x0101, .sp = 0x1234, .h = 0x12, .l = 0x34}, 1, 5},

    // Addition.
    {"ADD B: 0Fh + 01h = 10h, AC 1, CY 0",
     {.b = 0x01, .a = 0x0F}, {{0x0100, 0x80}},
     {.pc = 0x0101, .b = 0x01, .a = 0x10, .f = F1 | AC}, 1, 4},
    {"ADD B: FFh + 01h = 00h, Z, AC and CY",
     {.b = 0x01, .a = 0xFF}, {{0x0100, 0x80}},
     {.pc = 0x0101, .b = 0x01, .a = 0x00, .f = F1 | Z | AC | P | CY}, 1, 4},
    {"ADD B: 70h + 10h = 80h, S 1, no carries",
     {.b = 0x10, .a = 0x70, .f = F1 | Z | CY}, {{0x0100, 0x80}},
     {.pc = 0x0101, .b = 0x10, .a = 0x80, .f = F1 | S}, 1, 4},
    {"ADC C: 0Eh + 01h + CY = 10h",
     {.c = 0x01, .a = 0x0E, .f = F1 | CY}, {{0x0100, 0x89}},
     {.pc = 0x0101, .c = 0x01, .a = 0x10, .f = F1 | AC}, 1, 4},
    {"ADC A: 80h + 80h + CY = 01h, CY 1",
     {.a = 0x80, .f = F1 | CY}, {{0x0100, 0x8F}},
     {.pc = 0x0101, .a = 0x01, .f = F1 | CY}, 1, 4},
    {"ADD M",
     {.h = 0x20, .a = 0x01}, {{0x0100, 0x86}, {0x2000, 0x02}},
     {.pc = 0x0101, .h = 0x20, .a = 0x03, .f = F1 | P}, 2, 7},
    {"ADI 0F0h: 20h + F0h = 10h, CY 1",
     {.a = 0x20}, {{0x0100, 0xC6}, {0x0101, 0xF0}},
     {.pc = 0x0102, .a = 0x10, .f = F1 | CY}, 2, 7},
    {"ACI 00h with CY adds the carry",
     {.a = 0xFF, .f = F1 | CY}, {{0x0100, 0xCE}, {0x0101, 0x00}},
     {.pc = 0x0102, .a = 0x00, .f = F1 | Z | AC | P | CY}, 2, 7},
    {"ADD keeps bits 3 and 5, and a cleared bit 1",
     {.b = 0x01, .a = 0x01, .f = 0x28}, {{0x0100, 0x80}},
     {.pc = 0x0101, .b = 0x01, .a = 0x02, .f = 0x28}, 1, 4},

    // Subtraction: AC is the borrow out of the low half.
    {"SUB A: 00h, Z 1, P 1, AC 0, CY 0",
     {.a = 0x3C, .f = F1 | S | AC | CY}, {{0x0100, 0x97}},
     {.pc = 0x0101, .a = 0x00, .f = F1 | Z | P}, 1, 4},
    {"SBB A with CY 1: FFh, CY 1, AC 1",
     {.a = 0x3C, .f = F1 | CY}, {{0x0100, 0x9F}},
     {.pc = 0x0101, .a = 0xFF, .f = F1 | S | AC | P | CY}, 1, 4},
    {"SUB B: 10h - 01h borrows in the low half",
     {.b = 0x01, .a = 0x10}, {{0x0100, 0x90}},
     {.pc = 0x0101, .b = 0x01, .a = 0x0F, .f = F1 | AC | P}, 1, 4},
    {"SUB B: 35h - 12h, no borrow",
     {.b = 0x12, .a = 0x35, .f = F1 | AC | CY}, {{0x0100, 0x90}},
     {.pc = 0x0101, .b = 0x12, .a = 0x23, .f = F1}, 1, 4},
    {"SBB B: 05h - 04h - CY = 00h, no borrow",
     {.b = 0x04, .a = 0x05, .f = F1 | CY}, {{0x0100, 0x98}},
     {.pc = 0x0101, .b = 0x04, .a = 0x00, .f = F1 | Z | P}, 1, 4},
    {"SBB B: 05h - 05h - CY borrows everywhere",
     {.b = 0x05, .a = 0x05, .f = F1 | CY}, {{0x0100, 0x98}},
     {.pc = 0x0101, .b = 0x05, .a = 0xFF, .f = F1 | S | AC | P | CY}, 1, 4},
    {"SUI 07h: 05h - 07h = FEh",
     {.a = 0x05}, {{0x0100, 0xD6}, {0x0101, 0x07}},
     {.pc = 0x0102, .a = 0xFE, .f = F1 | S | AC | CY}, 2, 7},
    {"SBI 00h with CY",
     {.a = 0x00, .f = F1 | CY}, {{0x0100, 0xDE}, {0x0101, 0x00}},
     {.pc = 0x0102, .a = 0xFF, .f = F1 | S | AC | P | CY}, 2, 7},
    {"SUB M",
     {.h = 0x20, .a = 0x09}, {{0x0100, 0x96}, {0x2000, 0x02}},
     {.pc = 0x0101, .h = 0x20, .a = 0x07, .f = F1}, 2, 7},

    // Compare: the subtraction's flags, A kept.
    {"CMP B: 05h with 07h",
     {.b = 0x07, .a = 0x05}, {{0x0100, 0xB8}},
     {.pc = 0x0101, .b = 0x07, .a = 0x05, .f = F1 | S | AC | CY}, 1, 4},
    {"CMP B: equal values",
     {.b = 0x42, .a = 0x42, .f = F1 | CY}, {{0x0100, 0xB8}},
     {.pc = 0x0101, .b = 0x42, .a = 0x42, .f = F1 | Z | P}, 1, 4},
    {"CMP M",
     {.h = 0x20, .a = 0x09}, {{0x0100, 0xBE}, {0x2000, 0x02}},
     {.pc = 0x0101, .h = 0x20, .a = 0x09, .f = F1}, 2, 7},
    {"CPI 07h with A 05h",
     {.a = 0x05}, {{0x0100, 0xFE}, {0x0101, 0x07}},
     {.pc = 0x0102, .a = 0x05, .f = F1 | S | AC | CY}, 2, 7},

    // Increment and decrement: CY untouched.
    {"INR B: 0Fh to 10h, AC 1",
     {.b = 0x0F, .f = F1 | CY}, {{0x0100, 0x04}},
     {.pc = 0x0101, .b = 0x10, .f = F1 | AC | CY}, 1, 5},
    {"INR A: FFh to 00h",
     {.a = 0xFF}, {{0x0100, 0x3C}},
     {.pc = 0x0101, .a = 0x00, .f = F1 | Z | AC | P}, 1, 5},
    {"INR L: 12h to 13h, AC 0",
     {.l = 0x12, .f = F1 | AC}, {{0x0100, 0x2C}},
     {.pc = 0x0101, .l = 0x13, .f = F1}, 1, 5},
    {"DCR B: 00h to FFh, AC 1, S 1",
     {.b = 0x00}, {{0x0100, 0x05}},
     {.pc = 0x0101, .b = 0xFF, .f = F1 | S | AC | P}, 1, 5},
    {"DCR C: 10h to 0Fh, AC 1",
     {.c = 0x10}, {{0x0100, 0x0D}},
     {.pc = 0x0101, .c = 0x0F, .f = F1 | AC | P}, 1, 5},
    {"DCR D: 11h to 10h, AC 0",
     {.d = 0x11, .f = F1 | AC | CY}, {{0x0100, 0x15}},
     {.pc = 0x0101, .d = 0x10, .f = F1 | CY}, 1, 5},
    {"DCR E: 01h to 00h",
     {.e = 0x01}, {{0x0100, 0x1D}},
     {.pc = 0x0101, .e = 0x00, .f = F1 | Z | P}, 1, 5},
    {"INR M",
     {.h = 0x20}, {{0x0100, 0x34}, {0x2000, 0xFF}},
     {.pc = 0x0101, .h = 0x20, .f = F1 | Z | AC | P}, 3, 10, {{0x2000, 0x00}}},
    {"DCR M",
     {.h = 0x20, .l = 0x01}, {{0x0100, 0x35}, {0x2001, 0x00}},
     {.pc = 0x0101, .h = 0x20, .l = 0x01, .f = F1 | S | AC | P}, 3, 10, {{0x2001, 0xFF}}},

    // Logic: AC and CY cleared.
    {"ANA B clears AC and CY",
     {.b = 0x0F, .a = 0xFF, .f = F1 | AC | CY}, {{0x0100, 0xA0}},
     {.pc = 0x0101, .b = 0x0F, .a = 0x0F, .f = F1 | P}, 1, 4},
    {"ANA B: 08h AND 08h leaves AC 0",
     {.b = 0x08, .a = 0x08}, {{0x0100, 0xA0}},
     {.pc = 0x0101, .b = 0x08, .a = 0x08, .f = F1}, 1, 4},
    {"ANI 80h",
     {.a = 0xC1, .f = F1 | CY}, {{0x0100, 0xE6}, {0x0101, 0x80}},
     {.pc = 0x0102, .a = 0x80, .f = F1 | S}, 2, 7},
    {"ORA A on 00h sets Z and P",
     {.a = 0x00, .f = F1 | CY | AC}, {{0x0100, 0xB7}},
     {.pc = 0x0101, .a = 0x00, .f = F1 | Z | P}, 1, 4},
    {"ORI 01h",
     {.a = 0x10}, {{0x0100, 0xF6}, {0x0101, 0x01}},
     {.pc = 0x0102, .a = 0x11, .f = F1 | P}, 2, 7},
    {"XRA A clears A",
     {.a = 0x5A, .f = F1 | S | CY}, {{0x0100, 0xAF}},
     {.pc = 0x0101, .a = 0x00, .f = F1 | Z | P}, 1, 4},
    {"XRI 0FFh",
     {.a = 0x0F}, {{0x0100, 0xEE}, {0x0101, 0xFF}},
     {.pc = 0x0102, .a = 0xF0, .f = F1 | S | P}, 2, 7},
    {"XRA M",
     {.h = 0x20, .a = 0x03}, {{0x0100, 0xAE}, {0x2000, 0x01}},
     {.pc = 0x0101, .h = 0x20, .a = 0x02, .f = F1}, 2, 7},

    // Decimal adjust.
    {"DAA on 9Ah: 00h, AC 1, CY 1, Z 1, P 1",
     {.a = 0x9A}, {{0x0100, 0x27}},
     {.pc = 0x0101, .a = 0x00, .f = F1 | Z | AC | P | CY}, 1, 4},
    {"DAA on 15h: unchanged, every flag 0",
     {.a = 0x15}, {{0x0100, 0x27}},
     {.pc = 0x0101, .a = 0x15, .f = F1}, 1, 4},
    {"DAA on FFh (99h + 66h): 65h, CY 1",
     {.a = 0xFF}, {{0x0100, 0x27}},
     {.pc = 0x0101, .a = 0x65, .f = F1 | AC | P | CY}, 1, 4},
    {"DAA on FAh: 60h, CY 1",
     {.a = 0xFA}, {{0x0100, 0x27}},
     {.pc = 0x0101, .a = 0x60, .f = F1 | AC | P | CY}, 1, 4},
    {"DAA on 9Fh: 05h, CY 1",
     {.a = 0x9F}, {{0x0100, 0x27}},
     {.pc = 0x0101, .a = 0x05, .f = F1 | AC | P | CY}, 1, 4},
    {"DAA on A3h with AC 1: 09h, CY 1",
     {.a = 0xA3, .f = F1 | AC | Z}, {{0x0100, 0x27}},
     {.pc = 0x0101, .a = 0x09, .f = F1 | AC | P | CY}, 1, 4},
    {"DAA on 03h with AC 1 keeps AC 1",
     {.a = 0x03, .f = F1 | AC}, {{0x0100, 0x27}},
     {.pc = 0x0101, .a = 0x09, .f = F1 | AC | P}, 1, 4},
    {"DAA on 12h with CY 1: 72h",
     {.a = 0x12, .f = F1 | CY}, {{0x0100, 0x27}},
     {.pc = 0x0101, .a = 0x72, .f = F1 | P | CY}, 1, 4},

    // Rotates, complements, carry.
    {"RLC: 80h to 01h, CY 1",
     {.a = 0x80}, {{0x0100, 0x07}},
     {.pc = 0x0101, .a = 0x01, .f = F1 | CY}, 1, 4},
    {"RRC: 01h to 80h, CY 1",
     {.a = 0x01, .f = F1 | Z}, {{0x0100, 0x0F}},
     {.pc = 0x0101, .a = 0x80, .f = F1 | Z | CY}, 1, 4},
    {"RAL: 40h with CY 1 to 81h, CY 0",
     {.a = 0x40, .f = F1 | CY}, {{0x0100, 0x17}},
     {.pc = 0x0101, .a = 0x81}, 1, 4},
    {"RAL: 80h with CY 0 to 00h, CY 1",
     {.a = 0x80}, {{0x0100, 0x17}},
     {.pc = 0x0101, .a = 0x00, .f = F1 | CY}, 1, 4},
    {"RAR: 01h with CY 0 to 00h, CY 1",
     {.a = 0x01}, {{0x0100, 0x1F}},
     {.pc = 0x0101, .a = 0x00, .f = F1 | CY}, 1, 4},
    {"RAR: 02h with CY 1 to 81h, CY 0",
     {.a = 0x02, .f = F1 | CY}, {{0x0100, 0x1F}},
     {.pc = 0x0101, .a = 0x81}, 1, 4},
    {"CMA",
     {.a = 0x5A, .f = F1 | CY}, {{0x0100, 0x2F}},
     {.pc = 0x0101, .a = 0xA5, .f = F1 | CY}, 1, 4},
    {"STC keeps a cleared bit 1",
     {.f = 0x00}, {{0x0100, 0x37}},
     {.pc = 0x0101, .f = CY}, 1, 4},
    {"CMC sets",
     {}, {{0x0100, 0x3F}},
     {.pc = 0x0101, .f = F1 | CY}, 1, 4},
    {"CMC clears",
     {.f = F1 | CY | Z}, {{0x0100, 0x3F}},
     {.pc = 0x0101, .f = F1 | Z}, 1, 4},

    // Double add: CY only.
    {"DAD B: FFFFh + 0001h = 0000h, CY 1",
     {.b = 0x00, .c = 0x01, .h = 0xFF, .l = 0xFF, .f = F1 | Z}, {{0x0100, 0x09}},
     {.pc = 0x0101, .c = 0x01, .f = F1 | Z | CY}, 3, 10},
    {"DAD D: the low byte carries into H",
     {.d = 0x00, .e = 0x80, .h = 0x12, .l = 0x80, .f = F1 | CY}, {{0x0100, 0x19}},
     {.pc = 0x0101, .e = 0x80, .h = 0x13, .l = 0x00}, 3, 10},
    {"DAD H doubles HL",
     {.h = 0x81, .l = 0x23}, {{0x0100, 0x29}},
     {.pc = 0x0101, .h = 0x02, .l = 0x46, .f = F1 | CY}, 3, 10},
    {"DAD SP",
     {.sp = 0x1000, .h = 0x00, .l = 0x10}, {{0x0100, 0x39}},
     {.pc = 0x0101, .sp = 0x1000, .h = 0x10, .l = 0x10}, 3, 10},

    // Moves and exchanges.
    {"MOV B,C",
     {.c = 0x42}, {{0x0100, 0x41}},
     {.pc = 0x0101, .b = 0x42, .c = 0x42}, 1, 5},
    {"MOV L,A",
     {.a = 0x99}, {{0x0100, 0x6F}},
     {.pc = 0x0101, .l = 0x99, .a = 0x99}, 1, 5},
    {"MOV M,A",
     {.h = 0x20, .l = 0x10, .a = 0x77}, {{0x0100, 0x77}},
     {.pc = 0x0101, .h = 0x20, .l = 0x10, .a = 0x77}, 2, 7, {{0x2010, 0x77}}},
    {"MOV H,M reads M at the old HL",
     {.h = 0x20, .l = 0x10}, {{0x0100, 0x66}, {0x2010, 0x30}},
     {.pc = 0x0101, .h = 0x30, .l = 0x10}, 2, 7},
    {"MVI M,5Ah",
     {.h = 0x20}, {{0x0100, 0x36}, {0x0101, 0x5A}},
     {.pc = 0x0102, .h = 0x20}, 3, 10, {{0x2000, 0x5A}}},
    {"MVI E,5Ah",
     {}, {{0x0100, 0x1E}, {0x0101, 0x5A}},
     {.pc = 0x0102, .e = 0x5A}, 2, 7},
    {"STAX D",
     {.d = 0x30, .e = 0x01, .a = 0x11}, {{0x0100, 0x12}},
     {.pc = 0x0101, .d = 0x30, .e = 0x01, .a = 0x11}, 2, 7, {{0x3001, 0x11}}},
    {"LDAX B",
     {.b = 0x30, .c = 0x02}, {{0x0100, 0x0A}, {0x3002, 0x22}},
     {.pc = 0x0101, .b = 0x30, .c = 0x02, .a = 0x22}, 2, 7},
    {"XCHG",
     {.d = 0x12, .e = 0x34, .h = 0x56, .l = 0x78}, {{0x0100, 0xEB}},
     {.pc = 0x0101, .d = 0x56, .e = 0x78, .h = 0x12, .l = 0x34}, 1, 4},
    {"XTHL",
     {.h = 0x56, .l = 0x78}, {{0x0100, 0xE3}, {0x8000, 0x34}, {0x8001, 0x12}},
     {.pc = 0x0101, .h = 0x12, .l = 0x34}, 5, 18, {{0x8000, 0x78}, {0x8001, 0x56}}},

    // The program status word.
    {"PUSH PSW: A high, flags low",
     {.a = 0x12, .f = 0xD7}, {{0x0100, 0xF5}},
     {.pc = 0x0101, .sp = 0x7FFE, .a = 0x12, .f = 0xD7}, 3, 11, {{0x7FFF, 0x12}, {0x7FFE, 0xD7}}},
    {"POP PSW of FFh: f D7h",
     {}, {{0x0100, 0xF1}, {0x8000, 0xFF}, {0x8001, 0x34}},
     {.pc = 0x0101, .sp = 0x8002, .a = 0x34, .f = 0xD7}, 3, 10},
    {"POP PSW of 00h: f 02h",
     {.a = 0x55, .f = 0xFF}, {{0x0100, 0xF1}},
     {.pc = 0x0101, .sp = 0x8002, .a = 0x00, .f = 0x02}, 3, 10},
    {"POP H",
     {}, {{0x0100, 0xE1}, {0x8000, 0x34}, {0x8001, 0x12}},
     {.pc = 0x0101, .sp = 0x8002, .h = 0x12, .l = 0x34}, 3, 10},
    {"PUSH D",
     {.d = 0xAB, .e = 0xCD}, {{0x0100, 0xD5}},
     {.pc = 0x0101, .sp = 0x7FFE, .d = 0xAB, .e = 0xCD}, 3, 11, {{0x7FFF, 0xAB}, {0x7FFE, 0xCD}}},

    // Ports without devices, halt, and the instructions that do nothing.
    {"IN 50h with no input handler leaves A",
     {.a = 0x3C}, {{0x0100, 0xDB}, {0x0101, 0x50}},
     {.pc = 0x0102, .a = 0x3C}, 3, 10},
    {"OUT 51h with no output handler does nothing",
     {.a = 0x3C}, {{0x0100, 0xD3}, {0x0101, 0x51}},
     {.pc = 0x0102, .a = 0x3C}, 3, 10},
    {"HLT clears running",
     {}, {{0x0100, 0x76}},
     {.pc = 0x0101, .running = 0}, 1, 7},
    {"NOP",
     {.a = 0x01, .f = 0xFF}, {{0x0100, 0x00}},
     {.pc = 0x0101, .a = 0x01, .f = 0xFF}, 1, 4},
    {"DI",
     {}, {{0x0100, 0xF3}},
     {.pc = 0x0101}, 1, 4},
    {"EI",
     {}, {{0x0100, 0xFB}},
     {.pc = 0x0101}, 1, 4},
};
// clang-format on

class InstructionCase : public ::testing::TestWithParam<Case> {
protected:
    // GoogleTest builds a new fixture object for each case, so this holds a reference to the
    // process-wide library; a member of its own would load the file again every time.
    const orbel::OrbelLibrary& lib = orbel::OrbelLibrary::shared();
};

// Writes the registers and `running` alone. The counters and the other fields of the record stay
// as the Machine set them up, which the counter checks after the step depend on.
void setRegs(CpuState& s, const Regs& r) {
    s.pc = r.pc, s.sp = r.sp, s.b = r.b, s.c = r.c, s.d = r.d, s.e = r.e, s.h = r.h, s.l = r.l;
    s.a = r.a, s.f = r.f, s.running = r.running;
}

// The reverse of setRegs: copies the packed record's registers into a plain struct that can be
// compared and printed by reference. The values are positional and must match the order in Regs.
// Brace initialization rejects narrowing, so a record field that grew wider than its counterpart
// would stop compiling here and not lose its upper bits.
Regs regsOf(const CpuState& s) {
    return {s.pc, s.sp, s.b, s.c, s.d, s.e, s.h, s.l, s.a, s.f, s.running};
}

// Runs one row: build a fresh machine, poke memory, set the registers, derive the expected memory,
// execute a single instruction, then compare registers, counters and memory. A new Machine per
// case keeps results independent of the order in which cases run.
TEST_P(InstructionCase, RunsAsListed) {
    // ASSERT ends the case here, since the step below calls through the table of entry points,
    // which is known to be full only when complete() is true.
    ASSERT_TRUE(lib.complete()) << lib.error();
    const Case& c = GetParam();
    orbel::Machine m;
    // Poked byte by byte and not through load(), because a case scatters its bytes: the opcode at
    // 0100h, say, and its operand data at 2000h or at the stack.
    for (const Poke& p : c.memory) m.memory[p.address] = p.value;
    setRegs(m.state, c.before);
    // This copy has to be taken after the pokes and before the step. Earlier, it would lack the
    // case's own bytes; later, it would already contain any stray write and hide it.
    std::vector<std::uint8_t> expectedMemory = m.memory;
    // Lays the intended changes over the snapshot. For "DCR M" the byte at 2001h is 00h in the
    // machine and FFh in the expected copy until the step makes them agree.
    for (const Poke& p : c.written) expectedMemory[p.address] = p.value;

    // Each case expects a return value of 0, HLT and the ports without handlers included. Being an
    // EXPECT, a different value is reported and the comparisons below still run.
    EXPECT_EQ(m.step(lib), 0);

    // Compares all registers at once, so one failure prints the complete expected and actual sets,
    // including registers the instruction had no business changing.
    EXPECT_EQ(regsOf(m.state), c.after);
    // Fields of the packed record are compared as copies: a reference to one may be misaligned.
    EXPECT_EQ(std::uint32_t{m.state.machineCycles}, c.cycles);
    EXPECT_EQ(std::uint32_t{m.state.tStates}, c.states);
    // This field is not part of Regs, so the register comparison would miss a write to it.
    EXPECT_EQ(m.state.reserved, 0);
    // Walks the whole memory and not just the addresses in `written`; that is how a write to the
    // wrong place is caught, for example a push that fails to wrap below 0000h.
    for (std::size_t address = 0; address < expectedMemory.size(); ++address) {
        // ASSERT stops at the first differing address, so an instruction that damages a large
        // block yields one message and not thousands. It comes last so that leaving the function
        // skips no other check.
        ASSERT_EQ(m.memory[address], expectedMemory[address])
            << "memory at " << std::hex << address << "h";
    }
}

// Turns each row of kCases into a test of its own. The tests are numbered by position in the
// table, so inserting a row shifts the numbers of those after it; a filter that relies on a number
// then selects another case.
INSTANTIATE_TEST_SUITE_P(Orbel, InstructionCase, ::testing::ValuesIn(kCases));

// Both counters are 32-bit and must carry on from 0 after overflow, neither sticking at the
// maximum nor disturbing each other. The table cannot show this, as its cases do not preset the
// counters.
TEST(InstructionCounters, WrapModulo2To32) {
    const orbel::OrbelLibrary& lib = orbel::OrbelLibrary::shared();
    ASSERT_TRUE(lib.complete()) << lib.error();
    orbel::Machine m;
    // The program sits at 0000h because a new Machine has pc 0, so no register setup is needed. sp
    // is 0 as well, so the return address goes to the top of memory and leaves the instruction
    // alone.
    m.load(0x0000, {0xCD, 0x00, 0x10});  // CALL 1000h: 5 cycles, 17 states
    // Two below the wrap: FFFFFFFEh + 5 = 100000003h, of which the low 32 bits are 3.
    m.state.machineCycles = 0xFFFFFFFE;
    // Sixteen below the wrap: FFFFFFF0h + 17 = 100000001h, of which the low 32 bits are 1. The two
    // expected results differ, so counters updated with each other's amounts would fail.
    m.state.tStates = 0xFFFFFFF0;
    m.step(lib);
    EXPECT_EQ(std::uint32_t{m.state.machineCycles}, 3u);
    EXPECT_EQ(std::uint32_t{m.state.tStates}, 1u);
}

}  // namespace
