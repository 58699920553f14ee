/*
 * Reads the whole file into memory and walks its section headers to the first dynamic symbol
 * table, then collects the names of the symbols defined there. Reads of ELF structures go through
 * readAt, so a truncated file ends the walk.
 */
#include "elf_exports.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

template <typename T>
bool readAt(const std::string& file, std::size_t offset, T* out) {
    // Subtracting from the file size avoids the overflow that offset + sizeof(T) could cause.
    if (offset > file.size() || file.size() - offset < sizeof(T)) return false;
    std::memcpy(out, file.data() + offset, sizeof(T));
    return true;
}

}  // namespace

std::vector<std::string> exportedSymbols(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ElfW(Ehdr) header;
    if (!readAt(file, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        *error = path + ": not an ELF file";
        return {};
    }
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        ElfW(Shdr) symbols;
        if (!readAt(file, header.e_shoff + i * header.e_shentsize, &symbols)) break;
        if (symbols.sh_type != SHT_DYNSYM) continue;
        ElfW(Shdr) names;
        // For a symbol table, sh_link is the section index of the string table holding its names.
        if (!readAt(file, header.e_shoff + symbols.sh_link * header.e_shentsize, &names)) break;
        std::vector<std::string> exported;
        for (std::size_t at = 0; at + sizeof(ElfW(Sym)) <= symbols.sh_size;
             at += sizeof(ElfW(Sym))) {
            ElfW(Sym) symbol;
            if (!readAt(file, symbols.sh_offset + at, &symbol)) break;
            // Unique symbols are the one copy of an inline function's static shared by all objects.
            const int binding = ELF64_ST_BIND(symbol.st_info);  // same encoding in ELF32
            if (symbol.st_shndx == SHN_UNDEF ||
                (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE))
                continue;
            // st_name is an offset into that string table, so it is checked against both the table
            // and the file.
            if (symbol.st_name >= names.sh_size || names.sh_offset + symbol.st_name >= file.size())
                continue;
            // The name is copied up to its NUL; c_str ends the buffer with one as well.
            exported.emplace_back(file.c_str() + names.sh_offset + symbol.st_name);
        }
        return exported;
    }
    *error = path + ": no dynamic symbol table";
    return {};
}
