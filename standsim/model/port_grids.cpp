#include "port_grids.h"

#include "model_state.h"
#include "port_latches.h"
#include "text_helpers.h"

namespace standsim {

namespace {

constexpr const char* kCorner = "с|м";
constexpr const char* kLowDigitHint = "Младший полубайт";
constexpr const char* kHighDigitHint = "Старший полубайт";

int indexOf(PortGrid grid) { return grid == PortGrid::In ? 0 : 1; }

// Accepts the header row and column too, unlike isPortCell, which starts at 1.
bool contains(int column, int row) {
    return column >= 0 && column < kPortGridSize && row >= 0 && row < kPortGridSize;
}

}  // namespace

std::string portGridHint(int column, int row) {
    if (row == 0 && column > 0) return kLowDigitHint;
    if (column == 0 && row > 0) return kHighDigitHint;
    return {};
}

PortGrids::PortGrids(ModelState& state, StandHost& host) : m_state(state), m_host(host) {}

void PortGrids::FormCreate() {
    for (PortGrid grid : {PortGrid::In, PortGrid::Out}) {
        setCell(grid, 0, 0, kCorner);
        for (int i = 1; i < kPortGridSize; ++i) {
            // Header i carries digit i - 1: index 1 shows 0 and index 16 shows digit 15.
            const std::string digit = hexDigits(static_cast<std::uint32_t>(i - 1), 1);
            setCell(grid, i, 0, digit);
            setCell(grid, 0, i, digit);
        }
        for (int row = 1; row < kPortGridSize; ++row)
            for (int column = 1; column < kPortGridSize; ++column) setCell(grid, column, row, "00");
    }
}

const std::string& PortGrids::Cells(PortGrid grid, int column, int row) const {
    // Static, because the function returns a reference and a cell outside the grid has no string
    // of its own.
    static const std::string kNone;
    if (!contains(column, row)) return kNone;
    return m_cells[indexOf(grid)][row * kPortGridSize + column];
}

std::string& PortGrids::cell(PortGrid grid, int column, int row) {
    return m_cells[indexOf(grid)][row * kPortGridSize + column];
}

void PortGrids::setCell(PortGrid grid, int column, int row, const std::string& text) {
    if (!contains(column, row)) return;
    std::string& c = cell(grid, column, row);
    // An unchanged text stops here, so an echo that repeats the digits already shown causes no
    // second repaint.
    if (c == text) return;
    c = text;
    if (m_listener) m_listener->cellChanged(grid, column, row);
}

void PortGrids::showLatch(PortGrid grid, std::uint8_t port) {
    const auto& latches = grid == PortGrid::In ? m_state.InPorts : m_state.OutPorts;
    const PortCell at = portCell(port);
    // The cell being typed keeps the typed text: the commit takes it, Esc shows the latch again.
    if (pendingEdit() == Edit{grid, at.column, at.row}) return;
    setCell(grid, at.column, at.row, ByteToHex(latches[port]));
}

void PortGrids::GetEditText(PortGrid grid, int column, int row) {
    // The new cell is not recorded in this case; SetEditText records it once something is typed
    // there.
    if (EditPending) {
        commit();
        return;
    }
    EditGrid = grid;
    EditCol = column;
    EditRow = row;
}

void PortGrids::SetEditText(PortGrid grid, int column, int row, const std::string& text) {
    if (!isPortCell(column, row)) return;
    setCell(grid, column, row, text);
    if (grid != EditGrid || column != EditCol || row != EditRow) {
        // The edit of another cell is taken before this cell becomes the edited one.
        commit();
        EditGrid = grid;
        EditCol = column;
        EditRow = row;
    }
    EditPending = true;
}

void PortGrids::currentCellMoved(PortGrid grid, int column, int row) {
    if (!EditPending) return;
    if (grid == EditGrid && column == EditCol && row == EditRow) return;
    commit();
    EditGrid = grid;
    EditCol = column;
    EditRow = row;
}

void PortGrids::commit() {
    if (!EditPending) return;
    // Cleared before the latch is written, so a commit that arrives during the host's echo finds
    // nothing pending.
    EditPending = false;
    if (!isPortCell(EditCol, EditRow)) return;
    const PortGrid grid = EditGrid;
    const int column = EditCol;
    const int row = EditRow;
    const std::uint8_t port = portOf(column, row);
    // A copy, since Cells returns a reference to the string that the calls below may overwrite.
    const std::string text = Cells(grid, column, row);
    bool HexOk = false;
    // A text such as "A" is never parsed, so HexOk stays false and the latch is shown again.
    const std::uint8_t value = textLength(text) < 2 ? 0 : HexToByte(text, HexOk);
    if (!HexOk) {
        // Too short, or not a byte (pasted text): the cell shows the latch again.
        showLatch(grid, port);
        return;
    }
    setCell(grid, column, row, text.substr(0, 2));
    if (grid == PortGrid::In)
        SetInPorts(m_state, m_host, port, value);
    else
        SetOutPorts(m_state, m_host, port, value);
}

void PortGrids::cancelEdit() {
    if (!EditPending) return;
    EditPending = false;
    if (isPortCell(EditCol, EditRow)) showLatch(EditGrid, portOf(EditCol, EditRow));
}

std::optional<PortGrids::Edit> PortGrids::pendingEdit() const {
    if (!EditPending) return std::nullopt;
    return Edit{EditGrid, EditCol, EditRow};
}

}  // namespace standsim
