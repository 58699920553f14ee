#pragma once
// A text as the stand's editor counts it: a list of lines. The assembler, the disassembler and
// the ".asm" files all speak in lines, the editor window in one text; these two convert.
//
//   textLines("mvi a, 05\nhlt\n")   // {"mvi a, 05", "hlt"}: a final line break starts no line
//   textLines("")                    // {}: an empty text has no line
//   linesText({"nop", ""})           // "nop\n\n": every line is closed by a line break
//
// A line ends at CR LF, LF or CR. linesText(textLines(t)) == t for every text whose lines are
// all closed by "\n", so a program goes through the editor and back unchanged.

#include <string>
#include <string_view>
#include <vector>

namespace standsim {

std::vector<std::string> textLines(std::string_view text);

// Every line followed by lineBreak.
std::string linesText(const std::vector<std::string>& lines, std::string_view lineBreak = "\n");

}  // namespace standsim
