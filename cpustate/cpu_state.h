#pragma once
// The 8080 state record shared by the emulator, the opcode library and every port plug-in, and
// the port-handler table it points to. Separately built libraries exchange it by address, so its
// layout is a fixed byte layout: fields in order, no gaps, little-endian.
//
//   CpuState s{};  s.memory = image;  s.ports = table;
//   cpustate::setBC(s, 0x1234);          // b = 12h, c = 34h
//   cpustate::storeRunning(s, 1);        // seen whole by the thread that runs the program
//
// Layout (offset: field)        32-bit target        64-bit target
//   pc sp reserved               0  2  4              0  2  4
//   b c d e h l a f              6 .. 13              6 .. 13
//   memory (pointer)             14 (4 bytes)         14 (8 bytes)
//   tStates machineCycles        18 22                22 26
//   running                      26                   30
//   ports (pointer)              30 (4 bytes)         34 (8 bytes)
//   size                         34                   42
//
// Not handled here: the record has no lock. `running` and the table entries are the only fields
// written by one thread while another reads them; the helpers below access them atomically.

#include <cstddef>
#include <cstdint>

#if defined(__i386__)
#define CPUSTATE_CALL __attribute__((stdcall))  // the standard Windows convention on 32-bit x86
#else
#define CPUSTATE_CALL  // the platform's own convention elsewhere
#endif

extern "C" {

// Called with the accumulator zero-extended; an input handler's low byte becomes the new A.
typedef std::uint32_t(CPUSTATE_CALL* PortHandler)(std::uint32_t a);

// Input handlers of ports 0..255, then output handlers of ports 0..255; 0 = no device.
constexpr int kPortTableSize = 512;
typedef PortHandler PortTable[kPortTableSize];

#pragma pack(push, 1)
struct CpuState {
    std::uint16_t pc;
    std::uint16_t sp;
    std::uint16_t reserved;
    std::uint8_t b, c, d, e, h, l, a, f;
    std::uint8_t* memory;  // 65536 bytes; byte n holds address n
    std::uint32_t tStates;
    std::uint32_t machineCycles;
    std::uint32_t running;  // nonzero while a free run is to go on
    PortHandler* ports;     // the PortTable
};
#pragma pack(pop)

typedef std::int32_t(CPUSTATE_CALL* CommandProc)(CpuState* state);
typedef std::int32_t(CPUSTATE_CALL* InitPortProc)(CpuState* state, void* mainWindow);
typedef std::int32_t(CPUSTATE_CALL* ShutPortProc)(CpuState* state);

}  // extern "C"

namespace cpustate {

constexpr std::size_t kPointerSize = sizeof(void*);
constexpr std::size_t kMemorySize = 65536;

// Every offset, for both targets: the record's layout is an interface, not a compiler's choice.
static_assert(offsetof(CpuState, pc) == 0);
static_assert(offsetof(CpuState, sp) == 2);
static_assert(offsetof(CpuState, reserved) == 4);
static_assert(offsetof(CpuState, b) == 6);
static_assert(offsetof(CpuState, c) == 7);
static_assert(offsetof(CpuState, d) == 8);
static_assert(offsetof(CpuState, e) == 9);
static_assert(offsetof(CpuState, h) == 10);
static_assert(offsetof(CpuState, l) == 11);
static_assert(offsetof(CpuState, a) == 12);
static_assert(offsetof(CpuState, f) == 13);
static_assert(offsetof(CpuState, memory) == 14);
static_assert(offsetof(CpuState, tStates) == 14 + kPointerSize);
static_assert(offsetof(CpuState, machineCycles) == 18 + kPointerSize);
static_assert(offsetof(CpuState, running) == 22 + kPointerSize);
static_assert(offsetof(CpuState, ports) == 26 + kPointerSize);
static_assert(sizeof(CpuState) == 26 + 2 * kPointerSize);
static_assert(sizeof(PortTable) == kPortTableSize * kPointerSize);
#if defined(__i386__)
static_assert(sizeof(CpuState) == 34 && offsetof(CpuState, running) == 26 &&
              offsetof(CpuState, ports) == 30 && sizeof(PortTable) == 2048);
#elif defined(__x86_64__)
static_assert(sizeof(CpuState) == 42 && offsetof(CpuState, running) == 30 &&
              offsetof(CpuState, ports) == 34 && sizeof(PortTable) == 4096);
#endif

// Flag byte:  7   6   5   4   3   2   1   0
//             S   Z   0   AC  0   P   1   CY
constexpr std::uint8_t kFlagS = 0x80;
constexpr std::uint8_t kFlagZ = 0x40;
constexpr std::uint8_t kFlagAC = 0x10;
constexpr std::uint8_t kFlagP = 0x04;
constexpr std::uint8_t kFlagCY = 0x01;
constexpr std::uint8_t kFlagAlwaysOne = 0x02;  // bit 1
constexpr std::uint8_t kFlagsAfterReset = kFlagAlwaysOne;

constexpr int inputIndex(std::uint8_t port) { return port; }
constexpr int outputIndex(std::uint8_t port) { return 256 + port; }

// Register pairs: the high byte sits at the lower offset, so a pair is never read as a word.
constexpr std::uint16_t pair(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::uint16_t>(high << 8 | low);
}
constexpr std::uint16_t getBC(const CpuState& s) { return pair(s.b, s.c); }
constexpr std::uint16_t getDE(const CpuState& s) { return pair(s.d, s.e); }
constexpr std::uint16_t getHL(const CpuState& s) { return pair(s.h, s.l); }
constexpr std::uint16_t getPSW(const CpuState& s) { return pair(s.a, s.f); }

constexpr void setPair(std::uint8_t& high, std::uint8_t& low, std::uint16_t value) {
    high = static_cast<std::uint8_t>(value >> 8);
    low = static_cast<std::uint8_t>(value);
}
constexpr void setBC(CpuState& s, std::uint16_t v) { setPair(s.b, s.c, v); }
constexpr void setDE(CpuState& s, std::uint16_t v) { setPair(s.d, s.e, v); }
constexpr void setHL(CpuState& s, std::uint16_t v) { setPair(s.h, s.l, v); }

constexpr bool flag(const CpuState& s, std::uint8_t mask) { return (s.f & mask) != 0; }
constexpr void setFlag(CpuState& s, std::uint8_t mask, bool on) {
    s.f = static_cast<std::uint8_t>(on ? (s.f | mask) : (s.f & ~mask));
}

// `running` is read by the run worker before each instruction and cleared by the window thread.
// It is read and written as one whole 32-bit value. The record is packed, so the field's alignment
// depends on where the record lives; x86 loads and stores it whole unless it straddles a cache
// line, which a record allocated by the emulator (at a 2-byte offset in an aligned block) never
// does.
inline std::uint32_t* runningField(CpuState& s) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(&s) +
                                            offsetof(CpuState, running));
}
inline std::uint32_t loadRunning(const CpuState& s) {
    return __atomic_load_n(runningField(const_cast<CpuState&>(s)), __ATOMIC_ACQUIRE);
}
inline void storeRunning(CpuState& s, std::uint32_t value) {
    __atomic_store_n(runningField(s), value, __ATOMIC_RELEASE);
}

// Table entries are written by plug-ins on the window thread and called by the executing thread.
inline PortHandler loadHandler(const PortHandler* table, int index) {
    return __atomic_load_n(&table[index], __ATOMIC_ACQUIRE);
}
inline void storeHandler(PortHandler* table, int index, PortHandler handler) {
    __atomic_store_n(&table[index], handler, __ATOMIC_RELEASE);
}

}  // namespace cpustate
