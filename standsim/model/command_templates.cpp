/*
 * Turns instruction table rows into sample source lines by filling operand placeholders, joining
 * the parts and sorting the finished texts.
 */
#include "command_templates.h"

#include <algorithm>

namespace standsim {

namespace {

std::string operandTemplate(const ZComRec& row, const std::string& operand) {
    if (operand == kByteOperand) return "00";
    if (operand == kWordOperand) return row.Mnem == "lxi" ? "0000" : "0800";
    // The first letter separates jumps from calls, so Mnem must not be empty: jnz gives "label",
    // cnz gives "prog".
    if (operand == kLabelOperand) return row.Mnem.front() == 'j' ? "label" : "prog";
    return operand;
}

}  // namespace

std::string commandTemplate(const ZComRec& row) {
    std::string text = row.Mnem;
    if (row.Op1 != kNoOperand) text += ' ' + operandTemplate(row, row.Op1);
    if (row.Op2 != kNoOperand) text += ", " + operandTemplate(row, row.Op2);
    // The stand's list has this one item with a trailing blank; it assembles all the same.
    if (text == "sbb m") text += ' ';
    return text;
}

std::vector<std::string> commandTemplates(const ComTable& table) {
    std::vector<std::string> items;
    // Rows are numbered from 1, so the loop includes rowCount() itself.
    for (int i = 1; i <= table.rowCount(); ++i) items.push_back(commandTemplate(table.row(i)));
    std::sort(items.begin(), items.end());
    return items;
}

}  // namespace standsim
