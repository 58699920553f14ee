#include "instruction_table.h"

#include "text_helpers.h"

namespace standsim {

namespace {

constexpr std::string_view kStoredTable =
#include "instruction_table.inc"
    ;

// The characters from pos up to the next blank; pos then stands after that blank. The end of the
// text or of the line also ends a token, so a short line cannot run into the next one.
std::string GetToken(std::string_view line, std::size_t& pos) {
    std::string token;
    while (pos < line.size() && line[pos] != ' ') token += line[pos++];
    if (pos < line.size()) ++pos;
    return token;
}

int decimal(const std::string& text) {
    int value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

}  // namespace

ComTable::ComTable(std::vector<ZComRec> rows) : m_rows(std::move(rows)) {
    for (int i = rowCount(); i >= 1; --i) {  // backwards, so the first row of a code wins
        bool ok = false;
        const std::uint8_t code = HexToByte(row(i).Code, ok);
        if (ok && row(i).Code.size() == 2) m_rowOfOpcode[code] = i;
    }
}

const ZComRec* ComTable::rowOfOpcode(std::uint8_t opcode) const {
    const int i = m_rowOfOpcode[opcode];
    return i == 0 ? nullptr : &row(i);
}

std::string_view MCommand() { return kStoredTable; }

ComTable LoadComTable(std::string_view text) {
    std::vector<ZComRec> rows;
    rows.reserve(kComTableRows);
    std::size_t start = 0;
    for (int i = 0; i < kComTableRows; ++i) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = start < text.size() ? text.substr(start, end - start) : "";
        start = end + 1;
        std::size_t pos = 0;
        ZComRec rec;
        rec.Len = decimal(GetToken(line, pos));
        rec.Words = decimal(GetToken(line, pos));
        rec.Mnem = GetToken(line, pos);
        rec.Op1 = GetToken(line, pos);
        rec.Op2 = GetToken(line, pos);
        rec.Code = GetToken(line, pos);
        rows.push_back(std::move(rec));
    }
    return ComTable(std::move(rows));
}

}  // namespace standsim
