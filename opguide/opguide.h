#pragma once
// Opguide.so: Russian descriptions of the 8080 (KR580VM80A) instruction set, one entry point per
// instruction group. Each entry point builds a new list of the lines of its text (heading, format
// as a bit pattern, mostly register transfers and an explanation), one line per item in code
// page 1251. The caller owns the list and deletes it through its virtual destructor while the
// library is still loaded, since the list's storage and destructor belong to the library:
//
//   void* lib = dlopen("/path/to/Opguide.so", RTLD_NOW);
//   auto nop = reinterpret_cast<OpguideEntry>(dlsym(lib, "_NOP"));
//   std::unique_ptr<TStringList> text{nop()};   // never null
//   for (int i = 0; i < text->Count(); ++i) std::puts(text->Get(i));
//
// ELF has no export ordinals, so the entry points are found by name only; they are declared below
// in the library's own order, which follows the opcode table. The library keeps no state: calls
// from several threads at once are safe, and every call returns an independent list with the same
// lines. When memory runs out, std::bad_alloc reaches the caller and the partly built list is
// released. Not handled: callers in C (the list is a C++ class).

#include <string>
#include <vector>

// The list an entry point returns; the library fills it with Add.
class TStringList {
public:
    TStringList();
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;
    virtual ~TStringList();

    virtual int Count() const;
    // The line's bytes, NUL-terminated, valid while the list lives. Throws std::out_of_range for
    // an index outside 0 .. Count() - 1.
    virtual const char* Get(int index) const;
    // Appends a line at the end and returns its index. Virtual like the rest, so a caller that
    // only loaded the library can use every member.
    virtual int Add(std::string line);

private:
    std::vector<std::string> m_lines;
};

using OpguideEntry = TStringList* (*)();

// The entry points, exported under the names in the asm labels (with C linkage, no parameters).
// Those names, such as "_NOP" and "__IN", are reserved identifiers in C++, hence Opguide_NAME.
#pragma GCC visibility push(default)
extern "C" {

// The groups of opcodes 00h to 3Fh (SHLD, 22h, comes last)
TStringList* Opguide_NOP() __asm__("_NOP");
TStringList* Opguide_LXI() __asm__("_LXI");
TStringList* Opguide_STAX() __asm__("_STAX");
TStringList* Opguide_INX() __asm__("_INX");
TStringList* Opguide_INR() __asm__("_INR");
TStringList* Opguide_DCR() __asm__("_DCR");
TStringList* Opguide_MVIr() __asm__("_MVIr");
TStringList* Opguide_RLC() __asm__("_RLC");
TStringList* Opguide_DAD() __asm__("_DAD");
TStringList* Opguide_LDAX() __asm__("_LDAX");
TStringList* Opguide_DCX() __asm__("_DCX");
TStringList* Opguide_RRC() __asm__("_RRC");
TStringList* Opguide_RAL() __asm__("_RAL");
TStringList* Opguide_RAR() __asm__("_RAR");
TStringList* Opguide_DAA() __asm__("_DAA");
TStringList* Opguide_LHLD() __asm__("_LHLD");
TStringList* Opguide_CMA() __asm__("_CMA");
TStringList* Opguide_STA() __asm__("_STA");
TStringList* Opguide_INRM() __asm__("_INRM");
TStringList* Opguide_DCRM() __asm__("_DCRM");
TStringList* Opguide_MVIM() __asm__("_MVIM");
TStringList* Opguide_STC() __asm__("_STC");
TStringList* Opguide_LDA() __asm__("_LDA");
TStringList* Opguide_CMC() __asm__("_CMC");

// Moves, arithmetic and logic
TStringList* Opguide_MOVrlr2() __asm__("_MOVrlr2");
TStringList* Opguide_MOVrM() __asm__("_MOVrM");
TStringList* Opguide_MOVMr() __asm__("_MOVMr");
TStringList* Opguide_ADDR() __asm__("_ADDR");
TStringList* Opguide_ADDM() __asm__("_ADDM");
TStringList* Opguide_ADI() __asm__("_ADI");
TStringList* Opguide_ADC() __asm__("_ADC");
TStringList* Opguide_ADCM() __asm__("_ADCM");
TStringList* Opguide_ACI() __asm__("_ACI");
TStringList* Opguide_SUB() __asm__("_SUB");
TStringList* Opguide_SUBM() __asm__("_SUBM");
TStringList* Opguide_SUI() __asm__("_SUI");
TStringList* Opguide_SBB() __asm__("_SBB");
TStringList* Opguide_SBBM() __asm__("_SBBM");
TStringList* Opguide_SBI() __asm__("_SBI");
TStringList* Opguide_ANA() __asm__("_ANA");
TStringList* Opguide_ANAM() __asm__("_ANAM");
TStringList* Opguide_ANI() __asm__("_ANI");
TStringList* Opguide_XRA() __asm__("_XRA");
TStringList* Opguide_XRAM() __asm__("_XRAM");
TStringList* Opguide_XRI() __asm__("_XRI");
TStringList* Opguide_ORA() __asm__("_ORA");
TStringList* Opguide_ORAM() __asm__("_ORAM");
TStringList* Opguide_ORI() __asm__("_ORI");
TStringList* Opguide_CMP() __asm__("_CMP");
TStringList* Opguide_CMPM() __asm__("_CMPM");
TStringList* Opguide_CPI() __asm__("_CPI");

// Control transfer, stack, input and output, machine control; SHLD and XCHG last
TStringList* Opguide_JMP() __asm__("_JMP");
TStringList* Opguide_J() __asm__("_J");
TStringList* Opguide_CALL() __asm__("_CALL");
TStringList* Opguide_C() __asm__("_C");
TStringList* Opguide_RET() __asm__("_RET");
TStringList* Opguide_R() __asm__("_R");
TStringList* Opguide_RST() __asm__("_RST");
TStringList* Opguide_PCHL() __asm__("_PCHL");
TStringList* Opguide_PUSHRP() __asm__("_PUSHRP");
TStringList* Opguide_PUSHPSW() __asm__("_PUSHPSW");
TStringList* Opguide_POPRP() __asm__("_POPRP");
TStringList* Opguide_POPPSW() __asm__("_POPPSW");
TStringList* Opguide_XTHL() __asm__("_XTHL");
TStringList* Opguide_SPHL() __asm__("_SPHL");
TStringList* Opguide_IN() __asm__("__IN");
TStringList* Opguide_OUT() __asm__("__OUT");
TStringList* Opguide_EI() __asm__("_EI");
TStringList* Opguide_DI() __asm__("_DI");
TStringList* Opguide_HLT() __asm__("_HLT");
TStringList* Opguide_SHLD() __asm__("_SHLD");
TStringList* Opguide_XCHG() __asm__("_XCHG");

}  // extern "C"
#pragma GCC visibility pop
