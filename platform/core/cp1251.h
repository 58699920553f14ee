#pragma once
// Code page 1251, the 8-bit Cyrillic code page of the suite's files and library texts. Our sources
// and windows speak UTF-8; bytes cross into code page 1251 only at file and library boundaries.
//
//   std::string bytes = platform::utf8ToCp1251("Шаг");       // 3 bytes: D8 E0 E3
//   std::string text  = platform::cp1251ToUtf8(bytes);
//
// Every byte decodes, so a file read and written back is unchanged byte for byte (the one byte the
// code page leaves unassigned, 98h, stands for U+0098). A character the code page lacks, or a
// malformed UTF-8 sequence, encodes as '?' and clears *ok.

#include <string>
#include <string_view>

namespace platform {

std::string utf8ToCp1251(std::string_view utf8, bool* ok = nullptr);
std::string cp1251ToUtf8(std::string_view bytes);

// Number of characters (code points) in a UTF-8 text: lengths the user sees are counted this way.
std::size_t utf8Length(std::string_view utf8);

}  // namespace platform
