// String resources: read from real libraries built with the declaration, and from ELF files made
// here byte by byte, both classes, including every kind of file that is not one of ours.

#include "elf_section.h"
#include "odd_files.h"
#include "string_resources.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A limit in characters, above the length of each text used here, so a read with it never shortens
// a result; the cutting test passes its own small limits.
constexpr std::size_t kMaxChars = 255;

// A folder of its own for each test that writes files, removed with its contents when the object
// goes, so a test stopped by a failed ASSERT leaves nothing behind.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp writes the generated name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/string_resources_test_XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { fs::remove_all(path); }
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string file = (path / name).string();
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before its path is returned. Writing the same name again replaces the old content,
        // which the loops below rely on.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The streambuf iterators pass each byte on as it is; formatted reading would drop those that
    // look like white space.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string stringLibrary() { return std::string(TEST_LIBS) + "/string_library.so"; }

// One record of the strings section: id, size, text with its NUL, zeros up to a multiple of 8.
std::string record(std::uint32_t id, const std::string& text) {
    // The size counts the NUL: "name" is stored with size 5.
    const auto size = static_cast<std::uint32_t>(text.size() + 1);
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &id, 4);
    std::memcpy(bytes.data() + 4, &size, 4);
    bytes += text;
    bytes += '\0';
    // Rounds up to the next multiple of 8: "name" takes 8 + 4 + 1 = 13 bytes and is padded to 16,
    // so the next record starts aligned.
    bytes.resize((bytes.size() + 7) / 8 * 8, '\0');
    return bytes;
}

// An ELF file of three sections: the null section, the section-name table and one named section.
struct ElfFile {
    // The defaults describe a file the reader accepts; a test changes one field to get one defect.
    // Designated initializers must follow the order of declaration, so moving a field here breaks
    // the cases below.
    int elfClass = ELFCLASS64;
    unsigned char byteOrder = ELFDATA2LSB;
    std::string name = platform::kStringSection;
    std::string content;
    std::uint32_t type = SHT_PROGBITS;
    bool namesIndexOutOfRange = false;
    bool contentPastTheEnd = false;  // the section's offset points beyond the file

    std::string bytes() const {
        return elfClass == ELFCLASS32 ? build<Elf32_Ehdr, Elf32_Shdr>()
                                      : build<Elf64_Ehdr, Elf64_Shdr>();
    }

    // Lays the file out as header, name table, content, section headers, with content and headers
    // at multiples of 8. The 32-bit and 64-bit structures share their field names, so one body
    // serves both classes.
    template <typename Ehdr, typename Shdr>
    std::string build() const {
        // The length is given because the literal starts with a NUL and would otherwise end there.
        // It puts ".shstrtab" at offset 1 and the section's own name at offset 11, the two sh_name
        // values used below.
        const std::string names = std::string("\0.shstrtab\0", 11) + name + '\0';
        const std::size_t namesAt = sizeof(Ehdr);
        // With the 64-byte header of the 64-bit class and the name ".data", the names take 17
        // bytes and end at 81, so the content starts at 88. A 16-byte record then puts the section
        // headers at 104.
        const std::size_t contentAt = (namesAt + names.size() + 7) / 8 * 8;
        const std::size_t headersAt = (contentAt + content.size() + 7) / 8 * 8;
        std::string file(headersAt + 3 * sizeof(Shdr), '\0');

        Ehdr header{};
        std::memcpy(header.e_ident, ELFMAG, SELFMAG);
        header.e_ident[EI_CLASS] = static_cast<unsigned char>(elfClass);
        // Only this mark changes with byteOrder; the numbers in the file stay in the byte order of
        // the machine running the test.
        header.e_ident[EI_DATA] = byteOrder;
        header.e_ident[EI_VERSION] = EV_CURRENT;
        header.e_type = ET_DYN;
        header.e_version = EV_CURRENT;
        header.e_ehsize = sizeof(Ehdr);
        header.e_shoff = headersAt;
        header.e_shentsize = sizeof(Shdr);
        header.e_shnum = 3;
        // There are sections 0 to 2 only, so index 7 names a table that isn't there.
        header.e_shstrndx = namesIndexOutOfRange ? 7 : 1;
        std::memcpy(file.data(), &header, sizeof header);
        std::memcpy(file.data() + namesAt, names.data(), names.size());
        std::memcpy(file.data() + contentAt, content.data(), content.size());

        // Entry 0 stays all zeros, as ELF requires of the null section.
        Shdr sections[3]{};
        sections[1].sh_name = 1;
        sections[1].sh_type = SHT_STRTAB;
        sections[1].sh_offset = namesAt;
        sections[1].sh_size = names.size();
        sections[2].sh_name = 11;
        sections[2].sh_type = type;
        sections[2].sh_flags = SHF_ALLOC;
        // Four bytes before the end of the file, a 16-byte section would run 12 bytes past it.
        sections[2].sh_offset = contentPastTheEnd ? file.size() - 4 : contentAt;
        sections[2].sh_size = content.size();
        std::memcpy(file.data() + headersAt, sections, sizeof sections);
        return file;
    }
};

TEST(StringResources, AreReadFromTheLibraryFileWithoutLoadingIt) {
    const std::string path = stringLibrary();
    ASSERT_TRUE(fs::exists(path)) << path;
    struct Case {
        std::uint32_t id;
        // Tells an empty text from no text: id 9 is found and empty, while id 5802 is not in the
        // library.
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {1, "A"},
        {5801, "Простейший пример"},
        {7,
         "a text of well over thirty-two bytes, which compilers like to align on a wider "
         "boundary"},
        {9, ""},
        {5802, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(platform::readStringResource(path, c.id, kMaxChars), c.text);
    }
    // RTLD_NOLOAD returns a handle only for a library that is already in the process, so null
    // shows that the reads above did not bring it in.
    EXPECT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the reader loaded it";
}

TEST(StringResources, OfALoadedLibraryComeFromItsFile) {
    void* library = dlopen(stringLibrary().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_EQ(platform::readLoadedStringResource(library, 5801, kMaxChars), "Простейший пример");
    EXPECT_EQ(platform::readLoadedStringResource(library, 5802, kMaxChars), std::nullopt);
    dlclose(library);
    EXPECT_EQ(platform::readLoadedStringResource(nullptr, 5801, kMaxChars), std::nullopt);
}

TEST(StringResources, AreFoundInBothElfClasses) {
    TempFolder folder;
    for (const int elfClass : {ELFCLASS32, ELFCLASS64}) {
        SCOPED_TRACE(elfClass);
        ElfFile elf;
        elf.elfClass = elfClass;
        // The run of zeros stands for the gap a compiler may leave before a record with wider
        // alignment: the second record starts at offset 32, not 16. Of two records with the same
        // id the first one counts.
        elf.content = record(1, "one") + std::string(16, '\0') + record(5801, "Устройство") +
                      record(5801, "second of the same id");
        const std::string path = folder.write("lib.so", elf.bytes());
        EXPECT_EQ(platform::readStringResource(path, 5801, kMaxChars), "Устройство");
        EXPECT_EQ(platform::readStringResource(path, 1, kMaxChars), "one");
        EXPECT_EQ(platform::readStringResource(path, 2, kMaxChars), std::nullopt);
    }
}

TEST(StringResources, AreCutToWholeCharactersAndEndAtTheirFirstNul) {
    TempFolder folder;
    ElfFile elf;
    // The limit counts characters and not bytes: "Пример" is 6 letters in 12 bytes of UTF-8, so a
    // limit of 3 keeps 6 bytes. The second text is given its length, 12, to keep the NUL inside
    // it, and its record's size covers the hidden part too.
    elf.content = record(1, "Пример") + record(2, std::string("up to\0hidden", 12));
    const std::string path = folder.write("lib.so", elf.bytes());
    EXPECT_EQ(platform::readStringResource(path, 1, 3), "При");
    EXPECT_EQ(platform::readStringResource(path, 1, 6), "Пример");
    EXPECT_EQ(platform::readStringResource(path, 2, kMaxChars), "up to");
}

TEST(StringResources, FilesThatAreNotOursHaveNone) {
    TempFolder folder;
    // The sound file is read first: it shows that the builder's output is accepted, so a refusal
    // below comes from the defect and not from the way the file is made.
    const std::string good = ElfFile{.content = record(5801, "name")}.bytes();
    ASSERT_EQ(platform::readStringResource(folder.write("good.so", good), 5801, kMaxChars), "name");
    std::string tooLong = record(5801, "name");
    const std::uint32_t hugeSize = 1000;
    // Overwrites the size field, at offset 4, with 1000 in a section of 16 bytes.
    std::memcpy(tooLong.data() + 4, &hugeSize, 4);
    std::string zeroId = record(5801, "name");
    std::memset(zeroId.data(), 0, 4);

    struct Case {
        const char* what;
        std::string bytes;
    };
    // Most cases carry a record with the wanted id, so the reader has something to find if it
    // misses the defect. In the oversized section that record even comes first, so only the
    // section's size, 70016 bytes, can rule it out.
    const Case cases[] = {
        {"a text file", "this is not a library\n"},
        {"an empty file", ""},
        {"cut inside the identification", good.substr(0, 10)},
        {"cut inside the header", good.substr(0, 40)},
        {"cut before the section headers end", good.substr(0, good.size() - 1)},
        {"big-endian", ElfFile{.byteOrder = ELFDATA2MSB, .content = record(5801, "x")}.bytes()},
        {"no strings section", ElfFile{.name = ".data", .content = record(5801, "x")}.bytes()},
        {"a section without bytes in the file",
         ElfFile{.content = record(5801, "x"), .type = SHT_NOBITS}.bytes()},
        {"a name table that does not exist",
         ElfFile{.content = record(5801, "x"), .namesIndexOutOfRange = true}.bytes()},
        {"section bytes beyond the end",
         ElfFile{.content = record(5801, "x"), .contentPastTheEnd = true}.bytes()},
        {"a record running past the section", ElfFile{.content = tooLong}.bytes()},
        {"a record without an id", ElfFile{.content = zeroId}.bytes()},
        {"a section too large to be ours",
         ElfFile{.content = record(5801, "x") + std::string(70000, '\0')}.bytes()},
        {"cut real library", readAll(stringLibrary()).substr(0, 2000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.write("bad.so", c.bytes);
        EXPECT_EQ(platform::readStringResource(path, 5801, kMaxChars), std::nullopt);
    }
    EXPECT_EQ(platform::readStringResource(folder.path / "missing.so", 5801, kMaxChars),
              std::nullopt);
    // The folder itself, a path that exists but is no regular file.
    EXPECT_EQ(platform::readStringResource(folder.path.string(), 5801, kMaxChars), std::nullopt);
}

// A host reads a plug-in's name from whatever file lies there now: a named pipe in place of a
// library would keep it waiting for the pipe's other end for ever, and a device may act when it
// is opened. Neither is opened; both have no strings, at once.
TEST(StringResources, APipeOrADeviceInPlaceOfALibraryIsNotOpened) {
    TempFolder folder;
    const std::string pipe = (folder.path / "simple.so").string();
    ASSERT_TRUE(platform::testing::makePipe(pipe));
    const std::string device = (folder.path / "device.so").string();
    const bool haveDevice = platform::testing::makeNullDevice(device);
    // Made after the pipe and before the first read, so that its thread is already counting if a
    // read blocks. Declared after the folder, it is destroyed first and joins its thread while the
    // pipe still exists.
    const platform::testing::PipeRescue rescue(pipe);
    EXPECT_EQ(platform::readStringResource(pipe, 5801, kMaxChars), std::nullopt);
    EXPECT_EQ(platform::readElfSection(pipe, platform::kStringSection, 1024), std::nullopt);
    EXPECT_FALSE(rescue.rescued()) << "waited for the pipe's other end";
    // The skip comes after the pipe's checks, so these run without root as well.
    if (!haveDevice) GTEST_SKIP() << "the device case: making a device node needs root";
    EXPECT_EQ(platform::readStringResource(device, 5801, kMaxChars), std::nullopt);
}

}  // namespace
