#pragma once
// What the emulator's tests share: a scratch folder, a runtime folder of their own for the
// instance lock, and the path of the real orbel.so built beside the programs.

#include "library.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace emulator::testing {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        char pattern[] = "/tmp/emulator_test_XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// XDG_RUNTIME_DIR points into a fresh folder while the object lives.
struct OwnRuntimeFolder {
    TempFolder folder;
    std::string saved;
    bool had = false;
    OwnRuntimeFolder() {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) saved = old, had = true;
        setenv("XDG_RUNTIME_DIR", folder.path.c_str(), 1);
    }
    ~OwnRuntimeFolder() {
        if (had)
            setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
};

// The folder of this build's programs and libraries.
inline std::string binFolder() { return platform::builtProgramsFolder(); }
inline std::string orbelPath() { return binFolder() + "/orbel.so"; }
// The emulator program there: the port host looks for plug-ins beside it.
inline std::string programPath() { return binFolder() + "/emulator"; }

}  // namespace emulator::testing
