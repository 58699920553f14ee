// The 121 step scripts: for every offered opcode its clock states, one state per line.
// A line starts with T (the next clock state); M counts a machine cycle (each address state
// has one); draw() turns an arrow red, red() a value label's font, text() writes a label.
// Example data shared by all scripts: the byte A5h, the immediate byte D8h, the address C37E
// in H and L, PC 0111h to 0113h, the logical operands 2Dh and 67h.
#include "script.h"

namespace innerview {
namespace {

using enum Arrow;
using enum Label;

// Marks the start of one clock state, and the actions listed after it belong to that state until
// the next marker. It carries no operand, so the id byte is 0 and the text is empty. The number of
// these markers in a script equals the total in that opcode's table row: LXI B,d16 has three
// groups of three states plus one bare marker at the end, giving 10, and MOV B,C has 5. A line
// that repeats the one before it still counts as a state of its own, so dropping it would make the
// script shorter than its stated total.
constexpr Action T{Op::Tact, 0, {}};
// Sits inside a clock state and does not start one, so it adds nothing to the state total. It
// comes right after the two address arrows, once for each memory access. SHLD a16 therefore has
// five: the opcode fetch, the two address bytes, the store of L at C37F and the store of H at
// C380. States that only change a register, such as the SP decrements in PUSH B, have none, which
// is why PUSH B shows 11 clock states but 3 machine cycles.
constexpr Action M{Op::Cycle, 0, {}};
// Stores the arrow as a one-byte id, with the Op value telling which enum that byte belongs to. An
// Arrow and a Label may share the same number, so the id means nothing without its Op. The
// explicit cast is required because a scoped enum does not convert to an integer by itself, and it
// keeps only the low 8 bits, so enumerator values must stay within 0 to 255 or two arrows would
// end up with the same id. The text field stays empty.
constexpr Action draw(Arrow a) { return {Op::Draw, static_cast<std::uint8_t>(a), {}}; }
// Highlights a label without supplying a new value, so a state that changes a register pairs it
// with text() on the same label. Used alone it marks a value that is being read: in ANA M the
// memory label is turned red while its byte travels to the second buffer, and its text stays what
// the address state wrote. The reverse also occurs, as the first state of many scripts writes
// starting register values with text() alone, so that they appear without being highlighted.
constexpr Action red(Label l) { return {Op::Red, static_cast<std::uint8_t>(l), {}}; }
// Carries the finished string for a label; nothing is computed from the operands. Each result in
// the scripts was worked out beforehand and must agree with the values written earlier in the same
// script. With A at 2Dh and the operand at 67h, the AND scripts write 0010 0101 (25h), the XOR
// scripts 0100 1010 (4Ah) and the OR scripts 0110 1111 (6Fh). The CMP scripts write only the
// flags, because a compare leaves A unchanged. Changing a sample operand therefore means changing
// the result and flag strings that depend on it too.
constexpr Action text(Label l, std::string_view s) {
    // The fields are filled by position: operation, id, text. The string_view is stored as a
    // pointer and a length without copying characters, so the argument must outlive the action.
    // The string literals used here last for the whole program, whereas a view of a temporary
    // string would be left dangling. The register prefix is part of the literal, as in "A:1010
    // 0101", while the address label gets bare hex digits such as "C37E", the joined form of 1100
    // 0011 and 0111 1110.
    return {Op::Text, static_cast<std::uint8_t>(l), s};
}

// clang-format off
// LXI B,d16
constexpr Action Step01[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0000 0001"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabC), text(LabC, "C:0111 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0011"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabB), text(LabB, "B:1100 0011"), text(LabREADY0, "0"),
    T,
};
// STAX B
constexpr Action Step02[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabB, "B:1100 0011"), text(LabC, "C:0111 1110"), text(LabA, "A:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0000 0010"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabB), red(LabC), red(LabNum), text(LabNum, "C37E"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "1010 0101"), text(LabREADY0, "0"),
};
// MVI B,d8
constexpr Action Step06[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0000 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabA), text(LabA, "A:1101 1000"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabB), text(LabB, "B:1101 1000"), text(LabREADY0, "0"),
};
// LDAX B
constexpr Action Step0A[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabB, "B:1100 0011"), text(LabC, "C:0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0000 1010"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabB), red(LabC), red(LabNum), text(LabNum, "C37E"), text(LabM, "1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
};
// MVI C,d8
constexpr Action Step0E[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0000 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabA), text(LabA, "A:1101 1000"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabC), text(LabC, "C:1101 1000"), text(LabREADY0, "0"),
};
// LXI D,d16
constexpr Action Step11[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0001 0001"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabE), text(LabE, "E:0111 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0011"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabD), text(LabD, "D:1100 0011"), text(LabREADY0, "0"),
    T,
};
// STAX D
constexpr Action Step12[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabD, "D:1100 0011"), text(LabE, "E:0111 1110"), text(LabA, "A:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0001 0010"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabD), red(LabE), red(LabNum), text(LabNum, "C37E"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "1010 0101"), text(LabREADY0, "0"),
};
// MVI D,d8
constexpr Action Step16[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0001 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabA), text(LabA, "A:1101 1000"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabD), text(LabD, "D:1101 1000"), text(LabREADY0, "0"),
};
// LDAX D
constexpr Action Step1A[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabD, "D:1100 0011"), text(LabE, "E:0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0001 1010"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabD), red(LabE), red(LabNum), text(LabNum, "C37E"), text(LabM, "1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
};
// MVI E,d8
constexpr Action Step1E[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0001 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabA), text(LabA, "A:1101 1000"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabE), text(LabE, "E:1101 1000"), text(LabREADY0, "0"),
};
// LXI H,d16
constexpr Action Step21[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0010 0001"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabL), text(LabL, "L:0111 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0011"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabH), text(LabH, "H:1100 0011"), text(LabREADY0, "0"),
    T,
};
// SHLD a16
constexpr Action Step22[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabL, "L:1010 0101"), text(LabH, "H:0101 1010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0010 0010"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabPA), text(LabPA, "PA:0000 0000 0111 1111"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0011"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabPA), text(LabPA, "PA:1100 0011 0111 1111"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPA), red(LabNum), text(LabNum, "C37F"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabL), text(LabM, "1010 0101"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPA), red(LabNum), text(LabPA, "PA:1100 0011 1000 0000"), text(LabNum, "C380"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabH), text(LabM, "0101 1010"),
    T, draw(ArrowMxToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabH), text(LabM, "0101 1010"),
};
// MVI H,d8
constexpr Action Step26[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0010 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabA), text(LabA, "A:1101 1000"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabH), text(LabH, "H:1101 1000"), text(LabREADY0, "0"),
};
// LHLD a16
constexpr Action Step2A[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0010 1010"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabPA), text(LabPA, "PA:0000 0000 0111 1111"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0011"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabPA), text(LabPA, "PA:1100 0011 0111 1111"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPA), red(LabNum), text(LabNum, "C37F"), text(LabM, "1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabM), red(LabL), text(LabL, "L:1010 0101"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPA), red(LabNum), text(LabPA, "PA:1100 0011 1000 0000"), text(LabNum, "C380"), text(LabM, "0101 1010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabM), red(LabH), text(LabH, "H:0101 1010"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabM), red(LabH), text(LabH, "H:0101 1010"),
};
// MVI L,d8
constexpr Action Step2E[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0010 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabA), text(LabA, "A:1101 1000"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabL), text(LabL, "L:1101 1000"), text(LabREADY0, "0"),
};
// LXI SP,d16
constexpr Action Step31[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0011 0001"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabSP), text(LabSP, "SP:0000 0000 0111 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0011"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabSP), text(LabSP, "SP:1100 0011 0111 1110"), text(LabREADY0, "0"),
    T,
};
// STA a16
constexpr Action Step32[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0011 0010"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabPA), text(LabPA, "PA:0000 0000 0111 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0011"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabPA), text(LabPA, "PA:1100 0011 0111 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPA), red(LabNum), text(LabNum, "C37E"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "1010 0101"),
};
// MVI M,d8
constexpr Action Step36[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0011 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabA), text(LabA, "A:1101 1000"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "M:1101 1000"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "M:1101 1000"),
};
// LDA a16
constexpr Action Step3A[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0011 1010"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabPA), text(LabPA, "PA:0000 0000 0111 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0011"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabPA), text(LabPA, "PA:1100 0011 0111 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPA), red(LabNum), text(LabNum, "C37E"), text(LabM, "1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"),
};
// MVI A,d8
constexpr Action Step3E[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0011 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabA), text(LabA, "A:1101 1000"), text(LabREADY0, "0"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabA), text(LabA, "A:1101 1000"), text(LabREADY0, "0"),
};
// MOV B,C
constexpr Action Step41[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabC, "C:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 0001"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabC), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabB), text(LabB, "B:1010 0101"),
};
// MOV B,D
constexpr Action Step42[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabD, "D:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 0010"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabD), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabB), text(LabB, "B:1010 0101"),
};
// MOV B,E
constexpr Action Step43[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabE, "E:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 0011"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabE), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabB), text(LabB, "B:1010 0101"),
};
// MOV B,H
constexpr Action Step44[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabH, "H:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 0100"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabH), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabB), text(LabB, "B:1010 0101"),
};
// MOV B,L
constexpr Action Step45[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabL, "L:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 0101"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabL), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabB), text(LabB, "B:1010 0101"),
};
// MOV B,M
constexpr Action Step46[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabB), text(LabB, "B:1010 0101"),
};
// MOV B,A
constexpr Action Step47[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 0111"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabB), text(LabB, "B:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabB), text(LabB, "B:1010 0101"),
};
// MOV C,B
constexpr Action Step48[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabB, "B:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 1000"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabB), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabC), text(LabC, "C:1010 0101"),
};
// MOV C,D
constexpr Action Step4A[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabD, "D:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 1010"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabD), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabC), text(LabC, "C:1010 0101"),
};
// MOV C,E
constexpr Action Step4B[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabE, "E:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 1011"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabE), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabC), text(LabC, "C:1010 0101"),
};
// MOV C,H
constexpr Action Step4C[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabH, "H:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 1100"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabH), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabC), text(LabC, "C:1010 0101"),
};
// MOV C,L
constexpr Action Step4D[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabL, "L:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 1101"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabL), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabC), text(LabC, "C:1010 0101"),
};
// MOV C,M
constexpr Action Step4E[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabC), text(LabC, "C:1010 0101"),
};
// MOV C,A
constexpr Action Step4F[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0100 1111"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabC), text(LabC, "C:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabC), text(LabC, "C:1010 0101"),
};
// MOV D,B
constexpr Action Step50[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabB, "B:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 0000"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabB), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabD), text(LabD, "D:1010 0101"),
};
// MOV D,C
constexpr Action Step51[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabC, "C:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 0001"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabC), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabD), text(LabD, "D:1010 0101"),
};
// MOV D,E
constexpr Action Step53[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabE, "E:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 0011"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabE), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabD), text(LabD, "D:1010 0101"),
};
// MOV D,H
constexpr Action Step54[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabH, "H:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 0100"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabH), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabD), text(LabD, "D:1010 0101"),
};
// MOV D,L
constexpr Action Step55[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabL, "L:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 0101"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabL), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabD), text(LabD, "D:1010 0101"),
};
// MOV D,M
constexpr Action Step56[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabD), text(LabD, "D:1010 0101"),
};
// MOV D,A
constexpr Action Step57[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 0111"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabD), text(LabD, "D:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabD), text(LabD, "D:1010 0101"),
};
// MOV E,B
constexpr Action Step58[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabB, "B:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 1000"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabB), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabE), text(LabE, "E:1010 0101"),
};
// MOV E,C
constexpr Action Step59[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabC, "C:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 1001"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabC), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabE), text(LabE, "E:1010 0101"),
};
// MOV E,D
constexpr Action Step5A[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabD, "D:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 1010"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabD), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabE), text(LabE, "E:1010 0101"),
};
// MOV E,H
constexpr Action Step5C[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabH, "H:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 1100"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabH), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabE), text(LabE, "E:1010 0101"),
};
// MOV E,L
constexpr Action Step5D[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabL, "L:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 1101"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabL), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabE), text(LabE, "E:1010 0101"),
};
// MOV E,M
constexpr Action Step5E[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabE), text(LabE, "E:1010 0101"),
};
// MOV E,A
constexpr Action Step5F[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0101 1111"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabE), text(LabE, "E:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabE), text(LabE, "E:1010 0101"),
};
// MOV H,B
constexpr Action Step60[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabB, "B:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 0000"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabB), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabH), text(LabH, "H:1010 0101"),
};
// MOV H,C
constexpr Action Step61[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabC, "C:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 0001"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabC), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabH), text(LabH, "H:1010 0101"),
};
// MOV H,D
constexpr Action Step62[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabD, "D:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 0010"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabD), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabH), text(LabH, "H:1010 0101"),
};
// MOV H,E
constexpr Action Step63[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabE, "E:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 0011"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabE), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabH), text(LabH, "H:1010 0101"),
};
// MOV H,L
constexpr Action Step65[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabL, "L:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 0101"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabL), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabH), text(LabH, "H:1010 0101"),
};
// MOV H,M
constexpr Action Step66[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabH), text(LabH, "H:1010 0101"),
};
// MOV H,A
constexpr Action Step67[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 0111"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabH), text(LabH, "H:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabH), text(LabH, "H:1010 0101"),
};
// MOV L,B
constexpr Action Step68[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabB, "B:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 1000"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabB), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabL), text(LabL, "L:1010 0101"),
};
// MOV L,C
constexpr Action Step69[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabC, "C:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 1001"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabC), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabL), text(LabL, "L:1010 0101"),
};
// MOV L,D
constexpr Action Step6A[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabD, "D:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 1010"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabD), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabL), text(LabL, "L:1010 0101"),
};
// MOV L,E
constexpr Action Step6B[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabE, "E:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 1011"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabE), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabL), text(LabL, "L:1010 0101"),
};
// MOV L,H
constexpr Action Step6C[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabH, "H:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 1100"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabH), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabL), text(LabL, "L:1010 0101"),
};
// MOV L,M
constexpr Action Step6E[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabL), text(LabL, "L:1010 0101"),
};
// MOV L,A
constexpr Action Step6F[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0110 1111"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabL), text(LabL, "L:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToMx), red(LabA), red(LabL), text(LabL, "L:1010 0101"),
};
// MOV M,B
constexpr Action Step70[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabB, "B:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 0000"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabB), red(LabA), text(LabREADY0, "0"), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "M:1010 0101"),
};
// MOV M,C
constexpr Action Step71[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabC, "C:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 0001"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabC), red(LabA), text(LabREADY0, "0"), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "M:1010 0101"),
};
// MOV M,D
constexpr Action Step72[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabD, "D:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 0010"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabD), red(LabA), text(LabREADY0, "0"), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "M:1010 0101"),
};
// MOV M,E
constexpr Action Step73[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabE, "E:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 0011"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabE), red(LabA), text(LabREADY0, "0"), text(LabA, "A:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "M:1010 0101"),
};
// MOV M,H
constexpr Action Step74[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabH, "H:1100 0011"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 0100"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabH), red(LabA), text(LabREADY0, "0"), text(LabA, "A:1100 0011"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "M:1100 0011"),
};
// MOV M,L
constexpr Action Step75[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabL, "L:0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 0101"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabL), red(LabA), text(LabREADY0, "0"), text(LabA, "A:0111 1110"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "M:0111 1110"),
};
// MOV M,A
constexpr Action Step77[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 0111"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "M:1010 0101"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "M:1010 0101"),
};
// MOV A,B
constexpr Action Step78[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabB, "B:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 1000"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabB), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabB), red(LabA), text(LabA, "A:1010 0101"),
};
// MOV A,C
constexpr Action Step79[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabC, "C:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 1001"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabC), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabC), red(LabA), text(LabA, "A:1010 0101"),
};
// MOV A,D
constexpr Action Step7A[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabD, "D:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 1010"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabD), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabD), red(LabA), text(LabA, "A:1010 0101"),
};
// MOV A,E
constexpr Action Step7B[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabE, "E:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 1011"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabE), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabE), red(LabA), text(LabA, "A:1010 0101"),
};
// MOV A,H
constexpr Action Step7C[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabH, "H:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 1100"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabH), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabH), red(LabA), text(LabA, "A:1010 0101"),
};
// MOV A,L
constexpr Action Step7D[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabL, "L:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 1101"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabL), red(LabA), text(LabA, "A:1010 0101"),
    T, draw(ArrowMxToBus), draw(ArrowBusToA), red(LabL), red(LabA), text(LabA, "A:1010 0101"),
};
// MOV A,M
constexpr Action Step7E[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:0111 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:1010 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:1010 0101"), text(LabREADY0, "0"),
};
// ANA B
constexpr Action StepA0[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabB, "B:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 0000"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabB), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0010 0101"),
};
// ANA C
constexpr Action StepA1[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabC, "C:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 0001"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabC), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0010 0101"),
};
// ANA D
constexpr Action StepA2[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabD, "D:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 0010"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabD), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0010 0101"),
};
// ANA E
constexpr Action StepA3[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabE, "E:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 0011"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabE), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0010 0101"),
};
// ANA H
constexpr Action StepA4[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabH, "H:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 0100"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabH), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0010 0101"),
};
// ANA L
constexpr Action StepA5[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabL, "L:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 0101"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabL), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0010 0101"),
};
// ANA M
constexpr Action StepA6[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToBuf2), red(LabM),
    T, draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabM), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0010 0101"),
};
// ANA A
constexpr Action StepA7[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 0111"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabF), text(LabF, "F:0000 0110"), text(LabA, "A:0010 1101"),
};
// XRA B
constexpr Action StepA8[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabB, "B:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 1000"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabB), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0100 1010"),
};
// XRA C
constexpr Action StepA9[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabC, "C:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 1001"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabC), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0100 1010"),
};
// XRA D
constexpr Action StepAA[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabD, "D:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 1010"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabD), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0100 1010"),
};
// XRA E
constexpr Action StepAB[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabE, "E:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 1011"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabE), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0100 1010"),
};
// XRA H
constexpr Action StepAC[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabH, "H:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 1100"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabH), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0100 1010"),
};
// XRA L
constexpr Action StepAD[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabL, "L:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 1101"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabL), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0100 1010"),
};
// XRA M
constexpr Action StepAE[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToBuf2), red(LabM),
    T, draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabM), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0100 1010"),
};
// XRA A
constexpr Action StepAF[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1010 1111"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabF), text(LabF, "F:0100 0110"), text(LabA, "A:0000 0000"),
};
// ORA B
constexpr Action StepB0[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabB, "B:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 0000"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabB), red(LabF), text(LabF, "F:0000 0110"), text(LabA, "A:0110 1111"),
};
// ORA C
constexpr Action StepB1[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabC, "C:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 0001"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabC), red(LabF), text(LabF, "F:0000 0110"), text(LabA, "A:0110 1111"),
};
// ORA D
constexpr Action StepB2[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabD, "D:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 0010"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabD), red(LabF), text(LabF, "F:0000 0110"), text(LabA, "A:0110 1111"),
};
// ORA E
constexpr Action StepB3[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabE, "E:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 0011"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabE), red(LabF), text(LabF, "F:0000 0110"), text(LabA, "A:0110 1111"),
};
// ORA H
constexpr Action StepB4[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabH, "H:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 0100"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabH), red(LabF), text(LabF, "F:0000 0110"), text(LabA, "A:0110 1111"),
};
// ORA L
constexpr Action StepB5[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabL, "L:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 0101"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabL), red(LabF), text(LabF, "F:0000 0110"), text(LabA, "A:0110 1111"),
};
// ORA M
constexpr Action StepB6[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToBuf2), red(LabM),
    T, draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabM), red(LabF), text(LabF, "F:0000 0110"), text(LabA, "A:0110 1111"),
};
// ORA A
constexpr Action StepB7[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 0111"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabF), text(LabF, "F:0000 0110"), text(LabA, "A:0010 1101"),
};
// CMP B
constexpr Action StepB8[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabB, "B:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 1000"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabB), red(LabF), text(LabF, "F:1000 0111"),
};
// CMP C
constexpr Action StepB9[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabC, "C:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 1001"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabC), red(LabF), text(LabF, "F:1000 0111"),
};
// CMP D
constexpr Action StepBA[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabD, "D:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 1010"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabD), red(LabF), text(LabF, "F:1000 0111"),
};
// CMP E
constexpr Action StepBB[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabE, "E:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 1011"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabE), red(LabF), text(LabF, "F:1000 0111"),
};
// CMP H
constexpr Action StepBC[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabH, "H:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 1100"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabH), red(LabF), text(LabF, "F:1000 0111"),
};
// CMP L
constexpr Action StepBD[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"), text(LabL, "L:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 1101"), text(LabREADY0, "0"),
    T, draw(ArrowMxToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabL), red(LabF), text(LabF, "F:1000 0111"),
};
// CMP M
constexpr Action StepBE[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabH), red(LabL), red(LabNum), text(LabH, "H:1100 0011"), text(LabL, "L:0111 1110"), text(LabNum, "C37E"), text(LabM, "M:0110 0111"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToBuf2), red(LabM),
    T, draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabM), red(LabF), text(LabF, "F:1000 0111"),
};
// CMP A
constexpr Action StepBF[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1011 1111"), text(LabREADY0, "0"),
    T, draw(ArrowAToBus), draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBusToBuf2), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabF), text(LabF, "F:0100 0110"),
};
// POP B
constexpr Action StepC1[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabSP, "SP:1100 0011 0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1100 0001"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabNum, "C37E"), text(LabM, "0101 0110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabM), red(LabC), text(LabC, "C:0101 0110"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1111"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1111"), text(LabNum, "C37F"), text(LabM, "0110 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabM), red(LabB), text(LabB, "B:0110 0101"),
};
// PUSH B
constexpr Action StepC5[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabB, "B:1010 0101"), text(LabC, "C:0101 1010"), text(LabSP, "SP:1100 0011 0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1100 0101"), text(LabREADY0, "0"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1101"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1101"), text(LabNum, "C37D"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabB), text(LabM, "1010 0101"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1100"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1100"), text(LabNum, "C37C"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabC), text(LabM, "0101 1010"),
};
// POP D
constexpr Action StepD1[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabSP, "SP:1100 0011 0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1101 0001"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabNum, "C37E"), text(LabM, "0101 0110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabM), red(LabE), text(LabE, "E:0101 0110"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1111"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1111"), text(LabNum, "C37F"), text(LabM, "0110 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabM), red(LabD), text(LabD, "D:0110 0101"),
};
// PUSH D
constexpr Action StepD5[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabD, "D:1010 0101"), text(LabE, "E:0101 1010"), text(LabSP, "SP:1100 0011 0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1101 0101"), text(LabREADY0, "0"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1101"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1101"), text(LabNum, "C37D"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabD), text(LabM, "1010 0101"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1100"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1100"), text(LabNum, "C37C"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabE), text(LabM, "0101 1010"),
};
// POP H
constexpr Action StepE1[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabSP, "SP:1100 0011 0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1110 0001"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabNum, "C37E"), text(LabM, "0101 0110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabM), red(LabL), text(LabL, "L:0101 0110"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1111"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1111"), text(LabNum, "C37F"), text(LabM, "0110 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToMx), red(LabM), red(LabH), text(LabH, "H:0110 0101"),
};
// PUSH H
constexpr Action StepE5[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabH, "H:1010 0101"), text(LabL, "L:0101 1010"), text(LabSP, "SP:1100 0011 0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1110 0101"), text(LabREADY0, "0"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1101"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1101"), text(LabNum, "C37D"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabH), text(LabM, "1010 0101"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1100"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1100"), text(LabNum, "C37C"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMxToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabL), text(LabM, "0101 1010"),
};
// ANI d8
constexpr Action StepE6[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1110 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToBuf2),
    T, draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0010 0101"),
};
// XRI d8
constexpr Action StepEE[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1110 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToBuf2),
    T, draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabF), text(LabF, "F:0000 0010"), text(LabA, "A:0100 1010"),
};
// POP PSW
constexpr Action StepF1[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabSP, "SP:1100 0011 0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1111 0001"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabNum, "C37E"), text(LabM, "0101 0110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToF), red(LabM), red(LabF), text(LabF, "F:0101 0110"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1111"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1111"), text(LabNum, "C37F"), text(LabM, "0110 0101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowMemToExtData), draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToA), red(LabM), red(LabA), text(LabA, "A:0110 0101"),
};
// PUSH PSW
constexpr Action StepF5[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0110 0101"), text(LabF, "F:0101 0110"), text(LabSP, "SP:1100 0011 0111 1110"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1111 0101"), text(LabREADY0, "0"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1101"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1101"), text(LabNum, "C37D"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowAToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabA), text(LabM, "0110 0101"),
    T, red(LabSP), text(LabSP, "SP:1100 0011 0111 1100"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabSP), red(LabNum), text(LabSP, "SP:1100 0011 0111 1100"), text(LabNum, "C37C"), text(LabM, "0000 0000"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowFToBus), draw(ArrowBusToBd), draw(ArrowBdToExtData), draw(ArrowExtDataToMem), red(LabM), red(LabF), text(LabM, "0101 0110"),
};
// ORI d8
constexpr Action StepF6[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1111 0110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToBuf2),
    T, draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabF), text(LabF, "F:0000 0110"), text(LabA, "A:0110 1111"),
};
// SPHL
constexpr Action StepF9[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabL, "L:1010 0101"), text(LabH, "H:0101 1010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1111 1001"), text(LabREADY0, "0"),
    T, red(LabL), red(LabSP), text(LabSP, "SP:0000 0000 1010 0101"),
    T, red(LabH), red(LabSP), text(LabSP, "SP:0101 1010 1010 0101"),
};
// CPI d8
constexpr Action StepFE[] = {
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0001"), text(LabA, "A:0010 1101"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToK), draw(ArrowKToDecoder), draw(ArrowDecoderToCU), red(LabRgK), text(LabRgK, "K:1111 1110"), text(LabREADY0, "0"),
    T, draw(ArrowPaToBa), draw(ArrowBaToExtAddr), M, draw(ArrowSync), red(LabSYNC0), text(LabSYNC0, "1"), red(LabPC), text(LabPC, "PC:0000 0001 0001 0010"),
    T, draw(ArrowReady), text(LabSYNC0, "0"), red(LabREADY0), text(LabREADY0, "1"),
    T, draw(ArrowExtDataToBd), draw(ArrowBdToBus), draw(ArrowBusToBuf2),
    T, draw(ArrowAToBuf1), draw(ArrowBuf1ToAlu), draw(ArrowBuf2ToAlu), draw(ArrowAluToBus), red(LabA), red(LabF), text(LabF, "F:1000 0111"),
};
// clang-format on

}  // namespace

// Sorted by opcode; the total is the instruction's clock-state count.
// clang-format off
constexpr Script kScripts[] = {
    {0x01, "LXI B,d16", 10, Step01},
    {0x02, "STAX B", 7, Step02},
    {0x06, "MVI B,d8", 7, Step06},
    {0x0A, "LDAX B", 7, Step0A},
    {0x0E, "MVI C,d8", 7, Step0E},
    {0x11, "LXI D,d16", 10, Step11},
    {0x12, "STAX D", 7, Step12},
    {0x16, "MVI D,d8", 7, Step16},
    {0x1A, "LDAX D", 7, Step1A},
    {0x1E, "MVI E,d8", 7, Step1E},
    {0x21, "LXI H,d16", 10, Step21},
    {0x22, "SHLD a16", 16, Step22},
    {0x26, "MVI H,d8", 7, Step26},
    {0x2A, "LHLD a16", 16, Step2A},
    {0x2E, "MVI L,d8", 7, Step2E},
    {0x31, "LXI SP,d16", 10, Step31},
    {0x32, "STA a16", 13, Step32},
    {0x36, "MVI M,d8", 10, Step36},
    {0x3A, "LDA a16", 13, Step3A},
    {0x3E, "MVI A,d8", 7, Step3E},
    {0x41, "MOV B,C", 5, Step41},
    {0x42, "MOV B,D", 5, Step42},
    {0x43, "MOV B,E", 5, Step43},
    {0x44, "MOV B,H", 5, Step44},
    {0x45, "MOV B,L", 5, Step45},
    {0x46, "MOV B,M", 7, Step46},
    {0x47, "MOV B,A", 5, Step47},
    {0x48, "MOV C,B", 5, Step48},
    {0x4A, "MOV C,D", 5, Step4A},
    {0x4B, "MOV C,E", 5, Step4B},
    {0x4C, "MOV C,H", 5, Step4C},
    {0x4D, "MOV C,L", 5, Step4D},
    {0x4E, "MOV C,M", 7, Step4E},
    {0x4F, "MOV C,A", 5, Step4F},
    {0x50, "MOV D,B", 5, Step50},
    {0x51, "MOV D,C", 5, Step51},
    {0x53, "MOV D,E", 5, Step53},
    {0x54, "MOV D,H", 5, Step54},
    {0x55, "MOV D,L", 5, Step55},
    {0x56, "MOV D,M", 7, Step56},
    {0x57, "MOV D,A", 5, Step57},
    {0x58, "MOV E,B", 5, Step58},
    {0x59, "MOV E,C", 5, Step59},
    {0x5A, "MOV E,D", 5, Step5A},
    {0x5C, "MOV E,H", 5, Step5C},
    {0x5D, "MOV E,L", 5, Step5D},
    {0x5E, "MOV E,M", 7, Step5E},
    {0x5F, "MOV E,A", 5, Step5F},
    {0x60, "MOV H,B", 5, Step60},
    {0x61, "MOV H,C", 5, Step61},
    {0x62, "MOV H,D", 5, Step62},
    {0x63, "MOV H,E", 5, Step63},
    {0x65, "MOV H,L", 5, Step65},
    {0x66, "MOV H,M", 7, Step66},
    {0x67, "MOV H,A", 5, Step67},
    {0x68, "MOV L,B", 5, Step68},
    {0x69, "MOV L,C", 5, Step69},
    {0x6A, "MOV L,D", 5, Step6A},
    {0x6B, "MOV L,E", 5, Step6B},
    {0x6C, "MOV L,H", 5, Step6C},
    {0x6E, "MOV L,M", 7, Step6E},
    {0x6F, "MOV L,A", 5, Step6F},
    {0x70, "MOV M,B", 7, Step70},
    {0x71, "MOV M,C", 7, Step71},
    {0x72, "MOV M,D", 7, Step72},
    {0x73, "MOV M,E", 7, Step73},
    {0x74, "MOV M,H", 7, Step74},
    {0x75, "MOV M,L", 7, Step75},
    {0x77, "MOV M,A", 7, Step77},
    {0x78, "MOV A,B", 5, Step78},
    {0x79, "MOV A,C", 5, Step79},
    {0x7A, "MOV A,D", 5, Step7A},
    {0x7B, "MOV A,E", 5, Step7B},
    {0x7C, "MOV A,H", 5, Step7C},
    {0x7D, "MOV A,L", 5, Step7D},
    {0x7E, "MOV A,M", 7, Step7E},
    {0xA0, "ANA B", 4, StepA0},
    {0xA1, "ANA C", 4, StepA1},
    {0xA2, "ANA D", 4, StepA2},
    {0xA3, "ANA E", 4, StepA3},
    {0xA4, "ANA H", 4, StepA4},
    {0xA5, "ANA L", 4, StepA5},
    {0xA6, "ANA M", 7, StepA6},
    {0xA7, "ANA A", 4, StepA7},
    {0xA8, "XRA B", 4, StepA8},
    {0xA9, "XRA C", 4, StepA9},
    {0xAA, "XRA D", 4, StepAA},
    {0xAB, "XRA E", 4, StepAB},
    {0xAC, "XRA H", 4, StepAC},
    {0xAD, "XRA L", 4, StepAD},
    {0xAE, "XRA M", 7, StepAE},
    {0xAF, "XRA A", 4, StepAF},
    {0xB0, "ORA B", 4, StepB0},
    {0xB1, "ORA C", 4, StepB1},
    {0xB2, "ORA D", 4, StepB2},
    {0xB3, "ORA E", 4, StepB3},
    {0xB4, "ORA H", 4, StepB4},
    {0xB5, "ORA L", 4, StepB5},
    {0xB6, "ORA M", 7, StepB6},
    {0xB7, "ORA A", 4, StepB7},
    {0xB8, "CMP B", 4, StepB8},
    {0xB9, "CMP C", 4, StepB9},
    {0xBA, "CMP D", 4, StepBA},
    {0xBB, "CMP E", 4, StepBB},
    {0xBC, "CMP H", 4, StepBC},
    {0xBD, "CMP L", 4, StepBD},
    {0xBE, "CMP M", 7, StepBE},
    {0xBF, "CMP A", 4, StepBF},
    {0xC1, "POP B", 10, StepC1},
    {0xC5, "PUSH B", 11, StepC5},
    {0xD1, "POP D", 10, StepD1},
    {0xD5, "PUSH D", 11, StepD5},
    {0xE1, "POP H", 10, StepE1},
    {0xE5, "PUSH H", 11, StepE5},
    {0xE6, "ANI d8", 7, StepE6},
    {0xEE, "XRI d8", 7, StepEE},
    {0xF1, "POP PSW", 10, StepF1},
    {0xF5, "PUSH PSW", 11, StepF5},
    {0xF6, "ORI d8", 7, StepF6},
    {0xF9, "SPHL", 5, StepF9},
    {0xFE, "CPI d8", 7, StepFE},
};
// clang-format on

static_assert(std::size(kScripts) == 121);

// Gives other files their way in to the table, since the step arrays and kScripts itself are
// visible only within this source file. The span is a read-only view of static data, so callers
// have nothing to free and may keep it for the whole run. Rows are not indexed by opcode: 0x01 is
// at position 0, 0x02 at 1 and 0x06 at 2, and opcodes such as 0x40 have no row, so a lookup must
// compare the opcode field and allow for no match. A new script needs its step array, a row in
// opcode order with a matching state total, and a higher count in the static_assert, which checks
// the number of rows alone.
std::span<const Script> scripts() { return kScripts; }

}  // namespace innerview
