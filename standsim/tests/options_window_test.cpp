// The options dialog and the about box in the running stand: opened from the menu, driven by
// the names of their controls, closed in every way they close.

#include "window_fixture.h"

#include "about_box.h"
#include "hex_edit.h"
#include "options_dialog.h"

#include "ini_file.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

#include <fstream>
#include <sstream>

namespace standsim::testing {
namespace {

// Works on the real dialog: controls are found by object name and operated with Qt events, and
// results are read from the model, the window and the settings file. The dialog object outlives a
// showing, so its controls can still be queried after it has closed.
class OptionsWindowTest : public WindowTest {
protected:
    TLForm7* dialog() { return window().findChild<TLForm7*>("LForm7"); }
    template <typename T = QWidget>
    T* control(const char* name) {
        // Needs the dialog to exist, since the pointer is used unchecked. An unknown name records
        // a failure and still returns null; ASSERT_NE is no choice here because it returns without
        // a value.
        T* found = dialog()->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Opens the dialog from the menu and runs `use` inside it; returns once it has closed. A
    // dialog that `use` leaves open is closed and counts as a failure.
    void insideDialog(QDialog* shown, const char* command, const std::function<void()>& use) {
        bool used = false;
        // Queued before the command, because trigger() returns only after the dialog has closed.
        // The timer fires in the dialog's own event loop, while the locals captured by reference
        // are still alive.
        QTimer::singleShot(0, shown, [&] {
            used = true;
            EXPECT_TRUE(shown->isVisible());
            use();
            // Without this a showing that `use` forgot to end would keep trigger() from returning,
            // and the test would hang instead of failing.
            if (shown->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                shown->reject();
            }
        });
        action(command)->trigger();
        // Checks inside `use` say nothing if it was not run, so a dialog that did not open is
        // reported here.
        EXPECT_TRUE(used) << "the dialog was not shown";
        EXPECT_FALSE(shown->isVisible());
    }
    void insideOptions(const std::function<void()>& use) {
        insideDialog(dialog(), "Options1", use);
    }
    void type(const char* edit, const char* keys) {
        auto* e = control<QLineEdit>(edit);
        // The first key replaces the selected text. The keys arrive one by one as key events, so
        // the edit's own filtering and its reaction to each change take part.
        e->selectAll();
        QTest::keyClicks(e, keys);
    }
    std::string text(const char* edit) { return control<QLineEdit>(edit)->text().toStdString(); }

    // Reads the file afresh on each call. An empty result means that it could not be opened, which
    // the tests use as proof that nothing has been saved yet.
    std::optional<platform::IniFile> settingsFile() {
        std::ifstream in(services.settingsPath, std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream bytes;
        bytes << in.rdbuf();
        return platform::IniFile::parse(bytes.str());
    }
};

TEST_F(OptionsWindowTest, EditedValuesAndOkGoIntoTheModelAndTheSettingsFile) {
    insideOptions([&] {
        EXPECT_EQ(dialog()->windowTitle(), "Настройки");
        EXPECT_EQ(text("IniAddEdit1"), "0800");
        EXPECT_FALSE(control("BitBtnDef")->isEnabled());

        // Of these keys g, the semicolon and the space are dropped; 0, b, a and f remain and are
        // shown in capitals.
        type("IniAddEdit1", "0g;b af");  // refused characters insert nothing
        EXPECT_EQ(text("IniAddEdit1"), "0BAF");
        EXPECT_EQ(state().InitAdd, 0x0BAF) << "taken at once";
        type("Edit2", "0bb0");
        EXPECT_EQ(text("Edit2"), "RET");
        type("Edit3", "0900");
        EXPECT_EQ(state().AdrRST[3], 0x0900);
        control<QSlider>("TrckBar1")->setValue(4);
        control<QRadioButton>("RBOld")->click();
        control<QCheckBox>("CkBoxAsm")->click();
        EXPECT_TRUE(control("BitBtnDef")->isEnabled());
        EXPECT_FALSE(settingsFile()) << "nothing is written before OK";
        control<QPushButton>("BitBtn7")->click();
    });
    // The dialog has closed by now, so these checks show that closing after OK left the committed
    // values alone.
    EXPECT_EQ(state().InitAdd, 0x0BAF);
    EXPECT_EQ(state().AdrRST[3], 0x0900);
    EXPECT_FALSE(state().NewStand);
    EXPECT_EQ(state().StandPorts, kOldStandPorts);
    EXPECT_EQ(window().TrackBarPosition(), 4);
    EXPECT_FALSE(window().controlSettings().Auto_Asm);

    const auto ini = settingsFile();
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->readInteger("Integer", "InitAdd", 0), 0x0BAF);
    EXPECT_EQ(ini->readInteger("Integer", "Trck_Pos", 0), 4);
    // The target shown as RET is saved as its plain address.
    EXPECT_EQ(ini->readInteger("Integer", "AdrRST2", 0), 0x0BB0);
    EXPECT_EQ(ini->readInteger("Integer", "AdrRST3", 0), 0x0900);
    EXPECT_EQ(ini->value("Boolean", "NewStand"), "0");
    EXPECT_EQ(ini->value("Boolean", "Auto_Asm"), "0");
    EXPECT_EQ(ini->value("Boolean", "Auto_DisAsm"), "1");
    // This entry holds the enabled state of the defaults button, which is on because the saved
    // values differ from the defaults.
    EXPECT_EQ(ini->value("Boolean", "Default"), "1");
}

TEST_F(OptionsWindowTest, EveryOtherWayOfClosingPutsTheValuesBack) {
    const std::pair<const char*, std::function<void(TLForm7&)>> closings[] = {
        {"Отмена", [&](TLForm7&) { control<QPushButton>("BitBtn8")->click(); }},
        {"Esc", [&](TLForm7&) { QTest::keyClick(control("IniAddEdit1"), Qt::Key_Escape); }},
        {"close box", [&](TLForm7& d) { d.close(); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        insideOptions([&] {
            type("IniAddEdit1", "0A00");
            // One step up from RET gives 0800h.
            control<SpinButton>("SBtn5")->upButton()->click();
            EXPECT_EQ(text("Edit5"), "0800");
            control<QSlider>("TrckBar1")->setValue(7);
            control<QRadioButton>("RBOld")->click();
            control<QCheckBox>("CkBoxDisAsm")->click();
            close(*dialog());
        });
        // The edits had already reached the model and the window, so each way of closing has to
        // undo them in both places.
        EXPECT_EQ(state().InitAdd, 0x0800);
        EXPECT_EQ(state().AdrRST[5], 0x0BB0);
        EXPECT_TRUE(state().NewStand);
        EXPECT_EQ(state().StandPorts, kNewStandPorts);
        EXPECT_EQ(window().TrackBarPosition(), 1);
        EXPECT_TRUE(window().controlSettings().Auto_DisAsm);
        EXPECT_FALSE(window().controlSettings().Default);  // as at the opening
        EXPECT_FALSE(settingsFile());
    }
    // Nothing of the cancelled showings is saved, and the next showing starts as the first.
    window().SaveRegFile();
    ASSERT_TRUE(settingsFile());
    EXPECT_EQ(settingsFile()->value("Boolean", "Default"), "0");
    insideOptions([&] {
        EXPECT_FALSE(control<QPushButton>("BitBtnDef")->isEnabled());
        control<QPushButton>("BitBtn8")->click();
    });
}

TEST_F(OptionsWindowTest, EnterInAnEditPressesOk) {
    insideOptions([&] {
        type("IniAddEdit1", "0a00");
        QTest::keyClick(control("IniAddEdit1"), Qt::Key_Return);
    });
    EXPECT_EQ(state().InitAdd, 0x0A00);
    // The file exists only if Return went through OK; a dialog that merely closed would have left
    // none.
    const auto ini = settingsFile();
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->readInteger("Integer", "InitAdd", 0), 0x0A00);
}

TEST_F(OptionsWindowTest, SnapsBackAndDiscardsWhatItDoesNotTake) {
    insideOptions([&] {
        dialog()->activateWindow();  // focus moves only inside the active window
        // A failed ASSERT leaves just this lambda. insideDialog then finds the dialog open,
        // reports it and closes it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog(); }));
        type("IniAddEdit1", "0BB0");  // SP is 0BB0h
        EXPECT_EQ(text("IniAddEdit1"), "0800");
        type("IniAddEdit1", "0A");
        EXPECT_EQ(text("IniAddEdit1"), "0A") << "an incomplete address waits";
        // The edit must own the focus first, as typing through QTest does not give it, and only a
        // real loss of focus counts as leaving. The button can receive the focus because the
        // typing has enabled it.
        control("IniAddEdit1")->setFocus();
        control("BitBtnDef")->setFocus();  // leaving the edit
        EXPECT_EQ(text("IniAddEdit1"), "0800");

        type("Edit7", "07FF");
        EXPECT_EQ(text("Edit7"), "RET");
        control<SpinButton>("IniAddSBttn")->downButton()->click();  // at 0800h already
        EXPECT_EQ(state().InitAdd, 0x0800);
        // RET counts as 0BB0h, so one step down is 0BAFh.
        control<SpinButton>("SBtn7")->downButton()->click();
        EXPECT_EQ(text("Edit7"), "0BAF");
        control<QPushButton>("BitBtn8")->click();
    });
}

TEST_F(OptionsWindowTest, DefaultsThenCancelKeepsThePreviousStand) {
    // The model is changed directly, so the flag and the port set have to be assigned together to
    // agree.
    state().NewStand = false;
    state().StandPorts = kOldStandPorts;
    insideOptions([&] {
        EXPECT_TRUE(control<QRadioButton>("RBOld")->isChecked());
        // click() does nothing on a disabled button, so the press of the defaults button depends
        // on this change.
        control<QSlider>("TrckBar1")->setValue(3);  // a change enables the defaults button
        control<QPushButton>("BitBtnDef")->click();
        EXPECT_EQ(control<QSlider>("TrckBar1")->value(), 1);
        EXPECT_TRUE(control<QRadioButton>("RBNew")->isChecked());
        EXPECT_EQ(state().StandPorts, kNewStandPorts);
        EXPECT_FALSE(control("BitBtnDef")->isEnabled());
        control<QPushButton>("BitBtn8")->click();
    });
    EXPECT_FALSE(state().NewStand);
    EXPECT_EQ(state().StandPorts, kOldStandPorts);
    EXPECT_TRUE(control("BitBtnDef")->isEnabled()) << "the old stand differs from the defaults";
}

TEST_F(OptionsWindowTest, PortTableAndFixedRstTexts) {
    insideOptions([&] {
        auto* grid = control<QTableWidget>("SG1");
        // One heading row and six ports; the columns are the description, the new stand and the
        // old stand.
        ASSERT_EQ(grid->rowCount(), 7);
        ASSERT_EQ(grid->columnCount(), 3);
        EXPECT_EQ(grid->item(6, 0)->text(), "Регистр сканирования клавиатуры и индикаторов");
        EXPECT_EQ(grid->item(6, 2)->text(), "   28h");
        EXPECT_EQ(grid->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(text("Edit0"), "Сброс");
        EXPECT_EQ(text("Edit1"), "Останов");
        EXPECT_FALSE(control("SBtn0")->isEnabled());
        // The trailing space belongs to the text compared.
        EXPECT_EQ(control("Edit4")->toolTip(), "Адрес прерывающей программы для RST4 ");
        control<QTabWidget>("PageControl1")->setCurrentIndex(3);
        control<QPushButton>("BitBtn8")->click();
    });
    // The page survives even though the first showing was cancelled, since the same dialog object
    // is shown again.
    insideOptions([&] {
        EXPECT_EQ(control<QTabWidget>("PageControl1")->currentIndex(), 3) << "the page last shown";
        control<QPushButton>("BitBtn8")->click();
    });
}

TEST_F(OptionsWindowTest, NotOpenedDuringARun) {
    // The jump goes to its own address, low byte first, so the run lasts until Stop is clicked.
    typeBytes(0x0800, {"C3", "00", "08"});  // JMP 0800h
    click("SBttnRun");
    ASSERT_TRUE(window().runs().runActive());
    EXPECT_FALSE(action("Options1")->isEnabled());
    bool opened = false;
    // If the dialog did open, this notes it and closes it, so that the direct call below can
    // return.
    QTimer::singleShot(0, dialog(), [&] {
        opened = dialog()->isVisible();
        dialog()->reject();
    });
    window().Options1Click();  // as if the command arrived anyway
    // When the command returns at once, the timer is still queued. It has to fire here, while
    // `opened` exists and before it is checked.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    click("SBttnStop");
    // Waits for the run to finish, so that it does not reach into the teardown.
    waitForRunEnd();
}

// A settings file that differs from the defaults configures the dialog created before it was
// read.
class OptionsFromSettingsTest : public OptionsWindowTest {
protected:
    void SetUp() override {
        // The file has to be there before the base SetUp, which creates the window that reads it.
        // The temporary stream closes at the end of the statement, so the file is complete by
        // then. InitAdd is decimal, 2560 being 0A00h, and the dollar sign marks hexadecimal.
        // Entries left out, such as AdrRST5 and Auto_DisAsm, keep their defaults.
        std::ofstream(services.settingsPath)
            << "[Integer]\nInitAdd=2560\nTrck_Pos=5\nAdrRST4=$900\n"
               "[Boolean]\nNewStand=0\nAuto_Asm=0\nDefault=1\n";
        OptionsWindowTest::SetUp();
    }
};

TEST_F(OptionsFromSettingsTest, ShowsTheSettingsAndKeepsTheDefaultsButtonUntouched) {
    EXPECT_EQ(window().TrackBarPosition(), 5);
    EXPECT_EQ(state().StandPorts, kOldStandPorts);
    insideOptions([&] {
        EXPECT_EQ(text("IniAddEdit1"), "0A00");
        EXPECT_EQ(text("Edit4"), "0900");
        EXPECT_EQ(text("Edit5"), "RET");
        EXPECT_EQ(control<QSlider>("TrckBar1")->value(), 5);
        EXPECT_TRUE(control<QRadioButton>("RBOld")->isChecked());
        EXPECT_FALSE(control<QCheckBox>("CkBoxAsm")->isChecked());
        EXPECT_TRUE(control<QCheckBox>("CkBoxDisAsm")->isChecked());
        EXPECT_TRUE(control("BitBtnDef")->isEnabled());
        // Cancels an untouched showing, after which the loaded address and button state must still
        // stand.
        control<QPushButton>("BitBtn8")->click();
    });
    EXPECT_TRUE(control("BitBtnDef")->isEnabled());
    EXPECT_EQ(state().InitAdd, 0x0A00);
}

using AboutBoxTest = OptionsWindowTest;

TEST_F(AboutBoxTest, EnterAndEscCloseIt) {
    auto* about = window().findChild<TFAbout*>("FAbout");
    ASSERT_NE(about, nullptr);
    // Qt reports the main Return key and the keypad's Enter as different keys, so both are tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        insideDialog(about, "About1", [&] {
            EXPECT_EQ(about->windowTitle(), "О программе");
            EXPECT_EQ(about->findChild<QLabel*>("Label1")->text(), "УМПК-80");
            QTest::keyClick(about, Qt::Key_A);  // other keys do nothing
            EXPECT_TRUE(about->isVisible());
            // Sent to the button, which would hold the focus in use, and not to the box itself.
            QTest::keyClick(about->findChild<QWidget*>("Button1"), key);
        });
    }
    insideDialog(about, "About1", [&] { about->findChild<QPushButton*>("Button1")->click(); });
}

}  // namespace
}  // namespace standsim::testing
