// The RAM cell editor's commands: walking the cells, the typed and spun value, writing with
// "Зап.+Увел." and what closing does after a write.

#include "cell_edit.h"

#include "model_state.h"
#include "program_grid.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace standsim {
namespace {

using testing::Lines;
using testing::RecordingHost;

class CellEditTest : public ::testing::Test {
protected:
    // The editor holds an offset into RAM, not an address, so the address is converted before open
    // reads the cell.
    void openAt(std::uint16_t address) {
        edit.EditAdr = ramIndex(address);
        edit.open(state);
    }

    ModelState state;
    RecordingHost host{state};
    RamCellEdit edit;
};

// The stale flag and value are set on purpose, to show that open replaces both.
TEST_F(CellEditTest, OpeningShowsTheCellAndForgetsEarlierWrites) {
    state.Ram.write(ramIndex(0x0A3F), 0x9C);
    edit.EditSaved = true;
    edit.EditValue = 0x11;
    openAt(0x0A3F);
    EXPECT_EQ(edit.addressText(), "0A3F");
    EXPECT_EQ(edit.valueText(state), "9C");
    EXPECT_EQ(edit.EditValue, 0x9C);
    EXPECT_FALSE(edit.EditSaved);
}

// save returns the offset of the cell it wrote, while EditAdr has already moved to the next one.
// The value is reloaded from that cell, so 3E is not carried along.
TEST_F(CellEditTest, SaveWritesShowsAndMovesOn) {
    state.ProgSaved = true;
    openAt(0x0900);
    edit.typed("3E");
    EXPECT_EQ(edit.save(state, host), ramIndex(0x0900));
    EXPECT_EQ(state.Ram.read(ramIndex(0x0900)), 0x3E);
    EXPECT_EQ(host.take(), (Lines{"ShowMemCell 0900=3E"}));
    EXPECT_FALSE(state.ProgSaved);
    EXPECT_TRUE(edit.EditSaved);
    EXPECT_EQ(edit.addressText(), "0901");
    EXPECT_EQ(edit.EditValue, 0x00);  // the next cell's own byte
}

// At 0BB0h there is no next cell: the byte is still written, but the position stays and forward
// returns false.
TEST_F(CellEditTest, SaveAtTheLastCellStaysThere) {
    openAt(0x0BB0);
    edit.typed("5a");
    edit.save(state, host);
    EXPECT_EQ(state.Ram.read(kLastOffset), 0x5A);
    EXPECT_EQ(edit.EditAdr, kLastOffset);
    EXPECT_FALSE(edit.forward(state));
    EXPECT_EQ(edit.EditAdr, kLastOffset);
}

TEST_F(CellEditTest, BackStopsAtTheFirstCell) {
    openAt(0x0801);
    EXPECT_TRUE(edit.back(state));
    EXPECT_EQ(edit.addressText(), "0800");
    EXPECT_FALSE(edit.back(state));
    EXPECT_EQ(edit.EditAdr, 0);
}

// A value counts only as exactly two hex digits. The Cyrillic letter is two bytes long in UTF-8,
// so a check of length alone would let it through.
TEST_F(CellEditTest, OnlyAValidTypedByteChangesTheValue) {
    state.Ram.write(ramIndex(0x0850), 0x44);
    openAt(0x0850);
    for (const char* invalid : {"7", "", "G7", "7G", "Ж"}) {
        edit.typed(invalid);
        EXPECT_EQ(edit.EditValue, 0x44) << invalid;
    }
    edit.save(state, host);  // "7" and Enter: the cell keeps its own value
    EXPECT_EQ(state.Ram.read(ramIndex(0x0850)), 0x44);

    edit.typed("c3");
    EXPECT_EQ(edit.EditValue, 0xC3);
    edit.typed("1");
    EXPECT_EQ(edit.EditValue, 0xC3);  // the last valid one
}

// Stepping up from FF gives 00, and stepping down from there gives FF again.
TEST_F(CellEditTest, SpinWrapsAroundTheByte) {
    state.Ram.write(0, 0xFF);
    openAt(0x0800);
    edit.spin(true);
    EXPECT_EQ(edit.EditValue, 0x00);
    edit.spin(false);
    EXPECT_EQ(edit.EditValue, 0xFF);
}

// Closing acts only after a write: it clears the PC marker in the grid first and then calls SetPC.
// The inner take discards the lines recorded by save, so that the last check sees only what close
// did.
TEST_F(CellEditTest, ClosingAfterAWritePlacesThePCMarkerAnew) {
    ProgramGrid grid;
    grid.setRowCount(kGridProgramRows);
    state.RegPC = 0x0805;
    grid.setCells(kColPC, gridRow(0x0805), "PC>");

    openAt(0x0900);
    edit.close(state, host, grid);  // nothing written: nothing happens
    EXPECT_TRUE(host.take().empty());
    EXPECT_EQ(grid.Cells(kColPC, gridRow(0x0805)), "PC>");

    openAt(0x0900);
    edit.save(state, host);
    host.take();
    edit.close(state, host, grid);
    // The cleared marker makes SetPC see a moved marker, which re-annotates the mnemonics.
    EXPECT_EQ(grid.Cells(kColPC, gridRow(0x0805)), "");
    EXPECT_EQ(host.take(), (Lines{"SetPC"}));
}

// 5000 lies above the last offset and -3 below the first, so open brings them to 0BB0h and 0800h.
TEST_F(CellEditTest, AnOffsetOutsideRamIsTakenAsTheNearestCell) {
    edit.EditAdr = 5000;
    edit.open(state);
    EXPECT_EQ(edit.addressText(), "0BB0");
    edit.EditAdr = -3;
    edit.open(state);
    EXPECT_EQ(edit.addressText(), "0800");
}

}  // namespace
}  // namespace standsim
