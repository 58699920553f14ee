// Dialog 600 in the program's dialog with the real simple.so beside it: the connect list, the
// device window a connection opens, a running program that reads the buttons and lights the
// lamps, the disconnect list, and the disconnections at any moment of a run.

#include "dialog_fixture.h"
#include "texts.h"

#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>

namespace emulator {
namespace {

using testing::text;
using testing::waitUntil;
using testing::whenShown;

// simple.so's device name and its connect-list entry.
constexpr const char kSimpleName[] = "Простейший пример";
constexpr const char kSimpleEntry[] = "Простейший пример (simple.so)";

struct Ports : testing::Dialog {
    // Opens dialog 600 by `command`; `act` runs in it, then "OK" is clicked unless `act` ended it.
    void inPortDialog(int command, const std::function<void(QDialog*, QListWidget*)>& act) {
        bool shown = false;
        whenShown<QDialog>("600", [&](QDialog* d) {
            shown = true;
            act(d, d->findChild<QListWidget*>("800"));
            if (d->isVisible())
                QTest::mouseClick(d->findChild<QPushButton*>("1001"), Qt::LeftButton);
        });
        action(command)->trigger();
        ASSERT_TRUE(shown);
    }
    QStringList entries(int command) {
        QStringList listed;
        inPortDialog(command, [&](QDialog* d, QListWidget* list) {
            for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
            QTest::mouseClick(d->findChild<QPushButton*>("1002"), Qt::LeftButton);
        });
        return listed;
    }
    void choose(int command, int row) {
        inPortDialog(command, [&](QDialog*, QListWidget* list) {
            ASSERT_GT(list->count(), row);
            list->item(row)->setSelected(true);
        });
    }
    static std::vector<QWidget*> deviceWindows() {
        std::vector<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "SimplePort" && w->isVisible()) found.push_back(w);
        return found;
    }
    // The lamps on a picture of the device window: 'R' red, 'K' black, from the left.
    static std::string lamps(QWidget* device) {
        const QImage picture = device->grab().toImage();
        std::string shown;
        for (int i = 0; i < 8; ++i)
            shown += picture.pixelColor(8 + 23 * i + 7, 12) == QColor(255, 0, 0) ? 'R' : 'K';
        return shown;
    }
    PortHandler handler(int index) { return cpustate::loadHandler(state().ports, index); }
};

TEST_F(Ports, TheConnectListShowsSimpleAndNotOrbel) {
    QString caption;
    bool okIsDefault = false;
    QStringList listed;
    inPortDialog(ids::kConnectPort, [&](QDialog* d, QListWidget* list) {
        caption = d->windowTitle();
        okIsDefault = d->findChild<QPushButton*>("1001")->isDefault();
        EXPECT_EQ(d->findChild<QPushButton*>("1002")->text(), text(texts::kButtonCancel));
        for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        QTest::keyClick(d, Qt::Key_Escape);  // Esc does not end this dialog
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(d->findChild<QPushButton*>("1002"), Qt::LeftButton);
    });
    EXPECT_EQ(caption, text(texts::kPortCaption));
    EXPECT_TRUE(okIsDefault);
    EXPECT_EQ(listed, QStringList{text(kSimpleEntry)});
    EXPECT_TRUE(deviceWindows().empty());
    EXPECT_TRUE(entries(ids::kDisconnectPort).isEmpty());
}

TEST_F(Ports, OkWithNothingChosenConnectsNothing) {
    inPortDialog(ids::kConnectPort, [](QDialog*, QListWidget*) {});
    EXPECT_TRUE(deviceWindows().empty());
    EXPECT_EQ(handler(0x50), nullptr);
    EXPECT_TRUE(messages.shown().empty());
}

// The program reads the buttons and writes them to the lamps, over and over.
TEST_F(Ports, ARunningProgramReadsTheButtonsAndLightsTheLamps) {
    load(0, {0xDB, 0x50,          // loop: IN 50h
             0xD3, 0x51,          //       OUT 51h
             0xC3, 0x00, 0x00});  //       JMP loop
    choose(ids::kConnectPort, 0);
    ASSERT_EQ(deviceWindows().size(), 1u);
    QWidget* device = deviceWindows().front();
    EXPECT_EQ(lamps(device), "KKKKKKKK");
    click(ids::kRun);
    ASSERT_TRUE(dialog->shell().isRunning());
    QTest::mouseClick(device->findChild<QPushButton*>("128"), Qt::LeftButton);  // the leftmost
    EXPECT_TRUE(waitUntil([&] { return lamps(device) == "RKKKKKKK"; }));
    QTest::mouseClick(device->findChild<QPushButton*>("1"), Qt::LeftButton);  // the rightmost
    EXPECT_TRUE(waitUntil([&] { return lamps(device) == "RKKKKKKR"; }));

    // Disconnected during the run: the window goes, the ports have no device any more.
    EXPECT_EQ(entries(ids::kDisconnectPort), QStringList{text(kSimpleName)});
    choose(ids::kDisconnectPort, 0);
    EXPECT_TRUE(waitUntil([&] { return deviceWindows().empty(); }));
    EXPECT_EQ(handler(0x50), nullptr);
    EXPECT_EQ(handler(256 + 0x51), nullptr);
    EXPECT_TRUE(dialog->shell().isRunning());
    click(ids::kStop);
    ASSERT_TRUE(waitForStop());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Ports, ADoubleClickConnectsAndADisconnectRightAfterIsSafe) {
    load(0, {0xD3, 0x51, 0xC3, 0x00, 0x00});  // loop: OUT 51h; JMP loop
    click(ids::kRun);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        inPortDialog(ids::kConnectPort, [](QDialog*, QListWidget* list) {
            QListWidgetItem* entry = list->item(0);
            const QPoint at = list->visualItemRect(entry).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        });
        ASSERT_EQ(deviceWindows().size(), 1u);
        choose(ids::kDisconnectPort, 0);
        EXPECT_TRUE(waitUntil([&] { return deviceWindows().empty(); }));
    }
    click(ids::kStop);
    ASSERT_TRUE(waitForStop());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Ports, TwoConnectionsOpenTwoWindowsAndAClosedWindowStillDisconnects) {
    choose(ids::kConnectPort, 0);
    choose(ids::kConnectPort, 0);
    ASSERT_EQ(deviceWindows().size(), 2u);
    EXPECT_EQ(entries(ids::kDisconnectPort), (QStringList{text(kSimpleName), text(kSimpleName)}));
    deviceWindows().back()->close();  // its close box
    EXPECT_EQ(deviceWindows().size(), 1u);
    EXPECT_NE(handler(0x50), nullptr);  // the handlers keep working until the disconnect

    choose(ids::kDisconnectPort, 0);
    EXPECT_EQ(handler(0x50), nullptr);  // the first disconnect clears both entries
    EXPECT_EQ(entries(ids::kDisconnectPort), QStringList{text(kSimpleName)});
    choose(ids::kDisconnectPort, 0);
    EXPECT_TRUE(deviceWindows().empty());
    EXPECT_TRUE(entries(ids::kDisconnectPort).isEmpty());
}

TEST_F(Ports, TheExitDisconnectsWhatIsStillConnected) {
    choose(ids::kConnectPort, 0);
    ASSERT_EQ(deviceWindows().size(), 1u);
    dialog.reset();
    EXPECT_TRUE(emulator.freeEmulator(messages));
    EXPECT_TRUE(deviceWindows().empty());
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace emulator
