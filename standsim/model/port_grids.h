#pragma once
// The two grids of the ports window, without Qt: the cell texts of the input grid SGrdIn and the
// output grid SGrdOut, and the typing rules that turn a typed cell into a latch value.
//
//   PortGrids grids{state, host};
//   grids.FormCreate();                                   // headers, "00" in every port cell
//   grids.GetEditText(PortGrid::In, 6, 1);                // the editor opens on port 05h
//   grids.SetEditText(PortGrid::In, 6, 1, "A5");          // the user typed
//   grids.Exit();                                         // SetInPorts(05h, A5h): switches move
//
// The latch of port p is the cell at column (p mod 16) + 1, row (p div 16) + 1; row 0 and
// column 0 hold the headers. A typed text is kept in its cell until it is committed: by Enter,
// by the editor opening on a cell, by typing into another cell, by moving to another cell and
// by the grid losing the focus. A commit writes the latch through SetInPorts or SetOutPorts,
// whose echo (the host's SetInPorts/SetOutPorts) rewrites the cell through showLatch.
//
// Esc drops the pending edit: nothing is committed, and the cell shows its latch again.
//
// One edit is pending at a time for both grids; it remembers its grid, so that a commit always
// writes the latch of the grid it was typed into. A text that is not a byte leaves the latch as
// it was and the cell shows the latch again.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace standsim {

struct ModelState;
struct StandHost;

enum class PortGrid { In, Out };

inline constexpr int kPortGridSize = 17;  // 16 port cells and the header, each way

// The cell of a port, and the port of a body cell.
struct PortCell {
    int column;
    int row;
    bool operator==(const PortCell&) const = default;
};
constexpr PortCell portCell(std::uint8_t port) { return {port % 16 + 1, port / 16 + 1}; }
constexpr bool isPortCell(int column, int row) {
    return column >= 1 && column < kPortGridSize && row >= 1 && row < kPortGridSize;
}
constexpr std::uint8_t portOf(int column, int row) {
    return static_cast<std::uint8_t>((row - 1) * 16 + (column - 1));
}

// The grids' hint under the mouse: the header row names the low digit of the port number, the
// header column the high digit; the corner and the body have none.
std::string portGridHint(int column, int row);

// Told about every changed cell, so that a view repaints it.
class PortGridListener {
public:
    virtual ~PortGridListener() = default;
    virtual void cellChanged(PortGrid grid, int column, int row) = 0;
};

class PortGrids {
public:
    PortGrids(ModelState& state, StandHost& host);

    // TLPorts.FormCreate: the headers, and "00" in every port cell of both grids.
    void FormCreate();

    // The text of a cell; "" outside the grid.
    const std::string& Cells(PortGrid grid, int column, int row) const;

    // The port's cell shows its latch as two hexadecimal digits (SetInPorts / SetOutPorts),
    // unless it is the cell of the pending edit, which shows what the user typed until then.
    void showLatch(PortGrid grid, std::uint8_t port);

    // --- the grids' events ---------------------------------------------------------------
    // The cell editor opens on a cell: a pending edit is committed, else the cell is recorded
    // as the edited cell.
    void GetEditText(PortGrid grid, int column, int row);
    // The user changed the text of a cell (the cell editor's text, UTF-8). An edit pending in
    // another cell is committed first.
    void SetEditText(PortGrid grid, int column, int row, const std::string& text);
    // The current cell moved (the user moved on): a pending edit of another cell is committed.
    void currentCellMoved(PortGrid grid, int column, int row);
    // Enter was typed, or the grid lost the focus.
    void Exit() { commit(); }
    // Esc in the cell editor: the pending edit is dropped and its cell shows the latch again.
    void cancelEdit();

    // The commit of the pending edit; nothing when none is pending.
    void commit();

    // The edit waiting to be committed, for the views and tests.
    struct Edit {
        PortGrid grid;
        int column;
        int row;
        bool operator==(const Edit&) const = default;
    };
    std::optional<Edit> pendingEdit() const;

    void setListener(PortGridListener* listener) { m_listener = listener; }

private:
    std::string& cell(PortGrid grid, int column, int row);
    void setCell(PortGrid grid, int column, int row, const std::string& text);

    ModelState& m_state;
    StandHost& m_host;
    std::array<std::array<std::string, kPortGridSize * kPortGridSize>, 2> m_cells;
    PortGridListener* m_listener = nullptr;

    bool EditPending = false;
    PortGrid EditGrid = PortGrid::In;
    int EditRow = 0;
    int EditCol = 0;
};

}  // namespace standsim
