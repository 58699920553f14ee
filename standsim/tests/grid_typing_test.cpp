// What the user types into the stand's string grids is what gets committed: the once-a-frame
// refresh of the changed cells never writes into an open cell editor, and Esc drops the typed
// text and shows the model's value again.

#include "window_fixture.h"

#include "port_grids.h"
#include "ports_window.h"
#include "text_helpers.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>

#include <array>
#include <functional>
#include <string>

namespace standsim::testing {
namespace {

using GridTypingTest = WindowTest;

// MVI A,05h; MVI B,0Ah; LXI H,1234h; JMP 0800h. Each opcode renames the rows after it in the
// mnemonic column ("2-ой байт команды"), so the refresh that follows its commit covers the next
// row, where the next byte is being typed.
constexpr std::array<const char*, 10> kProgram = {"3E", "05", "06", "0A", "21",
                                                  "34", "12", "C3", "00", "08"};

// Types the program byte after byte, each cell left with the arrow down, and lets the refresh of
// the previous commit reach the grid between the two digits of every byte: the frame's refresh
// then lands while the cell editor is open, every time rather than by the chance of timing.
TEST_F(GridTypingTest, BytesTypedBackToBackAreStoredAsTyped) {
    ASSERT_TRUE(action("Decoder1")->isChecked());  // the mnemonic column is on
    QAbstractItemModel* model = grid()->model();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const std::uint16_t start = static_cast<std::uint16_t>(0x0800 + 0x20 * round);
        grid()->setFocus();
        grid()->setCurrentIndex(model->index(gridRow(start), kColCode));
        for (std::size_t i = 0; i < kProgram.size(); ++i) {
            QSignalSpy refreshed(model, &QAbstractItemModel::dataChanged);
            QTest::keyClick(focused(), kProgram[i][0]);
            if (i > 0) {
                ASSERT_TRUE(refreshed.wait(2000)) << "no refresh after byte " << i;
            }
            QTest::keyClick(focused(), kProgram[i][1]);
            QTest::keyClick(focused(), Qt::Key_Down);
        }
        QApplication::processEvents();
        for (std::size_t i = 0; i < kProgram.size(); ++i) {
            const std::uint16_t address = static_cast<std::uint16_t>(start + i);
            EXPECT_EQ(ByteToHex(ramAt(address)), kProgram[i]) << "at " << wordToHex(address);
            EXPECT_EQ(cell(kColCode, gridRow(address)), kProgram[i]);
        }
    }
}

// Esc in a typed cell: the cell shows the model's value again at once, and nothing is committed
// afterwards, whichever way the user then leaves the cell.
TEST_F(GridTypingTest, EscDropsTheTypedTextInEveryTypedGrid) {
    action("Ports1")->trigger();
    auto* ports = window().findChild<TLPorts*>("LPorts");
    auto* pages = ports->findChild<QTabWidget*>("PgCtrl1");
    struct Grid {
        const char* name;
        QWidget* owner;   // the window to activate
        int page;         // the ports window's page, or -1
        int column, row;  // the typed cell
        std::function<std::uint8_t()> value;  // the model value behind the cell
    };
    const PortCell port = portCell(0x42);
    const Grid grids[] = {
        {"SGrd", &window(), -1, kColCode, gridRow(0x0805), [&] { return ramAt(0x0805); }},
        {"SGrdIn", ports, 0, port.column, port.row, [&] { return state().InPorts[0x42]; }},
        {"SGrdOut", ports, 1, port.column, port.row, [&] { return state().OutPorts[0x42]; }},
    };
    struct Leave {
        const char* how;
        Qt::Key key;  // Qt::Key_unknown: the focus goes to another window
    };
    const Leave leaves[] = {{"Enter", Qt::Key_Return}, {"arrow down", Qt::Key_Down},
                            {"Tab", Qt::Key_Tab}, {"another window", Qt::Key_unknown}};
    for (const Grid& g : grids) {
        for (const Leave& leave : leaves) {
            SCOPED_TRACE(std::string(g.name) + ", then " + leave.how);
            g.owner->activateWindow();
            ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == g.owner; }));
            if (g.page >= 0) pages->setCurrentIndex(g.page);
            auto* view = g.owner->findChild<QTableView*>(g.name);
            view->setFocus();
            view->setCurrentIndex(view->model()->index(g.row, g.column));
            const std::uint8_t before = g.value();
            // A byte other than the cell's, in lower case as a user may type it.
            const QString typed = QString::fromStdString(ByteToHex(before ^ 0x5A)).toLower();
            for (QChar c : typed) QTest::keyClick(focused(), c.toLatin1());
            QTest::keyClick(focused(), Qt::Key_Escape);
            QApplication::processEvents();
            const QString shown = QString::fromStdString(ByteToHex(before));
            EXPECT_EQ(view->model()->index(g.row, g.column).data().toString(), shown);
            EXPECT_EQ(QApplication::focusWidget(), view);  // the cell editor is closed
            if (leave.key != Qt::Key_unknown) {
                QTest::keyClick(focused(), leave.key);
            } else {
                QWidget* other = g.owner == &window() ? static_cast<QWidget*>(ports) : &window();
                other->activateWindow();
                ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == other; }));
                widget(g.owner == &window() ? "RchEdtMnemo" : "SGrd")->setFocus();
            }
            QApplication::processEvents();
            EXPECT_EQ(g.value(), before);
            EXPECT_EQ(view->model()->index(g.row, g.column).data().toString(), shown);
        }
    }
}

}  // namespace
}  // namespace standsim::testing
