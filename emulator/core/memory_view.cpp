/*
 * Keeps the memory view's first row in range and formats the bytes from there; rows() does no
 * bounds check of its own and relies on scroll() having clamped the row.
 */
#include "memory_view.h"

#include "register_texts.h"
#include "texts.h"

#include <algorithm>

namespace emulator {

std::array<std::string, kMemoryColumns> memoryColumnTitles() {
    std::array<std::string, kMemoryColumns> titles;
    titles[0] = texts::kOffsetColumn;
    for (int column = 0; column < kBytesPerRow; ++column)
        titles[1 + column] = byteText(static_cast<std::uint8_t>(column));
    return titles;
}

// Returns the row after clamping, so a step past either end stops at it: PageDown from 4085 gives
// 4092, then 4089.
int MemoryView::scroll(ScrollCode code, int position) {
    switch (code) {
        case ScrollCode::LineUp: m_memoryRow -= 1; break;
        case ScrollCode::LineDown: m_memoryRow += 1; break;
        case ScrollCode::PageUp: m_memoryRow -= kMemoryPage; break;
        case ScrollCode::PageDown: m_memoryRow += kMemoryPage; break;
        case ScrollCode::ThumbPosition:
        case ScrollCode::ThumbTrack: m_memoryRow = position; break;
        case ScrollCode::Other: break;
    }
    // Also bounds a thumb position: rows past 4089 would reach beyond the image.
    m_memoryRow = std::clamp(m_memoryRow, 0, kLastMemoryRow);
    return m_memoryRow;
}

MemoryRows MemoryView::rows(const std::uint8_t* memory) const {
    MemoryRows rows;
    for (int i = 0; i < kMemoryRows; ++i) {
        // With row 4089 the seven lines start at FF90h to FFF0h, and the last byte read is FFFFh.
        const int address = m_memoryRow * kBytesPerRow + kBytesPerRow * i;
        rows[i][0] = wordText(static_cast<std::uint16_t>(address));
        for (int column = 0; column < kBytesPerRow; ++column)
            rows[i][1 + column] = byteText(memory[address + column]);
    }
    return rows;
}

}  // namespace emulator
