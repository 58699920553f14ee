#pragma once
// A fixture for the program commands: the model with recorders for its views, scripted message
// boxes and file dialogs, and the real file operations in a fresh folder, any of which a test can
// make fail.
//
//   answer(MessageAnswer::Yes);               // the next box's answer
//   dialogs.answerNext(file("prog.asm"));     // the next file dialog's choice
//   files.diskSpace = 0;                      // the next writes fail with ENOSPC
//   commands.Save1Click();
//   EXPECT_EQ(texts(), (Lines{...}));         // the texts of the boxes shown

#include "file_dialogs.h"
#include "file_store.h"
#include "instruction_table.h"
#include "message_service.h"
#include "model_state.h"
#include "program_commands.h"
#include "program_grid.h"
#include "program_window_recorder.h"
#include "recording_host.h"
#include "system_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace standsim::testing {

class ProgramCommandsTest : public ::testing::Test {
protected:
    ProgramCommandsTest() { grid.setRowCount(kGridDesignRows); }
    ~ProgramCommandsTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // A program is open and nothing recorded yet, as after start-up.
    void startUp() {
        commands.NewProg();
        forget();
    }
    void forget() {
        host.take();
        window.take();
        messages.clear();
    }

    std::string file(const std::string& name) const { return m_folder + "/" + name; }
    void put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& path) const { return std::filesystem::exists(path); }

    void answer(platform::MessageAnswer a) { messages.answerNext(a); }
    // The texts of the boxes shown so far.
    Lines texts() const {
        Lines t;
        for (const platform::Message& m : messages.shown()) t.push_back(m.text);
        return t;
    }
    // The user edits the program.
    void edit(const std::string& text) {
        window.setEditorText(text);
        state.ProgSaved = false;
    }

    static std::string makeFolder() {
        char pattern[] = "/tmp/program_commands_test_XXXXXX";
        return mkdtemp(pattern);
    }

    std::string m_folder = makeFolder();  // first: the commands' settings path uses it
    ModelState state;
    RecordingHost host{state};
    ProgramWindowRecorder window;
    ProgramGrid grid;
    platform::ScriptedMessages messages;
    platform::ScriptedFileDialogs dialogs;
    platform::FaultyFiles files;
    const ComTable table = LoadComTable(MCommand());
    ProgramCommands commands{state,  host,
                             window, grid,
                             table,  {messages, dialogs, files, m_folder + "/config/Trainset.ini"}};
};

}  // namespace standsim::testing
