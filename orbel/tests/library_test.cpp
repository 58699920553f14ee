// The library as the emulator binds it: the file loads by path, all 256 names "command%03d" are
// found, and nothing else is exported, so a program can rely on the names and on nothing more.

#include "orbel_library.h"

#include <elf.h>
#include <link.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The names the file's dynamic symbol table defines, read from the file itself.
std::set<std::string> exportedNames(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    std::set<std::string> names;
    if (bytes.size() < sizeof(ElfW(Ehdr))) return names;
    const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(bytes.data());
    const auto* sections = reinterpret_cast<const ElfW(Shdr)*>(bytes.data() + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNSYM) continue;
        const char* strings = bytes.data() + sections[sections[i].sh_link].sh_offset;
        const auto* symbols =
            reinterpret_cast<const ElfW(Sym)*>(bytes.data() + sections[i].sh_offset);
        const std::size_t count = sections[i].sh_size / sizeof(ElfW(Sym));
        for (std::size_t k = 0; k < count; ++k) {
            if (symbols[k].st_shndx == SHN_UNDEF || symbols[k].st_name == 0) continue;
            names.insert(strings + symbols[k].st_name);
        }
    }
    return names;
}

std::set<std::string> commandNames() {
    std::set<std::string> names;
    for (int opcode = 0; opcode < 256; ++opcode) {
        char name[16];
        std::snprintf(name, sizeof name, "command%03d", opcode);
        names.insert(name);
    }
    return names;
}

TEST(OrbelLibrary, LoadsAndHasAll256EntryPoints) {
    const orbel::OrbelLibrary& lib = orbel::OrbelLibrary::shared();
    ASSERT_TRUE(lib.complete()) << lib.error();
    std::set<void*> distinct;
    for (int opcode = 0; opcode < 256; ++opcode)
        distinct.insert(reinterpret_cast<void*>(lib.command(static_cast<std::uint8_t>(opcode))));
    EXPECT_EQ(distinct.size(), 256u);
}

TEST(OrbelLibrary, ExportsExactlyTheCommandNames) {
    const std::string path = orbel::OrbelLibrary::defaultPath();
    EXPECT_EQ(exportedNames(path), commandNames()) << path;
}

TEST(OrbelLibrary, MissingFileIsReportedNotCrashed) {
    const orbel::OrbelLibrary missing("/nonexistent/orbel.so");
    EXPECT_FALSE(missing.complete());
    EXPECT_NE(missing.error().find("/nonexistent/orbel.so"), std::string::npos);
}

}  // namespace
