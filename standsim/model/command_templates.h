#pragma once
// The instruction templates of the editor's list LstCom1: one per row of the instruction table,
// with its placeholders filled in, in ascending character order.
//
//   commandTemplates(table);   // {"aci 00", "adc a", ..., "call prog", ..., "lda 0800", ...}
//
// A byte becomes "00"; a 16-bit value "0000" for lxi and "0800" for the direct loads and
// stores; a label "label" for the jumps and "prog" for the calls.

#include "instruction_table.h"

#include <string>
#include <vector>

namespace standsim {

std::string commandTemplate(const ZComRec& row);
std::vector<std::string> commandTemplates(const ComTable& table);

}  // namespace standsim
