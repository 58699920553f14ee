#pragma once
// orbel.so bound the way the emulator binds it, for tests and benchmarks: the file loaded with
// dlopen, its 256 entry points fetched by the names "command%03d" forms; and a machine around
// one state record that runs instructions as the emulator does, by calling the entry point of
// the byte at pc.
//
//   const orbel::OrbelLibrary& lib = orbel::OrbelLibrary::shared();
//   orbel::Machine m;  m.load(0x0000, {0x3E, 0x12, 0x76});   // MVI A,12h; HLT
//   m.run(lib);                                               // until HLT clears `running`

#include "cpu_state.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace orbel {

class OrbelLibrary {
public:
    // $TRAINSET_BIN/orbel.so, else bin/orbel.so beside the folder of the running program.
    static std::string defaultPath();
    // The library at defaultPath(), loaded once for the whole process.
    static const OrbelLibrary& shared();

    explicit OrbelLibrary(const std::string& path);
    ~OrbelLibrary();
    OrbelLibrary(const OrbelLibrary&) = delete;
    OrbelLibrary& operator=(const OrbelLibrary&) = delete;

    // True when the file loaded and all 256 names were found; error() says what failed.
    bool complete() const { return m_complete; }
    const std::string& error() const { return m_error; }
    const std::string& path() const { return m_path; }
    void* handle() const { return m_handle; }

    CommandProc command(std::uint8_t opcode) const { return m_commands[opcode]; }

private:
    std::string m_path;
    void* m_handle = nullptr;
    std::array<CommandProc, 256> m_commands{};
    bool m_complete = false;
    std::string m_error;
};

class Machine {
public:
    // Memory and port table zero-filled, every register 0, f 02h, running 1.
    Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Places bytes from address on, wrapping at FFFFh.
    void load(std::uint16_t address, std::initializer_list<std::uint8_t> bytes);

    // One instruction: the entry point of the byte at pc, called on the record.
    std::int32_t step(const OrbelLibrary& library);
    // Steps while `running` is set, at most `limit` instructions; returns how many ran.
    std::uint64_t run(const OrbelLibrary& library, std::uint64_t limit = 10'000'000);

    CpuState state{};
    std::vector<std::uint8_t> memory;
    std::array<PortHandler, kPortTableSize> ports{};
};

}  // namespace orbel
