/*
 * Finds and opens Opguide.so, looks up its functions by name and copies the lists they return into
 * strings. The constructor settles the path and loads the module, or keeps the dlerror text; entry
 * then searches that handle. Entry pointers and lists are good only while the object lives,
 * because its destructor closes the module.
 */
#include "opguide_library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

std::string modulePath() {
    namespace fs = std::filesystem;
    if (const char* bin = std::getenv("TRAINSET_BIN"))
        return (fs::path(bin) / "Opguide.so").string();
    // With an error code read_symlink does not throw; on failure self is empty and the path
    // becomes the relative bin/Opguide.so.
    std::error_code ignored;
    const fs::path self = fs::read_symlink("/proc/self/exe", ignored);
    // The first parent drops the program's name, the second its directory: /x/tests/prog gives
    // /x/bin/Opguide.so.
    return (self.parent_path().parent_path() / "bin" / "Opguide.so").string();
}

}  // namespace

OpguideLibrary::OpguideLibrary() : m_path(modulePath()) {
    m_handle = dlopen(m_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) m_error = dlerror();
}

OpguideLibrary::~OpguideLibrary() {
    if (m_handle) dlclose(m_handle);
}

OpguideEntry OpguideLibrary::entry(const std::string& name) const {
    if (!m_handle) return nullptr;
    return reinterpret_cast<OpguideEntry>(dlsym(m_handle, name.c_str()));
}

std::vector<std::string> linesOf(const TStringList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.emplace_back(list.Get(i));
    return lines;
}

std::vector<std::string> takeLines(TStringList* list) {
    // The list is deleted even when copying its lines throws.
    std::unique_ptr<TStringList> owned{list};
    return linesOf(*owned);
}
