#pragma once
// The names a shared object exports: the defined global, weak and unique symbols of its dynamic
// symbol table, read from the file with <elf.h> (native word size only).
//
//   std::string error;
//   std::vector<std::string> names = exportedSymbols("bin/Opguide.so", &error);

#include <string>
#include <vector>

std::vector<std::string> exportedSymbols(const std::string& path, std::string* error);
