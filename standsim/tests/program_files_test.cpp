// The ".asm" and ".cod" formats: bytes written and read back, line ends, code page 1251, the
// machine-code image's length rules, and the choice by extension.

#include "program_files.h"
#include "stand_ram.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

using Lines = std::vector<std::string>;

// The file bytes are code page 1251, one byte per letter: "загрузка" takes eight, E7 through E0.
// An empty line still gets its own CR LF, which is why two pairs stand in a row in the expected
// bytes.
TEST(AsmFile, LinesInCodePage1251EachClosedByCrLf) {
    const Lines lines = {"\tmvi  a, 05 ; загрузка", "", "Метка: hlt"};
    const std::optional<std::string> bytes = asmFileBytes(lines);
    ASSERT_TRUE(bytes);
    const std::string expected =
        "\tmvi  a, 05 ; \xE7\xE0\xE3\xF0\xF3\xE7\xEA\xE0\r\n\r\n\xCC\xE5\xF2\xEA\xE0: hlt\r\n";
    EXPECT_EQ(*bytes, expected);
    EXPECT_EQ(asmFileLines(*bytes), lines);
    // No lines give no bytes at all, not a lone CR LF, which would read back as one empty line.
    EXPECT_EQ(asmFileBytes({}), "");
}

// Byte 98h has no character in code page 1251, yet it has to survive the round trip like the
// others, so reading may neither drop it nor replace it.
TEST(AsmFile, EveryByteOfAFileComesBackUnchanged) {
    // Every byte value but the line ends, in lines closed by CR LF: read, then written again.
    std::string file;
    for (int b = 0; b < 256; ++b) {
        if (b == '\r' || b == '\n') continue;
        file += static_cast<char>(b);
        // A break after each 32nd value gives eight lines, the first of 30 bytes because CR and LF
        // are left out. The last break follows FFh, so the CR LF added after the loop makes a
        // final empty line that must also be kept.
        if (b % 32 == 31) file += "\r\n";
    }
    file += "\r\n";
    EXPECT_EQ(asmFileBytes(asmFileLines(file)), file);
}

TEST(AsmFile, ReadsCrLfLfAndCrLineEnds) {
    // CR LF is one line end, but LF CR is two, hence the empty line in {"a", "", "b"}. A line end
    // closes a line and opens none: "a\r\nb\r\n" is two lines, and so is "a\r\nb" without the last
    // end.
    const struct {
        const char* bytes;
        Lines lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(asmFileLines(c.bytes), c.lines) << c.bytes;
}

// One character without a code refuses the whole text; nothing is written in its place.
TEST(AsmFile, ACharacterOutsideTheCodePageIsRefused) {
    EXPECT_EQ(asmFileBytes({"nop ; ✓"}), std::nullopt);
}

StandRam ramWith(std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    StandRam ram;
    for (auto [offset, value] : bytes) ram.write(offset, value);
    return ram;
}

// A program's text is a few kilobytes of short lines; what is larger is no program.
TEST(AsmFile, FitsUpTo1MiBWithNoLineOver4096Characters) {
    const std::string line(kAsmLineMax, 'n');
    // The last two rows are exactly kAsmFileMax bytes long (a quarter, 2, a half, a quarter less
    // 2), so they are refused for a long line and not for their size.
    const struct {
        const char* what;
        std::string bytes;
        bool fits;
    } cases[] = {
        {"empty", "", true},
        {"the longest line", line, true},
        {"the longest line between line ends", "nop\r\n" + line + "\r" + line + "\n" + line, true},
        {"a line too long", line + "n", false},
        {"a line too long after CR LF", "nop\r\n" + line + " ", false},
        {"a line of NULs (a sparse file)", std::string(kAsmFileMax, '\0'), false},
        {"1 MiB of short lines",
         std::string(kAsmFileMax / 4, 'n') + "\r\n" + std::string(kAsmFileMax / 2, '\n') +
             std::string(kAsmFileMax / 4 - 2, '\r'),
         false},  // its first line is too long
    };
    for (const auto& c : cases) EXPECT_EQ(asmFileFits(c.bytes), c.fits) << c.what;
    std::string lines;
    while (lines.size() + 5 <= kAsmFileMax) lines += "nop\r\n";
    // 1 MiB is 209715 times "nop\r\n" plus one byte; the resize fills that byte with a line end,
    // so the text meets the size limit exactly while its lines stay short.
    lines.resize(kAsmFileMax, '\n');
    EXPECT_TRUE(asmFileFits(lines));
    EXPECT_FALSE(asmFileFits(lines + "\n")) << "one byte over 1 MiB";
}

TEST(CodFile, BytesUpToTheLastNonZeroOneAtOrBelowSP) {
    // RAM offsets count from 0800h: SP 0BB0h is offset 944, so an image has at most 945 bytes, and
    // SP 0900h is offset 100h, giving 101h bytes with SP's own cell included.
    const struct {
        const char* name;
        StandRam ram;
        std::uint16_t sp;
        std::size_t length;
    } cases[] = {
        {"three bytes", ramWith({{0, 0x3E}, {1, 0x05}, {2, 0x76}}), 0x0BB0, 3},
        {"the last byte, at SP 0BB0h", ramWith({{0, 0x3E}, {944, 0x01}}), 0x0BB0, 945},
        {"all zero", StandRam{}, 0x0BB0, 0},
        {"SP's own cell is written", ramWith({{0, 0x01}, {0x100, 0x02}}), 0x0900, 0x101},
        {"above SP is never written", ramWith({{0, 0x01}, {0x101, 0x02}}), 0x0900, 1},
        {"zeros inside are kept", ramWith({{0, 0x01}, {9, 0x02}}), 0x0BB0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = codFileBytes(c.ram, c.sp);
        ASSERT_EQ(bytes.size(), c.length);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            EXPECT_EQ(static_cast<std::uint8_t>(bytes[i]), c.ram.read(static_cast<long>(i)));
    }
}

TEST(CodFile, ReadsAtMost945Bytes) {
    std::string file(946, '\x11');
    // The marked byte is the last one that may be kept. An image made of the last 945 bytes
    // instead of the first would have 11h at this index.
    file[944] = '\x22';
    CodImage image = codFileImage(file);
    EXPECT_TRUE(image.tooLong);
    ASSERT_EQ(image.bytes.size(), 945u);
    EXPECT_EQ(image.bytes[944], 0x22);

    image = codFileImage(file.substr(0, 945));
    EXPECT_FALSE(image.tooLong);
    EXPECT_EQ(image.bytes.size(), 945u);
    EXPECT_TRUE(codFileImage("").bytes.empty());
}

TEST(CodFile, WrittenAndReadBackByteForByte) {
    StandRam ram;
    // The values wrap modulo 256 and are zero at offsets 83 and 339, which must not end the image
    // early. The last one, at offset 499, is 20h, so all 500 bytes are written.
    for (int i = 0; i < 500; ++i) ram.write(i, static_cast<std::uint8_t>(i * 37 + 1));
    const std::string bytes = codFileBytes(ram, 0x0BB0);
    const CodImage image = codFileImage(bytes);
    StandRam back;
    for (std::size_t i = 0; i < image.bytes.size(); ++i)
        back.write(static_cast<long>(i), image.bytes[i]);
    EXPECT_EQ(back, ram);
    EXPECT_EQ(codFileBytes(back, 0x0BB0), bytes);
}

TEST(ProgramFileKind, CodByExtensionInAnyCaseEverythingElseIsText) {
    // Only the end of the file name counts: "prog.cod.asm" is text and a folder called "dir.cod"
    // decides nothing. "/x/.cod" is a code file, though std::filesystem's extension() is empty for
    // such a name.
    const struct {
        const char* path;
        bool cod;
    } cases[] = {
        {"/home/u/prog.cod", true}, {"prog.COD", true},   {"a.b/prog.Cod", true},
        {"prog.asm", false},        {"prog", false},      {"prog.cod.asm", false},
        {"dir.cod/prog", false},    {"prog.codx", false}, {"/x/.cod", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isCodFile(c.path), c.cod) << c.path;
}

}  // namespace
}  // namespace standsim
