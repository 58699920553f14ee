// Programs through the real main window: a program typed into the editor, assembled with its
// errors in the pane, disassembled, saved as ".asm" and ".cod" from the menu, closed and opened
// again from the recent-file menu, the settings read back by a second start, and the questions
// of New, Open, Close and Exit answered by script.

#include "window_fixture.h"

#include "error_pane.h"
#include "error_reporter.h"
#include "program_editor.h"

#include "ini_file.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextBlock>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace standsim::testing {
namespace {

using platform::MessageAnswer;

// The scripted file dialogs, which also note how the file-name panel was drawn while each
// dialog was up.
class WatchedDialogs : public platform::FileDialogService {
public:
    std::optional<std::string> chooseOpenFile(const platform::FileDialogRequest& r) override {
        note();
        return script.chooseOpenFile(r);
    }
    std::optional<std::string> chooseSaveFile(const platform::FileDialogRequest& r) override {
        note();
        return script.chooseSaveFile(r);
    }
    void note() { panelLowered.push_back(panel && panel->frameShadow() == QFrame::Sunken); }

    platform::ScriptedFileDialogs script;
    QLabel* panel = nullptr;  // status panel 1, "Имя файла :"
    std::vector<bool> panelLowered;
};

// The program's commands that exist only while a program is open.
constexpr const char* kProgramCommands[] = {
    "Save1",       "SaveAsTxt1", "SaveAsCod1", "Close1",       "Run2",       "Asm1",
    "UnAsm1",      "StepCom1",   "MCycle",     "Breakpoints1", "Deleteall1", "Decoder1",
    "MesBox1",     "Display1",   "SBttnSave",  "SBttnClose",   "SBttnRun",   "SBttnStep",
    "SBttnMCycle", "SBttnAsm",   "SBttnUnAsm",
};

// The program of these tests: a Cyrillic comment line, labels, a jump back.
const QString kProgram = QString::fromUtf8(
    "; счёт до нуля\n"
    "start:\tmvi a, 05\n"
    "loop:\tdcr a\n"
    "\tjnz loop\n"
    "\thlt\n");
const std::vector<std::uint8_t> kProgramBytes = {0x3E, 0x05, 0x3D, 0xC2, 0x02, 0x08, 0x76};
// The program as its ".asm" file holds it: code page 1251, CR LF.
const std::string kProgramFile =
    "; \xF1\xF7\xB8\xF2 \xE4\xEE \xED\xF3\xEB\xFF\r\n"
    "start:\tmvi a, 05\r\n"
    "loop:\tdcr a\r\n"
    "\tjnz loop\r\n"
    "\thlt\r\n";
// What the disassembler makes of its bytes.
const QString kDisassembled =
    QStringLiteral("\tmvi  a, 05\nLabel1:\n\tdcr  a\n\tjnz Label1\n\thlt\n");

class ProgramWindowTest : public ::testing::Test {
protected:
    ProgramWindowTest() {
        application();
        char pattern[] = "/tmp/standsim-program-window-XXXXXX";
        m_folder = mkdtemp(pattern);
        // The settings file as the program finds it.
        setenv("TRAINSET_CONFIG", file("Trainset.ini").c_str(), 1);
    }
    ~ProgramWindowTest() override {
        stop();
        unsetenv("TRAINSET_CONFIG");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    void SetUp() override { start(); }

    // Starts the stand as the program does, with the settings file the environment names.
    void start() {
        m_stand = std::make_unique<StandApp>(
            WindowServices{services.messages, services.help, services.handoff, dialogs,
                           services.files, platform::settingsFilePath()});
        m_stand->start();
        dialogs.panel = window().statusPanel(1);
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        messages().clear();
    }
    // Ends the stand by its Exit command, answering its question.
    void exitStand() {
        messages().answerNext(MessageAnswer::Yes);
        action("Exit1")->trigger();
        ASSERT_FALSE(window().isVisible());
        stop();
    }
    void stop() {
        if (m_stand) window().runs().waitForThreads();
        m_stand.reset();
        dialogs.panel = nullptr;
    }

    TLForm1& window() { return m_stand->mainWindow(); }
    ModelState& state() { return m_stand->state(); }
    platform::ScriptedMessages& messages() { return services.messages; }
    QAction* action(const char* name) { return window().findChild<QAction*>(name); }
    QToolButton* button(const char* name) { return window().findChild<QToolButton*>(name); }
    bool enabled(const char* name) {
        if (QAction* a = action(name)) return a->isEnabled();
        return button(name)->isEnabled();
    }
    QPlainTextEdit* editor() { return window().findChild<QPlainTextEdit*>("RchEdtMnemo"); }
    ErrorPane* pane() { return window().findChild<ErrorPane*>("RchEdtError"); }
    QStringList paneLines() {
        QStringList lines;
        for (int i = 0; i < pane()->lineCount(); ++i) lines << pane()->lineText(i);
        return lines;
    }
    std::string cell(int column, int row) { return window().grid().Cells(column, row); }
    std::uint8_t ramAt(std::uint16_t address) { return state().Ram.read(ramIndex(address)); }
    std::vector<std::uint8_t> ramFrom(std::uint16_t address, std::size_t count) {
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < count; ++i)
            bytes.push_back(ramAt(static_cast<std::uint16_t>(address + i)));
        return bytes;
    }
    bool ramIsEmpty() {
        for (int offset = 0; offset <= kLastOffset; ++offset)
            if (state().Ram.read(offset) != 0) return false;
        return true;
    }
    QString panelText(int i) { return window().statusPanel(i)->text(); }
    QStringList recentCaptions() {
        QStringList captions;
        for (QAction* a : window().findChild<QMenu*>("Reopen1Menu")->actions())
            captions << a->text();
        return captions;
    }
    // Opens "Открыть &вновь" and clicks its item `i`, as the user does.
    void clickRecent(int i) {
        auto* menu = window().findChild<QMenu*>("Reopen1Menu");
        menu->popup(window().mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QList<QAction*> items = menu->actions();
        ASSERT_LT(i, items.size());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(items[i]).center());
        QApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
    }
    void expectProgramCommands(bool on) {
        for (const char* name : kProgramCommands) EXPECT_EQ(enabled(name), on) << name;
        EXPECT_EQ(window().findChild<QWidget*>("ScrllBox1")->isVisible(), on);
    }

    // Types text into the editor one character at a time, as a user does: Cyrillic too.
    void type(const QString& text) {
        editor()->setFocus();
        for (const QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(editor(), Qt::Key_Return);
            else if (c == QLatin1Char('\t'))
                QTest::keyClick(editor(), Qt::Key_Tab);
            else
                QTest::sendKeyEvent(QTest::Click, editor(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
    // A key of the window's menu commands, pressed where the user works.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &window();
        QTest::keyClick(at, key, modifiers);
    }

    std::string file(const std::string& name) const { return m_folder + "/" + name; }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    TestServices services;
    WatchedDialogs dialogs;
    std::string m_folder;
    std::unique_ptr<StandApp> m_stand;
};

TEST_F(ProgramWindowTest, TypedProgramAssemblesOnlyWithoutErrorsAndDisassemblesBack) {
    // The gauge is seen at every step of pass 1.
    auto* gauge = window().findChild<QProgressBar*>("Proc1");
    QAction* gaugeShown = action("Proc1Action");
    std::vector<bool> gaugeVisible;
    QObject::connect(gauge, &QProgressBar::valueChanged, gauge,
                     [&] { gaugeVisible.push_back(gaugeShown->isVisible()); });

    // Line 4 lacks the comma between its two operands.
    QString faulty = kProgram;
    faulty.replace(QStringLiteral("\tjnz loop\n"), QStringLiteral("\tjnz loop\n\tmvi b 07\n"));
    type(faulty);
    EXPECT_FALSE(state().ProgSaved);
    press(Qt::Key_F9, Qt::AltModifier);

    EXPECT_EQ(paneLines(), QStringList{"Ошибка в строке 5: \"Отсутствует операнд.\""});
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_TRUE(action("MesBox1")->isChecked());
    EXPECT_TRUE(ramIsEmpty());
    EXPECT_FALSE(gaugeVisible.empty());
    EXPECT_TRUE(std::all_of(gaugeVisible.begin(), gaugeVisible.end(), [](bool v) { return v; }));
    EXPECT_FALSE(gaugeShown->isVisible());

    // The user follows the message to the line, removes it and assembles again.
    const QTextBlock line = pane()->document()->findBlockByNumber(0);
    QTest::mouseClick(pane()->viewport(), Qt::LeftButton, {},
                      pane()->cursorRect(QTextCursor(line)).center());
    EXPECT_EQ(editor()->textCursor().blockNumber(), 4);
    QTest::keyClick(editor(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor()->toPlainText(), kProgram);
    press(Qt::Key_F9, Qt::AltModifier);

    EXPECT_TRUE(pane()->isHidden());
    EXPECT_EQ(ramFrom(0x0800, 8),
              (std::vector<std::uint8_t>{0x3E, 0x05, 0x3D, 0xC2, 0x02, 0x08, 0x76, 0x00}));
    const char* codes[] = {"3E", "05", "3D", "C2", "02", "08", "76", "00"};
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(cell(kColCode, row), codes[row - 1]) << row;
    EXPECT_EQ(cell(kColMnemonic, 1), "MVI  A, 05");
    EXPECT_EQ(cell(kColMnemonic, 4), "JNZ  0802");
    EXPECT_EQ(cell(kColPC, 1), "PC>");
    EXPECT_FALSE(state().ProgSaved);  // assembling saves nothing

    const std::size_t assemblySteps = gaugeVisible.size();
    press(Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(editor()->toPlainText(), kDisassembled);
    EXPECT_GT(gaugeVisible.size(), assemblySteps);
    EXPECT_TRUE(std::all_of(gaugeVisible.begin(), gaugeVisible.end(), [](bool v) { return v; }));
    EXPECT_FALSE(gaugeShown->isVisible());
    EXPECT_EQ(ramFrom(0x0800, 7), kProgramBytes);  // RAM stays as it was

    // The disassembled text assembles into the same bytes.
    for (std::uint16_t a = 0x0800; a < 0x0807; ++a) state().Ram.write(ramIndex(a), 0x00);
    press(Qt::Key_F9, Qt::AltModifier);
    EXPECT_EQ(ramFrom(0x0800, 7), kProgramBytes);
}

// A text program comes back from the editor byte for byte: every byte but the line ends, the
// no-break space A0h among them, which the editor's plain text would make a blank.
TEST_F(ProgramWindowTest, EveryByteOfATextProgramSurvivesOpenAndSave) {
    std::string line1, line2;
    for (int b = 0; b < 256; ++b) {
        if (b == '\r' || b == '\n') continue;
        (b < 0x80 ? line1 : line2) += static_cast<char>(b);
    }
    ASSERT_EQ(line1.size() + line2.size(), 254u);
    const std::string bytes = line1 + "\r\n" + line2 + "\r\n";
    put(file("every.asm"), bytes);
    dialogs.script.answerNext(file("every.asm"));
    action("Open1")->trigger();
    ASSERT_EQ(state().FileName, file("every.asm"));
    EXPECT_TRUE(editor()->document()->toRawText().contains(QChar(0x00A0)));
    std::remove(file("every.asm").c_str());
    action("Save1")->trigger();
    EXPECT_EQ(read(file("every.asm")), bytes);
    EXPECT_TRUE(state().ProgSaved);
}

// A machine-code file whose automatic disassembly fails leaves no text of the previous program
// in the editor under the new file's name: the editor is empty and the error line says why.
TEST_F(ProgramWindowTest, AFailedDisassemblyOnOpenLeavesTheEditorEmpty) {
    type(kProgram);
    put(file("undefined.cod"), std::string("\x3E\x05\xCB\x76", 4));  // MVI A,05h; CBh; HLT
    dialogs.script.answerNext(file("undefined.cod"));
    messages().answerNext(MessageAnswer::No);  // the typed program is not kept
    action("Open1")->trigger();
    ASSERT_EQ(state().FileName, file("undefined.cod"));
    EXPECT_EQ(ramFrom(0x0800, 4), (std::vector<std::uint8_t>{0x3E, 0x05, 0xCB, 0x76}));
    EXPECT_EQ(editor()->toPlainText(), "");
    const std::string why = errorLine(ErrNoOpcode, 2).value_or("");  // the CBh at 0802h
    EXPECT_EQ(paneLines(), QStringList{QString::fromStdString(why)});
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_TRUE(state().ProgSaved);
}

TEST_F(ProgramWindowTest, MenuItemButtonAndShortcutEachAssembleAndDisassemble) {
    struct Route {
        const char* name;
        std::function<void()> assemble, disassemble;
    };
    const Route routes[] = {
        {"menu", [this] { action("Asm1")->trigger(); }, [this] { action("UnAsm1")->trigger(); }},
        {"tool button", [this] { button("SBttnAsm")->click(); },
         [this] { button("SBttnUnAsm")->click(); }},
        {"shortcut", [this] { press(Qt::Key_F9, Qt::AltModifier); },
         [this] { press(Qt::Key_F9, Qt::ControlModifier); }},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        messages().answerNext(MessageAnswer::No);  // the last route's program is not kept
        action("New1")->trigger();
        type(QStringLiteral("\tmvi a, 3e\n\tout 06\n"));
        r.assemble();
        EXPECT_EQ(ramFrom(0x0800, 4), (std::vector<std::uint8_t>{0x3E, 0x3E, 0xD3, 0x06}));
        r.disassemble();
        EXPECT_EQ(editor()->toPlainText(), QStringLiteral("\tmvi  a, 3E\n\tout  06\n"));
    }
}

TEST_F(ProgramWindowTest, SavedFilesReopenFromTheRecentMenu) {
    type(kProgram);
    action("Asm1")->trigger();

    // Save as text, then as machine code, both through the menu.
    dialogs.script.answerNext(file("prog.asm"));
    action("SaveAsTxt1")->trigger();
    EXPECT_EQ(read(file("prog.asm")), kProgramFile);
    EXPECT_TRUE(state().ProgSaved);
    EXPECT_EQ(panelText(2), QString::fromStdString(" " + file("prog.asm")));

    dialogs.script.answerNext(file("prog.cod"));
    action("SaveAsCod1")->trigger();
    EXPECT_EQ(read(file("prog.cod")), std::string(kProgramBytes.begin(), kProgramBytes.end()));

    const auto requests = dialogs.script.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].caption, "Сохранить как *.asm");
    EXPECT_EQ(requests[1].caption, "Сохранить как *.cod");
    EXPECT_EQ(requests[1].filters.front().pattern, "*.cod");
    EXPECT_EQ(dialogs.panelLowered, (std::vector<bool>{true, true}));
    EXPECT_EQ(window().statusPanel(1)->frameShadow(), QFrame::Raised);
    EXPECT_TRUE(messages().shown().empty());

    EXPECT_TRUE(enabled("Reopen1"));
    EXPECT_EQ(recentCaptions(), (QStringList{QString::fromStdString("&0 " + file("prog.cod")),
                                             QString::fromStdString("&1 " + file("prog.asm"))}));

    action("Close1")->trigger();
    expectProgramCommands(false);
    EXPECT_EQ(state().FileName, "");
    EXPECT_EQ(panelText(2), "");
    EXPECT_EQ(panelText(0), " Нажмите  F1");

    // The text file: read into the editor and assembled at once (New emptied RAM).
    action("New1")->trigger();
    expectProgramCommands(true);
    EXPECT_EQ(panelText(2), " No Name");
    EXPECT_TRUE(ramIsEmpty());
    clickRecent(1);
    expectProgramCommands(true);
    EXPECT_EQ(editor()->toPlainText(), kProgram);
    EXPECT_EQ(ramFrom(0x0800, 7), kProgramBytes);
    EXPECT_TRUE(state().ProgSaved);
    EXPECT_EQ(state().FileName, file("prog.asm"));
    EXPECT_EQ(panelText(2), QString::fromStdString(" " + file("prog.asm")));
    EXPECT_TRUE(editor()->hasFocus());
    EXPECT_EQ(recentCaptions(), (QStringList{QString::fromStdString("&0 " + file("prog.asm")),
                                             QString::fromStdString("&1 " + file("prog.cod"))}));

    // "&Сохранить" writes a named program back where it came from, without a dialog.
    type(QStringLiteral("\tnop\n"));
    EXPECT_FALSE(state().ProgSaved);
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(read(file("prog.asm")), "\tnop\r\n" + kProgramFile);
    EXPECT_TRUE(state().ProgSaved);
    EXPECT_EQ(panelText(2), QString::fromStdString(file("prog.asm")));
    EXPECT_EQ(dialogs.script.requests().size(), 2u);

    // The machine-code file: read into RAM and disassembled at once into the editor.
    action("New1")->trigger();
    EXPECT_EQ(editor()->toPlainText(), "");
    clickRecent(1);
    EXPECT_EQ(ramFrom(0x0800, 8),
              (std::vector<std::uint8_t>{0x3E, 0x05, 0x3D, 0xC2, 0x02, 0x08, 0x76, 0x00}));
    EXPECT_EQ(editor()->toPlainText(), kDisassembled);
    EXPECT_TRUE(state().ProgSaved);
    EXPECT_EQ(state().FileName, file("prog.cod"));
    EXPECT_EQ(window().findChild<QWidget*>("SGrd"), QApplication::focusWidget());
    EXPECT_EQ(recentCaptions().size(), 2);
    EXPECT_TRUE(messages().shown().empty());

    // Close also closes the front panel.
    action("Display1")->trigger();
    auto* frontPanel = window().findChild<QWidget*>("LForm2");
    ASSERT_NE(frontPanel, nullptr);
    EXPECT_TRUE(frontPanel->isVisible());
    action("Close1")->trigger();
    EXPECT_FALSE(frontPanel->isVisible());
    EXPECT_FALSE(enabled("Display1"));
}

TEST_F(ProgramWindowTest, FileShortcutsReachTheirCommands) {
    // Each command shows its first question or dialog, which the script cancels.
    struct Shortcut {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* dialog;    // the caption of the file dialog it runs, or none
        const char* question;  // the text of the box it asks, or none
    };
    const Shortcut shortcuts[] = {
        {Qt::Key_N, Qt::AltModifier, nullptr, " В программу внесены изменения.\r\nСохранить их ?"},
        {Qt::Key_O, Qt::AltModifier, "", nullptr},
        {Qt::Key_S, Qt::AltModifier, "", nullptr},
        {Qt::Key_F2, Qt::ControlModifier, "Сохранить как *.asm", nullptr},
        {Qt::Key_F2, Qt::AltModifier, "Сохранить как *.cod", nullptr},
        {Qt::Key_F3, Qt::AltModifier, nullptr, " В программу внесены изменения.\r\nСохранить их?"},
        {Qt::Key_X, Qt::AltModifier, nullptr, "Вы действительно хотите выйти из программы?"},
    };
    type(QStringLiteral("\tnop\n"));
    for (const Shortcut& s : shortcuts) {
        SCOPED_TRACE(QKeySequence(s.key | s.modifiers).toString().toStdString());
        const std::size_t dialogsBefore = dialogs.script.requests().size();
        messages().clear();
        press(s.key, s.modifiers);
        const auto requests = dialogs.script.requests();
        ASSERT_EQ(requests.size(), dialogsBefore + (s.dialog ? 1 : 0));
        if (s.dialog) {
            EXPECT_EQ(requests.back().caption, s.dialog);
        }
        const auto shown = messages().shown();
        ASSERT_EQ(shown.size(), s.question ? 1u : 0u);
        if (s.question) {
            EXPECT_EQ(shown.front().text, s.question);
        }
    }
    // Every question was cancelled: the typed program is still there, unsaved.
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("\tnop\n"));
    EXPECT_FALSE(state().ProgSaved);
}

TEST_F(ProgramWindowTest, SettingsSurviveARestart) {
    stop();
    // Settings that only the options dialog changes, as an earlier session left them.
    put(file("Trainset.ini"),
        "[Integer]\nInitAdd=2304\nTrck_Pos=5\n[Boolean]\nAuto_Asm=0\nNewStand=0\n");
    start();
    EXPECT_FALSE(enabled("Reopen1"));  // no recent files yet
    EXPECT_EQ(state().StandPorts, standPortsFor(false));
    type(QStringLiteral("\thlt\n"));
    action("Asm1")->trigger();
    EXPECT_EQ(ramAt(0x0900), 0x76);  // assembled from InitAdd 0900h
    dialogs.script.answerNext(file("halt.asm"));
    action("SaveAsTxt1")->trigger();

    // The view switches of the menu, each saved at once.
    action("Tools1")->trigger();
    action("Decoder1")->trigger();
    EXPECT_FALSE(window().findChild<QWidget*>("ToolBar")->isVisible());
    EXPECT_EQ(platform::IniFile::parse(read(file("Trainset.ini"))).value("Boolean", "Decoding"),
              "0");
    exitStand();

    const auto ini = platform::IniFile::parse(read(file("Trainset.ini")));
    EXPECT_EQ(ini.value("Boolean", "Tools_Bar_Visible"), "0");
    EXPECT_EQ(ini.value("Boolean", "Decoding"), "0");
    EXPECT_EQ(ini.value("Boolean", "Auto_Asm"), "0");
    EXPECT_EQ(ini.value("Integer", "InitAdd"), "2304");
    EXPECT_EQ(ini.value("Integer", "Trck_Pos"), "5");
    EXPECT_EQ(ini.value("Integer", "LenDynMenu"), "1");
    EXPECT_EQ(ini.value("Strings", "DynMenu0"), file("halt.asm"));

    start();
    EXPECT_FALSE(action("Tools1")->isChecked());
    EXPECT_FALSE(window().findChild<QWidget*>("ToolBar")->isVisible());
    EXPECT_FALSE(action("Decoder1")->isChecked());
    EXPECT_EQ(cell(kColMnemonic, 1), "");
    EXPECT_EQ(window().TrackBarPosition(), 5);
    EXPECT_EQ(state().InitAdd, 0x0900);
    EXPECT_EQ(state().StandPorts, standPortsFor(false));
    EXPECT_EQ(recentCaptions(), QStringList{QString::fromStdString("&0 " + file("halt.asm"))});

    // Automatic assembly stays off: the file is only read into the editor.
    clickRecent(0);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("\thlt\n"));
    EXPECT_EQ(ramAt(0x0900), 0x00);
}

// The unsaved-changes questions, answered by script. "Save" names the file the save dialog
// chooses (in the test's folder) when Yes saves; none cancels that dialog.
struct QuestionCase {
    const char* command;
    std::vector<MessageAnswer> answers;
    std::optional<std::string> save;
    std::vector<std::string> questions;  // the boxes shown, in order
    bool saved;                          // the changed program was written
    bool programKept;                    // the changed program is still the open one
    bool windowOpen;
};

// "Exit_YesCancel", "New_YesSaveCancelled": the command, the answers, a cancelled save dialog.
std::string caseName(const QuestionCase& c) {
    std::string name = std::string(c.command) + "_";
    for (MessageAnswer a : c.answers)
        name += a == MessageAnswer::Yes ? "Yes" : a == MessageAnswer::No ? "No" : "Cancel";
    if (!c.save && c.answers.back() == MessageAnswer::Yes) name += "SaveCancelled";
    return name;
}
void PrintTo(const QuestionCase& c, std::ostream* out) { *out << caseName(c); }

const std::string kAskNewOpen = " В программу внесены изменения.\r\nСохранить их ?";
const std::string kAskClose = " В программу внесены изменения.\r\nСохранить их?";
const std::string kAskExit = "Вы действительно хотите выйти из программы?";

class QuestionFlows : public ProgramWindowTest,
                      public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionFlows, AnswersDecideWhatHappensToTheChangedProgram) {
    const QuestionCase& c = GetParam();
    put(file("other.asm"), "\tnop\r\n");
    type(QStringLiteral("\thlt\n"));
    for (MessageAnswer a : c.answers) messages().answerNext(a);
    const std::string command = c.command;
    if (command == "Open") dialogs.script.answerNext(file("other.asm"));
    dialogs.script.answerNext(c.save ? std::optional(file(*c.save)) : std::nullopt);

    if (command == "New") button("SBttnNew")->click();
    if (command == "Open") press(Qt::Key_O, Qt::AltModifier);
    if (command == "Close") press(Qt::Key_F3, Qt::AltModifier);
    if (command == "Exit") button("SBttnExit")->click();

    std::vector<std::string> shown;
    for (const platform::Message& m : messages().shown()) {
        shown.push_back(m.text);
        const bool exit = m.text == kAskExit;
        EXPECT_EQ(m.buttons,
                  exit ? platform::MessageButtons::YesNo : platform::MessageButtons::YesNoCancel);
        EXPECT_EQ(m.icon, exit ? platform::MessageIcon::Question : platform::MessageIcon::Warning);
    }
    EXPECT_EQ(shown, c.questions);
    EXPECT_EQ(std::filesystem::exists(file("saved.asm")), c.saved);
    if (c.saved) {
        EXPECT_EQ(read(file("saved.asm")), "\thlt\r\n");
    }
    EXPECT_EQ(window().isVisible(), c.windowOpen);
    if (!c.windowOpen) return;
    EXPECT_EQ(editor()->toPlainText() == QStringLiteral("\thlt\n") &&
                  window().findChild<QWidget*>("ScrllBox1")->isVisible(),
              c.programKept);
    if (c.programKept) {
        EXPECT_EQ(state().ProgSaved, c.saved);
    } else if (command == "New") {
        EXPECT_EQ(state().FileName, "No Name");
        EXPECT_EQ(editor()->toPlainText(), "");
    } else if (command == "Open") {
        EXPECT_EQ(state().FileName, file("other.asm"));
        EXPECT_EQ(editor()->toPlainText(), QStringLiteral("\tnop\n"));
    } else if (command == "Close") {
        EXPECT_EQ(state().FileName, "");
        expectProgramCommands(false);
    }
}

const MessageAnswer Yes = MessageAnswer::Yes, No = MessageAnswer::No,
                    Cancel = MessageAnswer::Cancel;

INSTANTIATE_TEST_SUITE_P(
    ProgramWindow, QuestionFlows,
    ::testing::Values(
        QuestionCase{"New", {Yes}, "saved.asm", {kAskNewOpen}, true, false, true},
        QuestionCase{"New", {Yes}, std::nullopt, {kAskNewOpen}, false, true, true},
        QuestionCase{"New", {No}, std::nullopt, {kAskNewOpen}, false, false, true},
        QuestionCase{"New", {Cancel}, std::nullopt, {kAskNewOpen}, false, true, true},
        QuestionCase{"Open", {Yes}, "saved.asm", {kAskNewOpen}, true, false, true},
        QuestionCase{"Open", {Yes}, std::nullopt, {kAskNewOpen}, false, true, true},
        QuestionCase{"Open", {No}, std::nullopt, {kAskNewOpen}, false, false, true},
        QuestionCase{"Open", {Cancel}, std::nullopt, {kAskNewOpen}, false, true, true},
        QuestionCase{"Close", {Yes}, "saved.asm", {kAskClose}, true, false, true},
        QuestionCase{"Close", {Yes}, std::nullopt, {kAskClose}, false, true, true},
        QuestionCase{"Close", {No}, std::nullopt, {kAskClose}, false, false, true},
        QuestionCase{"Close", {Cancel}, std::nullopt, {kAskClose}, false, true, true},
        QuestionCase{"Exit", {No}, std::nullopt, {kAskExit}, false, true, true},
        QuestionCase{"Exit", {Yes, Cancel}, std::nullopt, {kAskExit, kAskClose}, false, true, true},
        QuestionCase{"Exit", {Yes, No}, std::nullopt, {kAskExit, kAskClose}, false, false, false},
        QuestionCase{"Exit", {Yes, Yes}, "saved.asm", {kAskExit, kAskClose}, true, false, false}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return caseName(info.param); });

}  // namespace
}  // namespace standsim::testing
