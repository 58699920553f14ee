#pragma once
// The stand's RAM, addresses 0800h to 0BB0h, and the one way to read and write it.
//
//   state.Ram.write(ramIndex(0x0BB0), 0x3E);          // offset 944, the last byte
//   std::uint8_t b = state.Ram.read(ramIndex(hl));    // 00h when HL lies outside RAM
//
// Every reader and writer (interpreter, assembler, grids, files) goes through read() and write():
// an offset outside 0..944 reads 00h and writes nothing, so a stale or edited PC or SP can never
// reach past the array. Deciding whether an access is an error is the caller's business
// (the interpreter reports it); this class only keeps the bytes safe.

#include <array>
#include <cstdint>

namespace standsim {

inline constexpr std::uint16_t kRamFirst = 0x0800;  // address of offset 0
inline constexpr std::uint16_t kRamLast = 0x0BB0;   // address of the last byte, the empty-stack SP
inline constexpr int kRamSize = kRamLast - kRamFirst + 1;  // 945 bytes
inline constexpr int kLastOffset = kRamSize - 1;           // 944

// The RAM offset of an address, computed in 16 bits as the processor does: an address below 0800h
// gives an offset far above 944 (07FFh gives FFFFh), never a negative one.
constexpr std::uint16_t ramIndex(std::uint16_t address) {
    return static_cast<std::uint16_t>(address - kRamFirst);
}

class StandRam {
public:
    static constexpr bool contains(long offset) { return offset >= 0 && offset <= kLastOffset; }

    std::uint8_t read(long offset) const { return contains(offset) ? m_bytes[offset] : 0; }
    // Returns whether the byte was stored.
    bool write(long offset, std::uint8_t value) {
        if (!contains(offset)) return false;
        m_bytes[offset] = value;
        return true;
    }
    void clear() { m_bytes.fill(0); }

    // Read-only view of all 945 bytes (file writers, comparisons in tests).
    const std::array<std::uint8_t, kRamSize>& bytes() const { return m_bytes; }

    bool operator==(const StandRam&) const = default;

private:
    std::array<std::uint8_t, kRamSize> m_bytes{};
};

}  // namespace standsim
