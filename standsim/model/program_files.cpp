#include "program_files.h"

#include "cp1251.h"
#include "stand_ram.h"
#include "text_lines.h"

#include <algorithm>

namespace standsim {

bool isCodFile(const std::string& path) {
    // Cutting the directory off first keeps a dot in a folder name, as in "/a.cod/prog", from
    // counting as the extension.
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string extension = name.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension == ".cod";
}

std::optional<std::string> asmFileBytes(const std::vector<std::string>& lines) {
    bool ok = true;
    std::string bytes = platform::utf8ToCp1251(linesText(lines, "\r\n"), &ok);
    if (!ok) return std::nullopt;
    return bytes;
}

std::vector<std::string> asmFileLines(std::string_view bytes) {
    return textLines(platform::cp1251ToUtf8(bytes));
}

bool asmFileFits(std::string_view bytes) {
    if (bytes.size() > kAsmFileMax) return false;
    std::size_t line = 0;  // characters of the line so far; one byte is one character
    for (const char c : bytes) {
        line = c == '\r' || c == '\n' ? 0 : line + 1;
        if (line > kAsmLineMax) return false;
    }
    return true;
}

std::string codFileBytes(const StandRam& ram, std::uint16_t RegSP) {
    // A stack pointer below RAM would leave no program area at all.
    const int top = RegSP < kRamFirst ? -1 : std::min<int>(ramIndex(RegSP), kLastOffset);
    // With RegSP 0803h and RAM 3Eh 05h 00h 00h the scan starts at offset 3, stops at 1 and gives
    // length 2.
    int length = 0;
    for (int offset = top; offset >= 0; --offset) {
        if (ram.read(offset) != 0x00) {
            length = offset + 1;
            break;
        }
    }
    const auto& bytes = ram.bytes();
    return std::string(bytes.begin(), bytes.begin() + length);
}

CodImage codFileImage(std::string_view fileBytes) {
    CodImage image;
    image.tooLong = fileBytes.size() > kCodFileMax;
    const std::string_view kept = fileBytes.substr(0, kCodFileMax);
    image.bytes.assign(kept.begin(), kept.end());
    return image;
}

}  // namespace standsim
