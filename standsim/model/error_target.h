#pragma once
// Where a line of the error pane points: an editor line or a RAM address. The pane follows a
// message when it gets the focus and by "Перейти на строку с ошибкой".
//
//   errorTarget("Ошибка в строке 12: \"Лишний операнд.\"")   // {Line, 12}
//   errorTarget("Ошибка по адресу 0A3F: \"...\"")             // {Address, 0x0A3F}
//
// The number is the run of digits 0-9 and A-F just before the line's first colon; one starting
// with "0" is a hexadecimal address, any other a decimal line number (counted from 1). A line
// without a colon (error 6), a number that is neither, or an address outside the stand's RAM
// points nowhere, and following it changes nothing.

#include <cstdint>
#include <string_view>

namespace standsim {

struct ErrorTarget {
    enum class Kind { None, Line, Address };
    Kind kind = Kind::None;
    int value = 0;  // the line number (1 = the first line) or the address
    bool operator==(const ErrorTarget&) const = default;
};

ErrorTarget errorTarget(std::string_view line);

}  // namespace standsim
