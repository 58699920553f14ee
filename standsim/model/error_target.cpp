#include "error_target.h"

#include "stand_ram.h"

namespace standsim {

namespace {

constexpr bool isNumberChar(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

constexpr int digitValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

}  // namespace

ErrorTarget errorTarget(std::string_view line) {
    // Counted in characters, as the pane counts them; every message is longer than this anyway.
    if (line.size() <= 2) return {};
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return {};
    std::size_t start = colon;
    while (start > 0 && isNumberChar(line[start - 1])) --start;
    const std::string_view number = line.substr(start, colon - start);
    // Longer numbers are no address or line of this program; they also could not overflow.
    if (number.empty() || number.size() > 6) return {};

    if (number.front() == '0') {
        int address = 0;
        for (char c : number) address = address * 16 + digitValue(c);
        if (address < kRamFirst || address > kRamLast) return {};
        return {ErrorTarget::Kind::Address, address};
    }
    int lineNumber = 0;
    for (char c : number) {
        if (c > '9') return {};  // begins with a letter or mixes letters in: no decimal number
        lineNumber = lineNumber * 10 + digitValue(c);
    }
    return {ErrorTarget::Kind::Line, lineNumber};
}

}  // namespace standsim
