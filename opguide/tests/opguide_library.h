#pragma once
// Opguide.so loaded as a caller loads it: dlopen by path, entry points by name, lists read through
// the list's own virtual members and deleted through its virtual destructor.
//
//   OpguideLibrary lib;
//   ASSERT_TRUE(lib.loaded()) << lib.error();
//   std::vector<std::string> lines = takeLines(lib.entry("_NOP")());
//
// The module is looked up in $TRAINSET_BIN (set by CTest), else in ../bin beside this test program.

#include <string>
#include <vector>

#include "opguide.h"

class OpguideLibrary {
public:
    OpguideLibrary();
    OpguideLibrary(const OpguideLibrary&) = delete;
    OpguideLibrary& operator=(const OpguideLibrary&) = delete;
    ~OpguideLibrary();

    bool loaded() const { return m_handle != nullptr; }
    const std::string& error() const { return m_error; }
    const std::string& path() const { return m_path; }
    // The entry point of that name, or nullptr when the library exports none.
    OpguideEntry entry(const std::string& name) const;

private:
    void* m_handle = nullptr;
    std::string m_path;
    std::string m_error;
};

// The list's lines (code page 1251 bytes) read through Count and Get.
std::vector<std::string> linesOf(const TStringList& list);
// The same, then the list is deleted.
std::vector<std::string> takeLines(TStringList* list);
