// Every program of the suite with and without Qt's Russian translation, started as a user starts
// it: as built it loads the translation at start-up; a copy whose Qt finds no translation still
// starts and builds its windows.

#include "library.h"
#include "spawned_program.h"

#include <QLibraryInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using platform::testing::eventually;
using platform::testing::SpawnedProgram;

constexpr const char kTranslation[] = "/qtbase_ru.qm";
// A program that has laid out its windows has loaded the fonts of their texts.
constexpr const char kFonts[] = "/fonts/";

std::string builtProgram(const std::string& name) {
    return platform::builtProgramsFolder() + "/" + name;
}

// A copy of the program in `folder`, whose qt.conf sends Qt to a translations folder that does
// not exist. The libraries the program binds from its own folder lie beside it.
std::string copyWithoutTranslations(const std::string& name, const QTemporaryDir& folder) {
    namespace fs = std::filesystem;
    const fs::path here = folder.path().toStdString();
    fs::copy_file(builtProgram(name), here / name);
    for (const char* library : {"orbel.so", "simple.so"})
        if (!fs::exists(here / library)) fs::create_symlink(builtProgram(library), here / library);
    std::ofstream(here / "qt.conf") << "[Paths]\n"
                                    << "Plugins="
                                    << QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()
                                    << "\nTranslations=" << (here / "no-translations").string()
                                    << "\n";
    return (here / name).string();
}

// The emulator's single-instance lock lives in XDG_RUNTIME_DIR: a folder of the test's own keeps
// the copies here apart from the emulator's other tests running meanwhile.
struct ProgramsTranslation : ::testing::Test {
    QTemporaryDir runtime;
    std::string saved;
    bool had = false;
    void SetUp() override {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) saved = old, had = true;
        setenv("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData(), 1);
    }
    void TearDown() override {
        if (had)
            setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
};

TEST_F(ProgramsTranslation, EachProgramLoadsItAtStartAndStartsWithoutIt) {
    for (const char* name : {"Standsim", "emulator", "innerview"}) {
        const QTemporaryDir copies;
        const struct {
            const char* what;
            std::string path;
            bool translated;
        } cases[] = {
            {"as built", builtProgram(name), true},
            {"no translation", copyWithoutTranslations(name, copies), false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ", " + c.what);
            SpawnedProgram program(c.path);
            ASSERT_TRUE(program.started);
            // The translation is loaded before any window is made.
            ASSERT_TRUE(eventually([&] { return program.hasMapped(kFonts); }));
            EXPECT_EQ(program.hasMapped(kTranslation), c.translated);
            EXPECT_TRUE(program.running());
        }
    }
}

}  // namespace
