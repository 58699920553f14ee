#pragma once
// The main dialog's window on the memory image: seven rows of 16 bytes from `memoryRow`, and how
// the scroll bar moves it. The last row, 4089, shows FF90h to FFFFh; the view never follows pc.
//
//   MemoryView view;
//   view.scroll(ScrollCode::PageDown);      // memoryRow 7
//   MemoryRows rows = view.rows(memory);    // rows[0] = {"0070", "00", ... }
//
// The scroll bar's thumb shows positions 0 to 4083 (the range end minus its page of 7 plus one);
// the arrows and page steps still reach 4089.

#include <array>
#include <cstdint>
#include <string>

namespace emulator {

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Other };

inline constexpr int kMemoryRows = 7;
inline constexpr int kBytesPerRow = 16;
inline constexpr int kMemoryColumns = 1 + kBytesPerRow;  // the address, then the bytes
inline constexpr int kLastMemoryRow = 4089;
inline constexpr int kMemoryPage = 7;
inline constexpr int kLastThumbPosition = kLastMemoryRow - kMemoryPage + 1;

using MemoryRow = std::array<std::string, kMemoryColumns>;
using MemoryRows = std::array<MemoryRow, kMemoryRows>;

// The column headings, "Off" then "00" to "0F", and their widths in pixels.
std::array<std::string, kMemoryColumns> memoryColumnTitles();
inline constexpr int kOffsetColumnWidth = 50;
inline constexpr int kByteColumnWidth = 30;

class MemoryView {
public:
    int memoryRow() const { return m_memoryRow; }
    // The new memoryRow; `position` is the thumb's for the two thumb codes.
    int scroll(ScrollCode code, int position = 0);
    MemoryRows rows(const std::uint8_t* memory) const;

private:
    int m_memoryRow = 0;
};

}  // namespace emulator
