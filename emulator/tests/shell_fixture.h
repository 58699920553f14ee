#pragma once
// An EmulatorShell over a record of its own, the fake opcode table, scripted boxes and file
// choosers, a queued hand-off the test delivers, and a view that writes each call as a line:
//
//   registers PC=0003 SP=0000 A=02 F=00000010 M=76    (ShowRegisters)
//   memory 0000 00 ...                                (ShowMemory: first address, first bytes)
//   scroll 7 / running 1 / end

#include "emulator_shell.h"
#include "fake_commands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace emulator::testing {

class RecordingView : public EmulatorView {
public:
    void showRegisters(const RegisterTexts& t) override {
        lines.push_back("registers PC=" + t[7].text + " SP=" + t[8].text + " A=" + t[0].text +
                        " F=" + t[9].text + " M=" + t[10].text);
    }
    void showMemory(const MemoryRows& rows) override {
        lines.push_back("memory " + rows[0][0] + " " + rows[0][1] + " " + rows[0][2] + " " +
                        rows[0][3]);
    }
    void setScrollPosition(int row) override { lines.push_back("scroll " + std::to_string(row)); }
    void setRunningState(bool running) override {
        lines.push_back(running ? "running 1" : "running 0");
    }
    void endDialog() override { lines.push_back("end"); }

    // The lines that begin with `kind`.
    std::vector<std::string> only(const std::string& kind) const {
        std::vector<std::string> result;
        for (const auto& line : lines)
            if (line.rfind(kind, 0) == 0) result.push_back(line);
        return result;
    }
    bool has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

    std::vector<std::string> lines;
};

struct ShellTest : ::testing::Test {
    // With cheap calls the worker hands over one instruction's refresh at a time; otherwise it
    // hands over slices that the test's thread executes.
    explicit ShellTest(bool cheapCalls = true) : handoff(cheapCalls) {}

    alignas(64) unsigned char storage[64]{};
    CpuState& state = *new (storage + 2) CpuState{};
    std::vector<std::uint8_t> memory = std::vector<std::uint8_t>(0x10000);
    PortHandler ports[kPortTableSize]{};
    CommandTable commands = fakeCommands();
    platform::ScriptedMessages messages;
    platform::ScriptedFileDialogs files;
    platform::FaultyFiles fileStore;
    platform::QueuedHandoff handoff;
    RecordingView view;
    int window = 0;  // stands for the main dialog as the boxes' owner
    EmulatorShell shell{state, commands, {messages, files, fileStore, handoff}, view};

    void SetUp() override {
        state.memory = memory.data();
        state.ports = ports;
        shell.open(&window);
        view.lines.clear();
    }
    void TearDown() override {
        Gate::instance().open();
        insideInstruction = nullptr;
        shell.shutdown();
    }

    void load(std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) memory[address++] = b;
    }
    // Delivers the worker's hand-offs until `done` holds (failing after a few seconds).
    void deliverUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the run never got there";
            handoff.waitAndDeliver(20);
        }
    }
    void deliverUntilStopped() {
        deliverUntil([&] { return !shell.isRunning(); });
    }
};

}  // namespace emulator::testing
