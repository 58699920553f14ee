#pragma once
// The two program file formats of the stand and the choice between them.
//
//   ".asm"  the editor's lines as text in code page 1251, each line closed by CR LF; reading
//           takes CR LF, LF or CR as a line's end. At most 1 MiB, no line over 4096
//           characters: the text of a program for 945 bytes of RAM is far smaller, and the
//           editor would take minutes to lay out a line of a few hundred thousand characters
//           (a disk image, a sparse file: one line of NULs).
//   ".cod"  raw RAM bytes from 0800h: byte i of the file is the byte of address 0800h + i. Written
//           up to the last non-zero byte at or below SP; read up to 945 bytes.
//
//   std::string bytes = asmFileBytes(textLines(editorText));      // for the file
//   if (asmFileFits(bytes)) lines = asmFileLines(bytes);          // for the editor
//   if (isCodFile(path)) { CodImage image = codFileImage(bytes); ... }
//
// Not handled here: reading and writing the files themselves (platform::FileStore).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standsim {

class StandRam;

// Whether the file name's extension is ".cod", in any case; every other name is a text program.
bool isCodFile(const std::string& path);

// The lines as the file holds them; nothing when a character has no code in code page 1251.
std::optional<std::string> asmFileBytes(const std::vector<std::string>& lines);
std::vector<std::string> asmFileLines(std::string_view bytes);

// RAM offsets 0 up to the last non-zero byte at or below RegSP (the stack pointer's own cell
// included); empty when all of them are 00h. Bytes above the stack pointer are never written.
std::string codFileBytes(const StandRam& ram, std::uint16_t RegSP);

inline constexpr std::size_t kCodFileMax = 945;  // bytes of RAM, 0800h..0BB0h
inline constexpr std::size_t kAsmFileMax = 1 << 20;
inline constexpr std::size_t kAsmLineMax = 4096;  // characters of one line, its end not counted
// The bytes of a program file to read: one more than the format holds tells a longer file.
inline constexpr std::size_t kCodFileReadLimit = kCodFileMax + 1;
inline constexpr std::size_t kAsmFileReadLimit = kAsmFileMax + 1;

// Whether the bytes of a text program file are within what a program can be: at most
// kAsmFileMax bytes, no line longer than kAsmLineMax.
bool asmFileFits(std::string_view bytes);

struct CodImage {
    std::vector<std::uint8_t> bytes;  // at most 945, for RAM offsets 0, 1, ...
    bool tooLong = false;             // the file held more; the rest is ignored
};
CodImage codFileImage(std::string_view fileBytes);

}  // namespace standsim
