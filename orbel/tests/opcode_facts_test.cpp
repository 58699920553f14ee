// Length and counts of all 256 opcodes, checked on the loaded library against a reference list
// kept apart from the library's own grids: one row per opcode with its mnemonic, so a slip in
// either shows as a difference. Conditional transfers run both ways and must count the same.

#include "orbel_library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

namespace {

// The zeros in an undefined opcode's row are expectations too: length 0 means pc must stay on the
// opcode, and zero counts mean the two counters must not move. The general checks therefore cover
// these rows without a special case.
struct Reference {
    std::uint8_t opcode;
    const char* mnemonic;  // "-" for an undefined opcode
    // There is one pair of counts per opcode, so a conditional call or return has the same figures
    // whether or not it is taken, such as 5 and 17 for CNZ.
    int length, cycles, states;
};

// clang-format off
constexpr Reference kReference[256] = {
    {0x00, "NOP", 1, 1, 4},
    {0x01, "LXI B,d16", 3, 3, 10},
    {0x02, "STAX B", 1, 2, 7},
    {0x03, "INX B", 1, 1, 5},
    {0x04, "INR B", 1, 1, 5},
    {0x05, "DCR B", 1, 1, 5},
    {0x06, "MVI B,d8", 2, 2, 7},
    {0x07, "RLC", 1, 1, 4},
    {0x08, "-", 0, 0, 0},
    {0x09, "DAD B", 1, 3, 10},
    {0x0A, "LDAX B", 1, 2, 7},
    {0x0B, "DCX B", 1, 1, 5},
    {0x0C, "INR C", 1, 1, 5},
    {0x0D, "DCR C", 1, 1, 5},
    {0x0E, "MVI C,d8", 2, 2, 7},
    {0x0F, "RRC", 1, 1, 4},
    {0x10, "-", 0, 0, 0},
    {0x11, "LXI D,d16", 3, 3, 10},
    {0x12, "STAX D", 1, 2, 7},
    {0x13, "INX D", 1, 1, 5},
    {0x14, "INR D", 1, 1, 5},
    {0x15, "DCR D", 1, 1, 5},
    {0x16, "MVI D,d8", 2, 2, 7},
    {0x17, "RAL", 1, 1, 4},
    {0x18, "-", 0, 0, 0},
    {0x19, "DAD D", 1, 3, 10},
    {0x1A, "LDAX D", 1, 2, 7},
    {0x1B, "DCX D", 1, 1, 5},
    {0x1C, "INR E", 1, 1, 5},
    {0x1D, "DCR E", 1, 1, 5},
    {0x1E, "MVI E,d8", 2, 2, 7},
    {0x1F, "RAR", 1, 1, 4},
    {0x20, "-", 0, 0, 0},
    {0x21, "LXI H,d16", 3, 3, 10},
    {0x22, "SHLD a16", 3, 5, 16},
    {0x23, "INX H", 1, 1, 5},
    {0x24, "INR H", 1, 1, 5},
    {0x25, "DCR H", 1, 1, 5},
    {0x26, "MVI H,d8", 2, 2, 7},
    {0x27, "DAA", 1, 1, 4},
    {0x28, "-", 0, 0, 0},
    {0x29, "DAD H", 1, 3, 10},
    {0x2A, "LHLD a16", 3, 5, 16},
    {0x2B, "DCX H", 1, 1, 5},
    {0x2C, "INR L", 1, 1, 5},
    {0x2D, "DCR L", 1, 1, 5},
    {0x2E, "MVI L,d8", 2, 2, 7},
    {0x2F, "CMA", 1, 1, 4},
    {0x30, "-", 0, 0, 0},
    {0x31, "LXI SP,d16", 3, 3, 10},
    {0x32, "STA a16", 3, 4, 13},
    {0x33, "INX SP", 1, 1, 5},
    {0x34, "INR M", 1, 3, 10},
    {0x35, "DCR M", 1, 3, 10},
    {0x36, "MVI M,d8", 2, 3, 10},
    {0x37, "STC", 1, 1, 4},
    {0x38, "-", 0, 0, 0},
    {0x39, "DAD SP", 1, 3, 10},
    {0x3A, "LDA a16", 3, 4, 13},
    {0x3B, "DCX SP", 1, 1, 5},
    {0x3C, "INR A", 1, 1, 5},
    {0x3D, "DCR A", 1, 1, 5},
    {0x3E, "MVI A,d8", 2, 2, 7},
    {0x3F, "CMC", 1, 1, 4},
    {0x40, "MOV B,B", 1, 1, 5},
    {0x41, "MOV B,C", 1, 1, 5},
    {0x42, "MOV B,D", 1, 1, 5},
    {0x43, "MOV B,E", 1, 1, 5},
    {0x44, "MOV B,H", 1, 1, 5},
    {0x45, "MOV B,L", 1, 1, 5},
    {0x46, "MOV B,M", 1, 2, 7},
    {0x47, "MOV B,A", 1, 1, 5},
    {0x48, "MOV C,B", 1, 1, 5},
    {0x49, "MOV C,C", 1, 1, 5},
    {0x4A, "MOV C,D", 1, 1, 5},
    {0x4B, "MOV C,E", 1, 1, 5},
    {0x4C, "MOV C,H", 1, 1, 5},
    {0x4D, "MOV C,L", 1, 1, 5},
    {0x4E, "MOV C,M", 1, 2, 7},
    {0x4F, "MOV C,A", 1, 1, 5},
    {0x50, "MOV D,B", 1, 1, 5},
    {0x51, "MOV D,C", 1, 1, 5},
    {0x52, "MOV D,D", 1, 1, 5},
    {0x53, "MOV D,E", 1, 1, 5},
    {0x54, "MOV D,H", 1, 1, 5},
    {0x55, "MOV D,L", 1, 1, 5},
    {0x56, "MOV D,M", 1, 2, 7},
    {0x57, "MOV D,A", 1, 1, 5},
    {0x58, "MOV E,B", 1, 1, 5},
    {0x59, "MOV E,C", 1, 1, 5},
    {0x5A, "MOV E,D", 1, 1, 5},
    {0x5B, "MOV E,E", 1, 1, 5},
    {0x5C, "MOV E,H", 1, 1, 5},
    {0x5D, "MOV E,L", 1, 1, 5},
    {0x5E, "MOV E,M", 1, 2, 7},
    {0x5F, "MOV E,A", 1, 1, 5},
    {0x60, "MOV H,B", 1, 1, 5},
    {0x61, "MOV H,C", 1, 1, 5},
    {0x62, "MOV H,D", 1, 1, 5},
    {0x63, "MOV H,E", 1, 1, 5},
    {0x64, "MOV H,H", 1, 1, 5},
    {0x65, "MOV H,L", 1, 1, 5},
    {0x66, "MOV H,M", 1, 2, 7},
    {0x67, "MOV H,A", 1, 1, 5},
    {0x68, "MOV L,B", 1, 1, 5},
    {0x69, "MOV L,C", 1, 1, 5},
    {0x6A, "MOV L,D", 1, 1, 5},
    {0x6B, "MOV L,E", 1, 1, 5},
    {0x6C, "MOV L,H", 1, 1, 5},
    {0x6D, "MOV L,L", 1, 1, 5},
    {0x6E, "MOV L,M", 1, 2, 7},
    {0x6F, "MOV L,A", 1, 1, 5},
    {0x70, "MOV M,B", 1, 2, 7},
    {0x71, "MOV M,C", 1, 2, 7},
    {0x72, "MOV M,D", 1, 2, 7},
    {0x73, "MOV M,E", 1, 2, 7},
    {0x74, "MOV M,H", 1, 2, 7},
    {0x75, "MOV M,L", 1, 2, 7},
    {0x76, "HLT", 1, 1, 7},
    {0x77, "MOV M,A", 1, 2, 7},
    {0x78, "MOV A,B", 1, 1, 5},
    {0x79, "MOV A,C", 1, 1, 5},
    {0x7A, "MOV A,D", 1, 1, 5},
    {0x7B, "MOV A,E", 1, 1, 5},
    {0x7C, "MOV A,H", 1, 1, 5},
    {0x7D, "MOV A,L", 1, 1, 5},
    {0x7E, "MOV A,M", 1, 2, 7},
    {0x7F, "MOV A,A", 1, 1, 5},
    {0x80, "ADD B", 1, 1, 4},
    {0x81, "ADD C", 1, 1, 4},
    {0x82, "ADD D", 1, 1, 4},
    {0x83, "ADD E", 1, 1, 4},
    {0x84, "ADD H", 1, 1, 4},
    {0x85, "ADD L", 1, 1, 4},
    {0x86, "ADD M", 1, 2, 7},
    {0x87, "ADD A", 1, 1, 4},
    {0x88, "ADC B", 1, 1, 4},
    {0x89, "ADC C", 1, 1, 4},
    {0x8A, "ADC D", 1, 1, 4},
    {0x8B, "ADC E", 1, 1, 4},
    {0x8C, "ADC H", 1, 1, 4},
    {0x8D, "ADC L", 1, 1, 4},
    {0x8E, "ADC M", 1, 2, 7},
    {0x8F, "ADC A", 1, 1, 4},
    {0x90, "SUB B", 1, 1, 4},
    {0x91, "SUB C", 1, 1, 4},
    {0x92, "SUB D", 1, 1, 4},
    {0x93, "SUB E", 1, 1, 4},
    {0x94, "SUB H", 1, 1, 4},
    {0x95, "SUB L", 1, 1, 4},
    {0x96, "SUB M", 1, 2, 7},
    {0x97, "SUB A", 1, 1, 4},
    {0x98, "SBB B", 1, 1, 4},
    {0x99, "SBB C", 1, 1, 4},
    {0x9A, "SBB D", 1, 1, 4},
    {0x9B, "SBB E", 1, 1, 4},
    {0x9C, "SBB H", 1, 1, 4},
    {0x9D, "SBB L", 1, 1, 4},
    {0x9E, "SBB M", 1, 2, 7},
    {0x9F, "SBB A", 1, 1, 4},
    {0xA0, "ANA B", 1, 1, 4},
    {0xA1, "ANA C", 1, 1, 4},
    {0xA2, "ANA D", 1, 1, 4},
    {0xA3, "ANA E", 1, 1, 4},
    {0xA4, "ANA H", 1, 1, 4},
    {0xA5, "ANA L", 1, 1, 4},
    {0xA6, "ANA M", 1, 2, 7},
    {0xA7, "ANA A", 1, 1, 4},
    {0xA8, "XRA B", 1, 1, 4},
    {0xA9, "XRA C", 1, 1, 4},
    {0xAA, "XRA D", 1, 1, 4},
    {0xAB, "XRA E", 1, 1, 4},
    {0xAC, "XRA H", 1, 1, 4},
    {0xAD, "XRA L", 1, 1, 4},
    {0xAE, "XRA M", 1, 2, 7},
    {0xAF, "XRA A", 1, 1, 4},
    {0xB0, "ORA B", 1, 1, 4},
    {0xB1, "ORA C", 1, 1, 4},
    {0xB2, "ORA D", 1, 1, 4},
    {0xB3, "ORA E", 1, 1, 4},
    {0xB4, "ORA H", 1, 1, 4},
    {0xB5, "ORA L", 1, 1, 4},
    {0xB6, "ORA M", 1, 2, 7},
    {0xB7, "ORA A", 1, 1, 4},
    {0xB8, "CMP B", 1, 1, 4},
    {0xB9, "CMP C", 1, 1, 4},
    {0xBA, "CMP D", 1, 1, 4},
    {0xBB, "CMP E", 1, 1, 4},
    {0xBC, "CMP H", 1, 1, 4},
    {0xBD, "CMP L", 1, 1, 4},
    {0xBE, "CMP M", 1, 2, 7},
    {0xBF, "CMP A", 1, 1, 4},
    {0xC0, "RNZ", 1, 3, 11},
    {0xC1, "POP B", 1, 3, 10},
    {0xC2, "JNZ a16", 3, 3, 10},
    {0xC3, "JMP a16", 3, 3, 10},
    {0xC4, "CNZ a16", 3, 5, 17},
    {0xC5, "PUSH B", 1, 3, 11},
    {0xC6, "ADI d8", 2, 2, 7},
    {0xC7, "RST 0", 1, 3, 11},
    {0xC8, "RZ", 1, 3, 11},
    {0xC9, "RET", 1, 3, 10},
    {0xCA, "JZ a16", 3, 3, 10},
    {0xCB, "-", 0, 0, 0},
    {0xCC, "CZ a16", 3, 5, 17},
    {0xCD, "CALL a16", 3, 5, 17},
    {0xCE, "ACI d8", 2, 2, 7},
    {0xCF, "RST 1", 1, 3, 11},
    {0xD0, "RNC", 1, 3, 11},
    {0xD1, "POP D", 1, 3, 10},
    {0xD2, "JNC a16", 3, 3, 10},
    {0xD3, "OUT p8", 2, 3, 10},
    {0xD4, "CNC a16", 3, 5, 17},
    {0xD5, "PUSH D", 1, 3, 11},
    {0xD6, "SUI d8", 2, 2, 7},
    {0xD7, "RST 2", 1, 3, 11},
    {0xD8, "RC", 1, 3, 11},
    {0xD9, "-", 0, 0, 0},
    {0xDA, "JC a16", 3, 3, 10},
    {0xDB, "IN p8", 2, 3, 10},
    {0xDC, "CC a16", 3, 5, 17},
    {0xDD, "-", 0, 0, 0},
    {0xDE, "SBI d8", 2, 2, 7},
    {0xDF, "RST 3", 1, 3, 11},
    {0xE0, "RPO", 1, 3, 11},
    {0xE1, "POP H", 1, 3, 10},
    {0xE2, "JPO a16", 3, 3, 10},
    {0xE3, "XTHL", 1, 5, 18},
    {0xE4, "CPO a16", 3, 5, 17},
    {0xE5, "PUSH H", 1, 3, 11},
    {0xE6, "ANI d8", 2, 2, 7},
    {0xE7, "RST 4", 1, 3, 11},
    {0xE8, "RPE", 1, 3, 11},
    {0xE9, "PCHL", 1, 1, 5},
    {0xEA, "JPE a16", 3, 3, 10},
    {0xEB, "XCHG", 1, 1, 4},
    {0xEC, "CPE a16", 3, 5, 17},
    {0xED, "-", 0, 0, 0},
    {0xEE, "XRI d8", 2, 2, 7},
    {0xEF, "RST 5", 1, 3, 11},
    {0xF0, "RP", 1, 3, 11},
    {0xF1, "POP PSW", 1, 3, 10},
    {0xF2, "JP a16", 3, 3, 10},
    {0xF3, "DI", 1, 1, 4},
    {0xF4, "CP a16", 3, 5, 17},
    {0xF5, "PUSH PSW", 1, 3, 11},
    {0xF6, "ORI d8", 2, 2, 7},
    {0xF7, "RST 6", 1, 3, 11},
    {0xF8, "RM", 1, 3, 11},
    {0xF9, "SPHL", 1, 1, 5},
    {0xFA, "JM a16", 3, 3, 10},
    {0xFB, "EI", 1, 1, 4},
    {0xFC, "CM a16", 3, 5, 17},
    {0xFD, "-", 0, 0, 0},
    {0xFE, "CPI d8", 2, 2, 7},
    {0xFF, "RST 7", 1, 3, 11},
};
// clang-format on

constexpr std::uint16_t kAt = 0x4000;      // where the opcode runs
// The two bytes differ, so an operand read high byte first would give 3412h and fail. One-byte
// operands see only the low byte, 34h.
constexpr std::uint16_t kTarget = 0x1234;  // its 16-bit operand
// The return address lies at 8000h and 8001h, while a push writes 7FFFh and 7FFEh, so a pushed
// address never overwrites the one a return would pop.
constexpr std::uint16_t kStack = 0x8000;   // sp, holding the return address kReturn
// Differs from kTarget and kHL, so pc after a transfer shows which of the three sources it was
// taken from.
constexpr std::uint16_t kReturn = 0x5678;
// Serves as PCHL's destination and as the address of every M operand. It is well away from the
// opcode and the stack, so a write through HL, as in MOV M,B, cannot disturb either.
constexpr std::uint16_t kHL = 0x9ABC;

// substr cuts the count to what is left of the text, so a text shorter than the prefix simply
// compares unequal.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The flag a condition tests and the value that makes it hold, from the mnemonic's condition.
struct Condition {
    // A mask for the flag byte f, not a bit number, so it can be ORed straight into the flags a
    // run starts with.
    std::uint8_t flag;
    // False for the negative conditions: NZ holds while the Z flag is clear, so JNZ is made to
    // fail by setting Z.
    bool holdsWhenSet;
};
// Splits the mnemonic into a first letter J, C or R and a condition name that must match
// completely. CMP B gives "MP" and CALL gives "ALL", which are no conditions, while CP a16 gives
// "P". On false the output is left untouched, so callers initialise it to zero first.
bool conditionOf(std::string_view mnemonic, Condition& condition) {
    static constexpr struct {
        const char* name;
        Condition condition;
    } kConditions[] = {{"NZ", {cpustate::kFlagZ, false}},  {"Z", {cpustate::kFlagZ, true}},
                       {"NC", {cpustate::kFlagCY, false}}, {"C", {cpustate::kFlagCY, true}},
                       {"PO", {cpustate::kFlagP, false}},  {"PE", {cpustate::kFlagP, true}},
                       {"P", {cpustate::kFlagS, false}},   {"M", {cpustate::kFlagS, true}}};
    const char kind = mnemonic[0];
    if (kind != 'J' && kind != 'C' && kind != 'R') return false;
    // For "JNZ a16" the space is at 3, so two characters are taken: "NZ". "RNZ" has no space; find
    // then returns npos, and substr limits the huge count to the end of the text, which gives "NZ"
    // again.
    const std::string_view rest = mnemonic.substr(1, mnemonic.find(' ') - 1);
    for (const auto& c : kConditions) {
        // The whole name is compared, so the order of the table does not matter: "PO" cannot be
        // mistaken for "P".
        if (rest == c.name) {
            condition = c.condition;
            return true;
        }
    }
    return false;
}

// Where pc goes when the instruction transfers control, and whether it pushes a return address.
struct Transfer {
    // For a conditional instruction this is the address when the condition holds; when it fails,
    // pc is expected just past the instruction instead.
    std::uint16_t pc;
    bool pushes;
};
// Works out the destination from the mnemonic and the fixed values runOnce sets up, never from the
// library. Jumps and calls go to kTarget, returns to kReturn, PCHL to kHL, and RST n to 8 * n, so
// RST 7 goes to 0038h. On false the output is left as it was.
bool transferOf(std::string_view m, Transfer& transfer) {
    Condition condition{};
    const bool conditional = conditionOf(m, condition);
    // The first letter alone is not enough to tell a jump, call or return, since CMA and RLC share
    // those letters; it counts only once conditionOf has accepted the mnemonic.
    if ((conditional && m[0] == 'J') || startsWith(m, "JMP"))
        transfer = {kTarget, false};
    else if ((conditional && m[0] == 'C') || startsWith(m, "CALL"))
        transfer = {kTarget, true};
    else if ((conditional && m[0] == 'R') || m == "RET")
        transfer = {kReturn, false};
    else if (startsWith(m, "RST "))
        transfer = {static_cast<std::uint16_t>(8 * (m[4] - '0')), true};
    else if (m == "PCHL")
        transfer = {kHL, false};
    else
        return false;
    return true;
}

// Holds copies, because the machine that produced them is gone when runOnce returns.
struct Outcome {
    CpuState after;
    std::int32_t result;
    // The word just below kStack. It is read after every instruction, so it means something only
    // when the instruction pushes.
    std::uint16_t pushed;
};

// Executes a single instruction on a new machine, so counters, memory and registers left by one
// opcode cannot reach the next. The caller chooses the flags and thereby whether a condition
// holds.
Outcome runOnce(const orbel::OrbelLibrary& lib, std::uint8_t opcode, std::uint8_t flags) {
    orbel::Machine m;
    // Two operand bytes always follow the opcode, low byte first. Shorter instructions leave the
    // rest unread, as only one step is made.
    m.load(kAt, {opcode, static_cast<std::uint8_t>(kTarget), kTarget >> 8});
    // Stored low byte first, the order in which a return pops it: 78h at 8000h, 56h at 8001h.
    m.load(kStack, {static_cast<std::uint8_t>(kReturn), kReturn >> 8});
    m.state.pc = kAt;
    m.state.sp = kStack;
    cpustate::setHL(m.state, kHL);
    m.state.f = flags;
    testing::internal::CaptureStderr();  // undefined opcodes report there; checked elsewhere
    const std::int32_t result = m.step(lib);
    // Ends the capture and drops the text. GoogleTest allows only one capture of standard error at
    // a time, so the next run could not start its own without this.
    testing::internal::GetCapturedStderr();
    // A push stores the high byte at sp - 1 and the low byte at sp - 2. CALL at 4000h leaves 40h
    // at 7FFFh and 03h at 7FFEh, which make 4003h.
    return {m.state, result, cpustate::pair(m.memory[kStack - 1], m.memory[kStack - 2])};
}

class OpcodeFacts : public ::testing::Test {
protected:
    // A fatal failure here keeps GoogleTest from running the test body, so no opcode is stepped
    // through an incomplete library.
    void SetUp() override { ASSERT_TRUE(lib.complete()) << lib.error(); }
    const orbel::OrbelLibrary& lib = orbel::OrbelLibrary::shared();
};

// With 256 rows, each matching its index, every opcode appears exactly once. A missing row would
// leave a zero-filled one at the end, whose opcode 0 does not match 255. The other tests loop over
// the rows and rely on this for their coverage.
TEST_F(OpcodeFacts, ReferenceListIsInOpcodeOrder) {
    for (int op = 0; op < 256; ++op) EXPECT_EQ(kReference[op].opcode, op);
}

// Conditional transfers run here with their condition failing and so must fall through like
// ordinary instructions; the taken path has its own test below.
TEST_F(OpcodeFacts, EveryOpcodeAdvancesAndCountsAsItsReferenceRow) {
    for (const Reference& r : kReference) {
        // The cast to int makes the opcode print as a number; a std::uint8_t would be streamed as
        // a character.
        SCOPED_TRACE(testing::Message() << std::hex << int(r.opcode) << "h " << r.mnemonic);
        // Stays zero for an unconditional mnemonic, since conditionOf writes only on a match.
        Condition condition{};
        const bool conditional = conditionOf(r.mnemonic, condition);
        Transfer transfer{};
        const bool transfers = transferOf(r.mnemonic, transfer);

        // The instruction as it runs when it does not transfer control (a failed condition).
        const std::uint8_t flags = condition.holdsWhenSet ? 0x02 : 0x02 | condition.flag;
        // Bit 1 of the 8080 flag byte always reads as one, hence 02h as the base value. To fail,
        // JZ runs with just that bit and JNZ with the Z flag added.
        const Outcome run = runOnce(lib, r.opcode, conditional ? flags : 0x02);
        EXPECT_EQ(run.result, 0);
        // Fields of the packed record are compared as copies: a reference to one may be misaligned.
        EXPECT_EQ(std::uint32_t{run.after.machineCycles}, unsigned(r.cycles));
        EXPECT_EQ(std::uint32_t{run.after.tStates}, unsigned(r.states));
        // Covers ordinary instructions, failed conditions and undefined opcodes: MVI B,d8 must end
        // at 4002h, and CBh, with length 0, at 4000h.
        if (!transfers || conditional) {
            EXPECT_EQ(run.after.pc, kAt + r.length);
            continue;
        }
        // Only the unconditional transfers get this far: JMP, CALL, RET, RST and PCHL.
        EXPECT_EQ(run.after.pc, transfer.pc);
        if (transfer.pushes) {
            // The return address is that of the following instruction: RST 3 goes to 0018h and
            // must push 4001h.
            EXPECT_EQ(run.pushed, kAt + r.length);
        }
    }
}

TEST_F(OpcodeFacts, TakenConditionalTransfersCountTheSameAsFailedOnes) {
    int checked = 0;
    for (const Reference& r : kReference) {
        Condition condition{};
        // Skipped rows are not counted, so the total at the end shows how many mnemonics were
        // recognised as conditional.
        if (!conditionOf(r.mnemonic, condition)) continue;
        SCOPED_TRACE(r.mnemonic);
        Transfer transfer{};
        // Every conditional mnemonic must also be known as a transfer. Going on after a failure
        // would compare pc with a destination of zero.
        ASSERT_TRUE(transferOf(r.mnemonic, transfer));
        // The opposite choice to the previous test: the flag is set for JZ and left clear for JNZ,
        // so the condition holds.
        const std::uint8_t holding = condition.holdsWhenSet ? 0x02 | condition.flag : 0x02;
        const Outcome run = runOnce(lib, r.opcode, holding);
        EXPECT_EQ(run.after.pc, transfer.pc);
        if (transfer.pushes) {
            EXPECT_EQ(run.pushed, kAt + r.length);
        }
        // These are the same row figures the failed run was held to, so passing both tests proves
        // the counts equal on the two paths.
        EXPECT_EQ(std::uint32_t{run.after.machineCycles}, unsigned(r.cycles));
        EXPECT_EQ(std::uint32_t{run.after.tStates}, unsigned(r.states));
        ++checked;
    }
    // Without this total, a conditionOf that recognised too few mnemonics would skip their rows
    // and the test would still pass.
    EXPECT_EQ(checked, 24);  // 8 conditions each of Jcc, Ccc and Rcc
}

}  // namespace
