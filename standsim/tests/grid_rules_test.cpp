// The program grid's rules on its cells: the PC marker and the mnemonic column, the stack labels,
// breakpoints, the typed byte, inserting and deleting bytes, clearing RAM and a new program's
// rows. The host is a recorder whose ShowMemCell writes the byte column, as the window does.

#include "grid_rules.h"
#include "model_state.h"
#include "recording_host.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace standsim::testing {
namespace {

// The fixture's host: it keeps what the recorder base does and adds the two effects on the grid
// that these tests read back, the byte cell after a RAM change and the marker after a PC change.
class GridHost : public RecordingHost {
public:
    // Both arguments are held by reference, so they must outlive the host. The state goes to the
    // recorder as well, and both then work on one model.
    GridHost(ModelState& state, ProgramGrid& grid)
        : RecordingHost(state), m_s(state), m_grid(grid) {}
    // RAM offsets start at 0 and row 0 is the header, hence the + 1: offset 0 (0800h) is row 1 and
    // offset 944 (0BB0h) is row 945.
    void ShowMemCell(int offset) override {
        m_grid.setCells(kColCode, offset + 1, ByteToHex(m_s.Ram.read(offset)));
    }
    // The base call keeps the SetPC line that tests look for in lines(). The marker is then placed
    // for real, so a rule that ends with SetPC leaves the grid as markers() and pcMarkerRow()
    // expect it.
    void SetPC(bool scroll) override {
        RecordingHost::SetPC(scroll);
        placePCMarker(m_s, m_grid, true, nullptr);
    }

private:
    ModelState& m_s;
    ProgramGrid& m_grid;
};

// A decoder that knows three instructions, enough to see the byte labels.
DecodedInstruction decode(const ModelState& s, int offset) {
    // The second value is the instruction's length in bytes, which decides how many following rows
    // get a byte label. The texts are in lower case on purpose: the tests expect them in upper
    // case in the grid. An unknown opcode gives "?" with length 1, and its row is then named as a
    // data byte.
    switch (s.Ram.read(offset)) {
        case 0x3E: return {"mvi a, " + ByteToHex(s.Ram.read(offset + 1)), 2};
        case 0xC3: return {"jmp label", 3};
        case 0x76: return {"hlt", 1};
        default: return {"?", 1};
    }
}

class GridRulesTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the host can already be used here. Each test
    // thus starts with 946 rows, zero bytes and NOP in the mnemonic column.
    GridRulesTest() { writeEmptyProgramRows(state, host, grid, true); }

    // Writes RAM and the byte column together without going through the host, so preparing a
    // program adds no recorded lines and moves no marker. The address advances in the second
    // statement, after both uses of the old value.
    void place(std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) {
            state.Ram.write(ramIndex(address), b);
            grid.setCells(kColCode, gridRow(address++), ByteToHex(b));
        }
    }
    const std::string& mnemonic(std::uint16_t address) const {
        return grid.Cells(kColMnemonic, gridRow(address));
    }
    const std::string& breakpoint(std::uint16_t address) const {
        return grid.Cells(kColBreakpoint, gridRow(address));
    }
    std::uint8_t ramAt(std::uint16_t address) const { return state.Ram.read(ramIndex(address)); }
    // Counts exact marker texts from row 1 on, as the header has a text of its own in this column.
    // Other stray texts are not counted.
    int markers() const {
        int n = 0;
        for (int row = 1; row < grid.RowCount(); ++row) n += grid.Cells(kColPC, row) == kPCMarker;
        return n;
    }
    // Places the marker with the small decoder above and returns the marker's row, for example 1
    // when PC is 0800h.
    int annotate() {
        return placePCMarker(state, grid, true,
                             [this](int offset) { return decode(state, offset); });
    }

    // The order of declaration matters: the host is initialised with references to the state and
    // the grid, so it comes last.
    ModelState state;
    ProgramGrid grid;
    GridHost host{state, grid};
};

TEST_F(GridRulesTest, NewProgramRows) {
    // 0800h to 0BB0h is 3B1h = 945 bytes, and the header row makes 946.
    EXPECT_EQ(grid.RowCount(), 946);
    EXPECT_EQ(grid.Cells(kColAddress, 0), " Адрес");
    EXPECT_EQ(grid.Cells(kColPC, 0), "РС");
    EXPECT_EQ(grid.Cells(kColAddress, 1), "  0800");
    EXPECT_EQ(grid.Cells(kColAddress, 945), "  0BB0");
    EXPECT_EQ(grid.Cells(kColCode, 945), "00");
    EXPECT_EQ(grid.Cells(kColMnemonic, 1), "NOP");
    EXPECT_EQ(grid.Cells(kColMnemonic, 946), "");  // outside the grid

    // Breakpoints survive a new program; decoding off leaves the mnemonic column empty.
    grid.setCells(kColBreakpoint, 5, "STOP");
    writeEmptyProgramRows(state, host, grid, false);
    EXPECT_EQ(grid.Cells(kColBreakpoint, 5), "STOP");
    EXPECT_EQ(grid.Cells(kColMnemonic, 1), "");
}

TEST_F(GridRulesTest, MarkerMovesAndAnnotatesFromPcToSp) {
    // With SP at 0806h, rows 1 to 6 are decoded and rows from 7 on belong to the stack. The JMP
    // fills 0803h to 0805h and so ends just below SP.
    state.RegSP = 0x0806;
    place(0x0800, {0x3E, 0x05,          // MVI A,05h
                   0x08,                // no instruction
                   0xC3, 0x00, 0x08});  // JMP, straddling nothing
    EXPECT_EQ(annotate(), 1);
    EXPECT_EQ(grid.Cells(kColPC, 1), "PC>");
    EXPECT_EQ(mnemonic(0x0800), "MVI A, 05");
    EXPECT_EQ(mnemonic(0x0801), "2-ой байт команды");
    EXPECT_EQ(mnemonic(0x0802), "Байт данных");
    EXPECT_EQ(mnemonic(0x0803), "JMP LABEL");
    EXPECT_EQ(mnemonic(0x0804), "2-ой байт команды");
    EXPECT_EQ(mnemonic(0x0805), "3-ий байт команды");
    EXPECT_EQ(mnemonic(0x0806), "Стек");
    EXPECT_EQ(mnemonic(0x0BB0), "Стек");

    // A marker that did not move re-annotates nothing; rows above a moved marker keep theirs.
    grid.setCells(kColMnemonic, 4, "kept");
    // PC is still 0800h, so the marker stays on row 1 and the text put in row 4 must survive.
    annotate();
    EXPECT_EQ(mnemonic(0x0803), "kept");
    // Now the marker moves to row 4 and labelling starts there: "kept" is replaced, while row 1
    // lies above the start and keeps "above".
    state.RegPC = 0x0803;
    grid.setCells(kColMnemonic, 1, "above");
    annotate();
    EXPECT_EQ(markers(), 1);
    EXPECT_EQ(grid.Cells(kColPC, gridRow(0x0803)), "PC>");
    EXPECT_EQ(mnemonic(0x0800), "above");
    EXPECT_EQ(mnemonic(0x0803), "JMP LABEL");
}

TEST_F(GridRulesTest, InstructionStraddlingSpKeepsItsByteLabels) {
    // The JMP at 0801h takes 0801h to 0803h, two rows past SP. Its byte labels win over the stack
    // label there, and the stack label begins at 0804h.
    state.RegSP = 0x0802;
    place(0x0800, {0x00, 0xC3});  // NOP; JMP with its operands on the stack rows
    annotate();
    EXPECT_EQ(mnemonic(0x0801), "JMP LABEL");
    EXPECT_EQ(mnemonic(0x0802), "2-ой байт команды");
    EXPECT_EQ(mnemonic(0x0803), "3-ий байт команды");
    EXPECT_EQ(mnemonic(0x0804), "Стек");
}

TEST_F(GridRulesTest, WithoutAnnotationOnlyTheMarkerMoves) {
    grid.setCells(kColPC, 700, "PC>");  // a stale marker below the PC row is cleared too
    grid.setCells(kColMnemonic, 1, "old");
    state.RegPC = 0x0805;
    // 0805h is row 5 + 1 = 6. The NOP expected in that row below comes from the fixture's
    // constructor, not from this call.
    EXPECT_EQ(placePCMarker(state, grid, false, nullptr), 6);
    EXPECT_EQ(markers(), 1);
    EXPECT_EQ(grid.Cells(kColPC, 6), "PC>");
    EXPECT_EQ(mnemonic(0x0800), "old");
    EXPECT_EQ(mnemonic(0x0805), "NOP");
}

TEST_F(GridRulesTest, NoRowButThePcRowKeepsATextInThePcColumn) {
    // Each way a text reaches the PC column of another row, then SetPC (the host's places the
    // marker) or the grid's own change of size.
    struct Case {
        const char* name;
        std::uint16_t pc;
        std::function<void()> change;
    };
    // The insert pushes the marker from row 1 to row 2 while PC stays 0800h; the delete pulls it
    // from row 2 to row 1 while PC stays 0801h. In both the old marker cell has travelled with its
    // byte and must be cleared.
    const Case cases[] = {
        {"stale markers above and below", 0x0805,
         [&] {
             grid.setCells(kColPC, 2, "PC>");
             grid.setCells(kColPC, 900, "x");
             host.SetPC(true);
         }},
        {"the marker shifted down by an insert", 0x0800,
         [&] { InsertByte(state, host, grid, 1); }},
        {"the marker shifted up by a delete", 0x0801,
         [&] { DeleteByte(state, host, grid, 1); }},
        {"rows dropped and added again", 0x0800,
         [&] {
             grid.setCells(kColPC, 945, "PC>");
             grid.setRowCount(100);
             grid.setRowCount(kGridProgramRows);
             host.SetPC(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeEmptyProgramRows(state, host, grid, true);
        state.RegPC = c.pc;
        host.SetPC(true);
        c.change();
        // Collects the rows with any text, not just the marker's, so that the "x" put in row 900
        // would be noticed too.
        std::vector<int> texts;
        for (int row = 1; row < grid.RowCount(); ++row)
            if (!grid.Cells(kColPC, row).empty()) texts.push_back(row);
        EXPECT_EQ(texts, std::vector<int>{gridRow(c.pc)});
        EXPECT_EQ(grid.Cells(kColPC, gridRow(c.pc)), "PC>");
        EXPECT_EQ(pcMarkerRow(grid), gridRow(c.pc));
        EXPECT_EQ(grid.Cells(kColPC, 0), "РС");  // the header is no marker
    }
}

TEST_F(GridRulesTest, StackLabelsFollowSp) {
    auto spRow = [](std::uint16_t sp) { return gridRow(sp); };
    // The arguments are the old and the new stack row. The first call has no earlier stack row, so
    // the row count stands in for it.
    labelStack(grid, kGridProgramRows, spRow(0x0BB0));  // the first SetSP
    EXPECT_EQ(mnemonic(0x0BB0), "Стек");
    labelStack(grid, spRow(0x0BB0), spRow(0x0BAE));  // PUSH
    EXPECT_EQ(mnemonic(0x0BAE), "Стек");
    EXPECT_EQ(mnemonic(0x0BAF), "Стек");
    EXPECT_EQ(mnemonic(0x0BAD), "NOP");
    // SP rises from row 943 to row 945, and the two rows it leaves become empty; they do not get
    // their NOP back.
    labelStack(grid, spRow(0x0BAE), spRow(0x0BB0));  // POP
    EXPECT_EQ(mnemonic(0x0BAE), "");
    EXPECT_EQ(mnemonic(0x0BAF), "");
    EXPECT_EQ(mnemonic(0x0BB0), "Стек");
}

TEST_F(GridRulesTest, BreakpointToggles) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Any text counts as a set breakpoint, even the single blank that DeleteByte leaves, so one
    // toggle clears it and the next one sets STOP.
    for (const Case& c : {Case{"", "STOP"}, Case{"STOP", ""}, Case{" ", ""}, Case{"x", ""}}) {
        grid.setCells(kColBreakpoint, 3, c.before);
        toggleBreakpoint(grid, 3);
        EXPECT_EQ(grid.Cells(kColBreakpoint, 3), c.after) << '"' << c.before << '"';
    }
    grid.setCells(kColBreakpoint, 1, "STOP");
    grid.setCells(kColBreakpoint, 945, " ");
    deleteAllBreakpoints(grid);
    EXPECT_EQ(grid.Cells(kColBreakpoint, 1), "");
    EXPECT_EQ(grid.Cells(kColBreakpoint, 945), "");
}

TEST_F(GridRulesTest, TypedByteIsStoredOnlyWhenValid) {
    struct Case {
        const char* typed;
        bool stored;
        const char* shown;
    };
    place(0x0800, {0x11});
    // The cases build on each other: the rejected texts must leave the 3E stored by the first.
    // Lower case is accepted and shown in upper case, and of "A9F" the first two digits are used.
    for (const Case& c : {Case{"3e", true, "3E"}, Case{"5", false, "3E"}, Case{"g1", false, "3E"},
                          Case{"", false, "3E"}, Case{"A9F", true, "A9"}}) {
        SCOPED_TRACE(c.typed);
        // Drops the lines recorded so far, so that the check below sees those of this commit
        // alone.
        host.take();
        EXPECT_EQ(commitGridByte(state, host, grid, 1, c.typed), c.stored);
        EXPECT_EQ(grid.Cells(kColCode, 1), c.shown);
        EXPECT_EQ(ByteToHex(ramAt(0x0800)), c.shown);
        // A stored byte asks for the marker again without scrolling; a rejected one calls nothing
        // on the host.
        EXPECT_EQ(host.lines(), c.stored ? Lines{"SetPC"} : Lines{});
        EXPECT_EQ(markers(), 1);
    }
    EXPECT_FALSE(commitGridByte(state, host, grid, 946, "12"));  // no such row
}

TEST_F(GridRulesTest, InsertAtTheFirstRowShiftsUpToSpAndLosesTheLastByte) {
    // SP bounds the shift: 01h to 04h move up one address, 05h at 0804h falls out, and 0805h keeps
    // 99h.
    state.RegSP = 0x0805;
    place(0x0800, {0x01, 0x02, 0x03, 0x04, 0x05});
    place(0x0805, {0x99});  // the stack is not touched
    grid.setCells(kColBreakpoint, 1, "STOP");
    InsertByte(state, host, grid, 1);
    for (auto [address, value] : {std::pair{0x0800, 0x00},
                                  {0x0801, 0x01},
                                  {0x0802, 0x02},
                                  {0x0803, 0x03},
                                  {0x0804, 0x04},
                                  {0x0805, 0x99}})
        EXPECT_EQ(ramAt(address), value) << std::hex << address;
    EXPECT_EQ(grid.Cells(kColCode, 2), "01");
    EXPECT_EQ(breakpoint(0x0800), "");
    EXPECT_EQ(breakpoint(0x0801), "STOP");  // the breakpoint moves with its byte
    // SetPC must come last, after the shift has carried the marker cell along with the bytes.
    EXPECT_EQ(host.lines().back(), "SetPC");
}

TEST_F(GridRulesTest, DeleteShiftsDownAndLeavesABlankBreakpointCell) {
    state.RegSP = 0x0804;
    place(0x0800, {0x01, 0x02, 0x03, 0x04});
    // Row 2 is 0801h: 02h goes, 03h and 04h move down one address, and 0803h, the last byte below
    // SP, is filled with 00h.
    DeleteByte(state, host, grid, 2);
    for (auto [address, value] :
         {std::pair{0x0800, 0x01}, {0x0801, 0x03}, {0x0802, 0x04}, {0x0803, 0x00}})
        EXPECT_EQ(ramAt(address), value) << std::hex << address;
    EXPECT_EQ(breakpoint(0x0803), " ");
    toggleBreakpoint(grid, gridRow(0x0803));
    EXPECT_EQ(breakpoint(0x0803), "");
    toggleBreakpoint(grid, gridRow(0x0803));
    EXPECT_EQ(breakpoint(0x0803), "STOP");

    // At the row of SP - 1 only that byte becomes 00h.
    DeleteByte(state, host, grid, gridRow(0x0803));
    EXPECT_EQ(ramAt(0x0802), 0x04);
    EXPECT_EQ(ramAt(0x0803), 0x00);
}

TEST_F(GridRulesTest, InsertAndDeleteWorkOnlyInTheProgramArea) {
    state.RegSP = 0x0900;
    // Rows from 1 up to that of SP - 1 may be shifted; the header and the rows from SP on may not.
    EXPECT_TRUE(canShiftBytes(state, 1));
    EXPECT_TRUE(canShiftBytes(state, gridRow(0x08FF)));
    EXPECT_FALSE(canShiftBytes(state, gridRow(0x0900)));
    EXPECT_FALSE(canShiftBytes(state, 0));
    place(0x0900, {0x77});
    // Insert and delete refuse such a row themselves, without the caller asking canShiftBytes
    // first.
    InsertByte(state, host, grid, gridRow(0x0900));
    DeleteByte(state, host, grid, gridRow(0x0900));
    EXPECT_EQ(ramAt(0x0900), 0x77);
}

TEST_F(GridRulesTest, ClearRamZeroesEveryByteAndNamesTheProgramArea) {
    state.RegSP = 0x0900;
    place(0x0800, {0x3E});
    // This byte lies in the stack area, so it shows that clearing RAM does not stop at SP,
    // although the renaming to NOP leaves the stack rows alone.
    place(0x0BB0, {0x76});
    grid.setCells(kColMnemonic, 1, "MVI A, 00");
    grid.setCells(kColMnemonic, gridRow(0x0900), "Стек");
    clearRam(state, host, grid, true);
    EXPECT_EQ(state.Ram, StandRam{});
    EXPECT_EQ(grid.Cells(kColCode, 945), "00");
    EXPECT_EQ(mnemonic(0x0800), "NOP");
    EXPECT_EQ(mnemonic(0x0900), "Стек");
}

TEST_F(GridRulesTest, TwoClicksOnOneAddressSetThePc) {
    state.RegSP = 0x0900;
    struct Click {
        std::uint16_t address;
        std::uint16_t pcAfter;
    };
    // The first click on an address arms it and a second on the same address sets PC. Setting
    // disarms, so the third click on 0805h starts a new pair, which the click on 0806h breaks.
    for (const Click& c : {Click{0x0805, 0x0800}, Click{0x0805, 0x0805},  // set
                           Click{0x0805, 0x0805}, Click{0x0806, 0x0805},  // re-armed only
                           Click{0x0807, 0x0805}, Click{0x0807, 0x0807}, Click{0x0900, 0x0807},
                           Click{0x0900, 0x0807}}) {  // at SP: nothing
        addressClick(state, host, gridRow(c.address));
        EXPECT_EQ(state.RegPC, c.pcAfter) << std::hex << c.address;
    }
    // Exactly two moves, to 0805h and 0807h. PC alone could not show that the third click on 0805h
    // did nothing, since PC already had that value.
    EXPECT_EQ(host.linesStartingWith("SetPC"), (Lines{"SetPC scroll", "SetPC scroll"}));
    EXPECT_EQ(pcMarkerRow(grid), gridRow(0x0807));
}

}  // namespace
}  // namespace standsim::testing
