// The program commands' question flows, answered by script: New, Open (also from the recent
// list), Close and the exit check; opening ".asm" and ".cod" files with the options; read
// failures; the recent-file menu; the settings file.

#include "program_commands_fixture.h"

#include "odd_files.h"
#include "program_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace standsim::testing {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

// Name of a program that was not saved yet. A closed program has an empty FileName instead, so the
// two states can be told apart.
const std::string kNoName = "No Name";
// New and Open put a space before the question mark, Close and the exit check do not. The tests
// compare whole texts, so the two constants must stay apart.
const std::string kAskNewOpen = " В программу внесены изменения.\r\nСохранить их ?";
const std::string kAskClose = " В программу внесены изменения.\r\nСохранить их?";
// Middle line of a three-line box: the path goes in front, then a line break and the system's
// reason behind, as in path + kCannotOpen + "\r\n" + strerror(error).
const std::string kCannotOpen = std::string("\r\n") + " Не могу открыть файл";
const std::string kTooBig = "Файл слишком большой !";
const std::string kAskExit = "Вы действительно хотите выйти из программы?";
const std::string kPressF1 = " Нажмите  F1";
const std::string kOpenFilter =
    "Файл с HEX-кодом программы (*.cod)|*.cod|Файл с мнемокодом программы (*.asm)|*.asm|Все файлы "
    "(*.*)|*.*";

// Filters as the dialogs of the stand write them: "text|pattern|text|pattern".
std::string joined(const std::vector<platform::FileFilter>& filters) {
    // The bar goes in front of an entry once the list has text, so two filters give "a|b|c|d" with
    // no bar at either end, and no filters give an empty string.
    std::string list;
    for (const platform::FileFilter& f : filters)
        list += (list.empty() ? "" : "|") + f.text + "|" + f.pattern;
    return list;
}

// startUp() is not used here because it calls NewProg itself and then drops the records that this
// test checks.
TEST_F(ProgramCommandsTest, NewProgGivesAnEmptySavedProgram) {
    state.Ram.write(3, 0x76);
    window.setEditorText("old\n");
    // The fixture's constructor leaves the grid at kGridDesignRows, so the program size is set by
    // hand before a breakpoint goes into row 5.
    grid.setRowCount(kGridProgramRows);
    grid.setCells(kColBreakpoint, 5, "STOP");
    commands.NewProg();
    EXPECT_EQ(state.FileName, kNoName);
    EXPECT_EQ(window.statusText(2), " " + kNoName);
    EXPECT_TRUE(state.ProgSaved);
    EXPECT_EQ(state.Ram, StandRam{});
    EXPECT_EQ(window.EditorText(), "");
    EXPECT_EQ(grid.RowCount(), kGridProgramRows);
    EXPECT_EQ(grid.Cells(kColAddress, 1), "  0800");
    // Row n shows address 0800h + n - 1, so row 945 shows 0800h + 3B0h = 0BB0h, the last of the
    // 945 bytes of RAM.
    EXPECT_EQ(grid.Cells(kColAddress, 945), "  0BB0");
    EXPECT_EQ(grid.Cells(kColMnemonic, 2), "NOP");
    EXPECT_EQ(grid.Cells(kColBreakpoint, 5), "STOP") << "breakpoints are kept";
    EXPECT_TRUE(window.enabled("Save1") && window.enabled("SBttnAsm") &&
                window.enabled("Decoder1"));
    EXPECT_TRUE(window.enabled("MesBox1") && window.enabled("Display1"));
    EXPECT_FALSE(window.checked("MesBox1", true));
    EXPECT_TRUE(window.programAreaOpen());
    EXPECT_EQ(host.linesStartingWith("SetPC"), Lines{"SetPC scroll"});
    EXPECT_EQ(window.linesStartingWith("Current"), Lines{"Current 3,1"});
}

TEST_F(ProgramCommandsTest, NewAsksAboutUnsavedChangesAndGoesOnOnlyWhenSaved) {
    startUp();
    edit("nop\n");
    // Cancel: nothing happens.
    commands.New1Click();
    // No answer was queued, so the scripted box counts as closed, and the command takes that as
    // Cancel. The ASSERT guards the index on the next line.
    ASSERT_EQ(messages.shown().size(), 1u);
    const platform::Message question = messages.shown()[0];
    EXPECT_EQ(question.text, kAskNewOpen);
    EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(question.icon, platform::MessageIcon::Warning);
    EXPECT_EQ(window.EditorText(), "nop\n");
    // Yes, then the save dialog cancelled: still nothing, and New asks again next time.
    forget();
    answer(MessageAnswer::Yes);
    commands.New1Click();
    // The program still has no name, so Yes leads to a file dialog. With no choice queued the
    // dialog is cancelled, the save fails, and New must give up with it.
    EXPECT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(window.EditorText(), "nop\n");
    EXPECT_EQ(state.FileName, kNoName);
    EXPECT_FALSE(state.ProgSaved);
    // No: the new program, and a processor reset.
    forget();
    // Moved off the start address, so that finding 0800h afterwards proves that New reset the
    // processor.
    state.RegPC = 0x0900;
    answer(MessageAnswer::No);
    commands.New1Click();
    EXPECT_EQ(texts(), Lines{kAskNewOpen});
    EXPECT_EQ(window.EditorText(), "");
    EXPECT_TRUE(state.ProgSaved);
    EXPECT_EQ(state.RegPC, 0x0800);
    // A saved program is not asked about.
    forget();
    commands.New1Click();
    EXPECT_TRUE(texts().empty());
}

TEST_F(ProgramCommandsTest, YesSavesBeforeTheNewProgram) {
    startUp();
    edit("mvi a, 05\n");
    answer(MessageAnswer::Yes);
    // The dialog's choice has to be queued before the command runs, since New1Click asks, saves
    // and clears within one call.
    dialogs.answerNext(file("first.asm"));
    commands.New1Click();
    // The editor ends its lines with \n while the file gets \r\n, so the comparison has to be made
    // on bytes.
    EXPECT_EQ(read(file("first.asm")), "mvi a, 05\r\n");
    // The save gives the program the chosen name first and New then replaces it. "first.asm" here
    // would mean the new program could overwrite the saved one.
    EXPECT_EQ(state.FileName, kNoName);
    EXPECT_EQ(window.EditorText(), "");
}

TEST_F(ProgramCommandsTest, OpeningATextFileLoadsTheEditorAndAssemblesIt) {
    startUp();
    // The escapes are Windows-1251, one byte for a letter. Opening has to turn them into the UTF-8
    // text expected below and drop the \r of each line.
    put(file("prog.asm"), "\tmvi  a, 3E ; \xE7\xE0\xE3\xF0\xF3\xE7\xEA\xE0\r\n\thlt\r\n");
    state.RegPC = 0x0805;
    dialogs.answerNext(file("prog.asm"));
    commands.Open1Click();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(joined(dialogs.requests()[0].filters), kOpenFilter);
    EXPECT_EQ(window.EditorText(), "\tmvi  a, 3E ; загрузка\n\thlt\n");
    EXPECT_EQ(state.FileName, file("prog.asm"));
    EXPECT_EQ(window.statusText(2), " " + file("prog.asm"));
    EXPECT_TRUE(state.ProgSaved);
    // The operand happens to equal the opcode: "mvi a, 3E" assembles to 3E 3E in cells 0 and 1, so
    // hlt (76h) lands in cell 2. Cell 0 stands for address 0800h.
    EXPECT_EQ(state.Ram.read(0), 0x3E);
    EXPECT_EQ(state.Ram.read(2), 0x76);
    EXPECT_EQ(state.RegPC, 0x0800) << "a processor reset";
    EXPECT_EQ(window.recentCaptions(), Lines{"&0 " + file("prog.asm")});
    EXPECT_FALSE(window.filePanelLowered());
    // The prefix "Gauge s" matches "Gauge shown" but not "Gauge hidden", so this counts how often
    // the gauge came up: once for the single assembly.
    EXPECT_EQ(window.linesStartingWith("Gauge s"), (Lines{"Gauge shown"}));
    // The focus has to move last, after the gauge and the views are done. A text file ends in the
    // editor, a .cod file in the grid.
    EXPECT_EQ(window.lines().back(), "FocusEditor");
    EXPECT_TRUE(texts().empty());
}

TEST_F(ProgramCommandsTest, OpeningATextFileClearsRamOnlyWithAutomaticDisassemblyOn) {
    startUp();
    put(file("p.asm"), "nop\r\n");
    // Automatic assembly is off in both cases, so nothing but the clearing of RAM can change the
    // byte planted in cell 10.
    const struct {
        bool autoAsm, autoDisAsm;
        std::uint8_t kept;
    } cases[] = {{false, false, 0x77}, {false, true, 0x00}};
    for (const auto& c : cases) {
        window.setControls({1, c.autoAsm, c.autoDisAsm, false, true, false, true});
        state.Ram.write(10, 0x77);
        commands.OpenFile(file("p.asm"));
        EXPECT_EQ(state.Ram.read(10), c.kept) << c.autoDisAsm;
        EXPECT_EQ(window.EditorText(), "nop\n");
    }
}

TEST_F(ProgramCommandsTest, OpeningACodFileFillsRamAndDisassemblesIt) {
    startUp();
    // The upper-case extension must be recognised as .cod too. The bytes are MVI A,05h; DCR A; JNZ
    // 0802h; HLT, with the low byte of the jump address first.
    put(file("PROG.COD"), std::string("\x3E\x05\x3D\xC2\x02\x08\x76", 7));
    state.Ram.write(100, 0x55);
    commands.OpenFile(file("PROG.COD"));
    EXPECT_EQ(state.Ram.read(0), 0x3E);
    EXPECT_EQ(state.Ram.read(6), 0x76);
    EXPECT_EQ(state.Ram.read(100), 0x00) << "RAM is cleared first";
    // The jump goes to 0802h, which is cell 2, the DCR A. The disassembler therefore puts its
    // label in front of that line and writes the label in place of the address.
    EXPECT_EQ(window.EditorText(), "\tmvi  a, 05\nLabel1:\n\tdcr  a\n\tjnz Label1\n\thlt\n");
    EXPECT_TRUE(state.ProgSaved);
    EXPECT_EQ(window.lines().back(), "FocusGrid");
    // The count follows from the size of RAM, not from the seven bytes in the file: two passes
    // over 945 cells, one for the clearing and one for the load.
    EXPECT_EQ(host.linesStartingWith("ShowMemCell").size(), 2u * 945u);

    // Without automatic disassembly the editor keeps its text beside the new code.
    window.setControls({1, true, false, false, true, false, true});
    put(file("two.cod"), "\x76");
    window.setEditorText("my text\n");
    commands.OpenFile(file("two.cod"));
    EXPECT_EQ(window.EditorText(), "my text\n");
    EXPECT_EQ(state.Ram.read(0), 0x76);
    // Cell 6 held 76h from the first file. It is zero now although automatic disassembly is off,
    // so a .cod file clears RAM whatever that option says, unlike a text file.
    EXPECT_EQ(state.Ram.read(6), 0x00);
}

// However long the file, no more of it is read than tells it is too long.
TEST_F(ProgramCommandsTest, ACodFileOver945BytesIsCutAfterAWarning) {
    startUp();
    window.setControls({1, true, false, false, true, false, true});
    // 946 is the smallest size that is too long. The second, 1 GiB, shows that the amount read
    // does not grow with the file.
    for (const std::uintmax_t size : {std::uintmax_t{946}, std::uintmax_t{1} << 30}) {
        SCOPED_TRACE(size);
        std::string bytes(946, '\x01');
        // Cell 944 is the last of the 945 that fit. Its own value shows that the cut falls right
        // behind it and not one byte earlier.
        bytes[944] = '\x02';
        put(file("big.cod"), bytes);
        std::filesystem::resize_file(file("big.cod"), size);  // sparse: no disk space used
        messages.clear();
        files.bytesRead = 0;
        commands.OpenFile(file("big.cod"));
        EXPECT_EQ(texts(), Lines{kTooBig});
        EXPECT_EQ(messages.shown()[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(state.Ram.read(944), 0x02);
        EXPECT_EQ(state.FileName, file("big.cod")) << "the open goes on";
        // The 945 bytes that fit plus one more, whose presence alone proves the file too long.
        EXPECT_LE(files.bytesRead, 946u);
    }
}

TEST_F(ProgramCommandsTest, AFileThatCannotBeReadChangesNothing) {
    startUp();
    edit("keep me\n");
    state.Ram.write(7, 0x42);
    // edit() marks the program as changed. Marking it saved again keeps OpenFile from asking about
    // the changes, so the boxes counted below are the read failures alone.
    state.ProgSaved = true;
    // A list with one entry, so that a failed open which adds its file or empties the list is
    // noticed.
    commands.DynamicMenu(file("old.asm"), true);
    forget();
    const ModelState before = state;
    put(file("exists.asm"), "nop\r\n");
    ASSERT_TRUE(platform::testing::makePipe(file("pipe.asm")));
    ASSERT_TRUE(platform::testing::makeSocket(file("socket.asm")));
    // The box says why, as the system words it, on a line of its own.
    const struct {
        // For the pipe and the socket the reason is ENOTSUP, although open() itself reports ENXIO
        // for a socket on Linux: the kind of file is judged by the program, not left to the system
        // call.
        std::string path;
        int error;
        int readError;  // injected once the file is open
    } cases[] = {{file("missing.asm"), ENOENT, 0}, {m_folder, EISDIR, 0},
                 {file("exists.asm"), EIO, EIO},   {file("pipe.asm"), ENOTSUP, 0},
                 {file("socket.asm"), ENOTSUP, 0}, {file("exists.asm"), EACCES, EACCES}};
    for (const auto& c : cases) {
        const std::string& path = c.path;
        SCOPED_TRACE(path);
        // Set in each round, so that a zero also clears the error injected by the case before.
        files.readError = c.readError;
        messages.clear();
        // A plain open of a pipe for reading blocks until a writer appears. The guard must
        // therefore exist before OpenFile is called, and rescued() tells afterwards whether the
        // call had got stuck.
        const platform::testing::PipeRescue rescue(file("pipe.asm"));
        commands.OpenFile(path);
        EXPECT_FALSE(rescue.rescued()) << "waited for the pipe's other end";
        EXPECT_EQ(texts(), Lines{path + kCannotOpen + "\r\n" + std::strerror(c.error)});
        EXPECT_EQ(messages.shown()[0].icon, platform::MessageIcon::Warning);
        // Compares the whole model, so RAM, registers, file name and saved flag are covered at
        // once.
        EXPECT_EQ(state, before);
        EXPECT_EQ(window.EditorText(), "keep me\n");
        EXPECT_EQ(window.recentCaptions(), Lines{"&0 " + file("old.asm")});
        EXPECT_FALSE(window.filePanelLowered());
    }
}

// A text program is a few kilobytes of short lines. A larger file (a disk image, a log, a sparse
// file of any size, whose NULs are one long line) is refused at once with the file's name, read
// no further than one byte past 1 MiB, and nothing of the program changes; 1 MiB of lines opens.
TEST_F(ProgramCommandsTest, ATextFileLongerThanAProgramCanBeIsRefusedAtOnce) {
    startUp();
    // Automatic assembly is off, so the 1 MiB program that opens at the end is loaded as text
    // without being assembled.
    window.setControls({1, false, false, false, true, false, true});
    edit("keep me\n");
    state.ProgSaved = true;
    commands.DynamicMenu(file("old.asm"), true);
    forget();
    const ModelState before = state;
    const std::string path = file("huge.asm");
    // The first size is within the limit and is refused all the same: behind "nop\r\n" come NULs
    // with no line break, which make one overlong line. The casts matter, as 5 << 30 does not fit
    // in an int.
    for (const std::uintmax_t size : {std::uintmax_t{kAsmFileMax}, std::uintmax_t{kAsmFileMax + 1},
                                      std::uintmax_t{1} << 30, std::uintmax_t{5} << 30}) {
        SCOPED_TRACE(size);
        // Writing the file anew truncates it to five bytes, so resize_file then extends it with
        // zeros alone.
        put(path, "nop\r\n");
        std::filesystem::resize_file(path, size);  // sparse: no disk space used
        messages.clear();
        files.bytesRead = 0;
        commands.OpenFile(path);
        ASSERT_EQ(texts(), Lines{path + kCannotOpen + "\r\n" + std::strerror(EFBIG)});
        EXPECT_EQ(messages.shown()[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(state, before);
        EXPECT_EQ(window.EditorText(), "keep me\n");
        EXPECT_EQ(window.recentCaptions(), Lines{"&0 " + file("old.asm")});
        EXPECT_LE(files.bytesRead, kAsmFileMax + 1);
    }
    std::string longest;
    while (longest.size() + 5 <= kAsmFileMax) longest += "nop\r\n";
    // Lines of five bytes reach 1048575 (209715 lines) and a further one would pass the limit of
    // 1048576. One space fills the gap, so the file has exactly the largest size that opens.
    longest.resize(kAsmFileMax, ' ');
    put(path, longest);
    messages.clear();
    commands.OpenFile(path);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(state.FileName, path);
    EXPECT_EQ(window.EditorText().substr(0, 8), "nop\nnop\n");
}

TEST_F(ProgramCommandsTest, OpenGoesOnAfterYesOnlyWhenTheProgramWasSaved) {
    startUp();
    put(file("other.asm"), "hlt\r\n");
    edit("unsaved\n");
    answer(MessageAnswer::Yes);  // save, but cancel the save dialog
    commands.OpenFile(file("other.asm"));
    EXPECT_EQ(texts(), Lines{kAskNewOpen});
    EXPECT_EQ(window.EditorText(), "unsaved\n");
    EXPECT_EQ(state.FileName, kNoName);

    forget();
    answer(MessageAnswer::No);
    // The edit from above is still unsaved, since the cancelled save left the flag alone, so the
    // question comes again. No lets the other file replace the text.
    commands.OpenFile(file("other.asm"));
    EXPECT_EQ(window.EditorText(), "hlt\n");
}

TEST_F(ProgramCommandsTest, TheRecentListOpensItsFilesAndMovesThemToTheTop) {
    startUp();
    // The ampersand in the second name matters: in a menu caption a single one marks the shortcut
    // key, so the caption must double it while the stored path keeps one.
    for (const char* name : {"a.asm", "b&c.asm", "d.asm"}) {
        put(file(name), "nop\r\n");
        commands.OpenFile(file(name));
    }
    EXPECT_EQ(window.recentCaptions(),
              (Lines{"&0 " + file("d.asm"), "&1 " + file("b&&c.asm"), "&2 " + file("a.asm")}));
    // The file is changed on disk after its first opening, so "hlt" in the editor proves that the
    // menu item reads it again.
    put(file("a.asm"), "hlt\r\n");
    // Index 2 is a.asm, the oldest entry. It moves to the top and the other two slide down by one;
    // it must not be listed twice.
    commands.DynMenuItemClick(2);
    EXPECT_EQ(window.EditorText(), "hlt\n");
    EXPECT_EQ(window.recentCaptions(),
              (Lines{"&0 " + file("a.asm"), "&1 " + file("d.asm"), "&2 " + file("b&&c.asm")}));
    commands.DynMenuItemClick(3);  // no such item: nothing
    EXPECT_EQ(state.FileName, file("a.asm"));
}

TEST_F(ProgramCommandsTest, CloseAsksWithItsOwnQuestionAndCancelKeepsTheProgram) {
    startUp();
    edit("nop\n");
    commands.Close12Click();  // closed without an answer: Cancel
    EXPECT_EQ(texts(), Lines{kAskClose});
    EXPECT_EQ(state.FileName, kNoName);
    EXPECT_FALSE(commands.ProgClosed());

    forget();
    answer(MessageAnswer::No);
    state.Ram.write(1, 0x76);
    commands.Close12Click();
    EXPECT_TRUE(commands.ProgClosed());
    // Empty, not "No Name": with the latter a closed program would look like a new one.
    EXPECT_EQ(state.FileName, "");
    EXPECT_FALSE(window.programAreaOpen());
    EXPECT_EQ(window.statusText(2), "");
    EXPECT_EQ(window.statusText(0), kPressF1);
    EXPECT_FALSE(window.enabled("Save1", true) || window.enabled("SBttnRun", true) ||
                 window.enabled("MesBox1", true) || window.enabled("Decoder1", true) ||
                 window.enabled("Display1", true));
    EXPECT_EQ(window.linesStartingWith("CloseFrontPanel").size(), 1u);
    EXPECT_EQ(state.Ram.read(1), 0x76) << "Close leaves RAM";

    // Without a program there is nothing to save or assemble.
    EXPECT_FALSE(commands.Save1Click());
    EXPECT_FALSE(commands.SaveAsCod1Click());
    commands.Asm1Click();
    EXPECT_TRUE(dialogs.requests().empty());
    // An assembly starts by showing the gauge, so no gauge line means that Asm1Click returned
    // before doing any work.
    EXPECT_EQ(window.linesStartingWith("Gauge").size(), 0u);
}

TEST_F(ProgramCommandsTest, ExitAsksFirstThenClosesTheProgram) {
    const struct {
        const char* name;
        bool saved;
        // Given in the order of the questions: first the exit box, then the close box, which
        // appears only for a changed program after Yes to the exit.
        std::vector<MessageAnswer> answers;
        Lines asked;
        bool closes;
    } cases[] = {
        {"No to exit", true, {MessageAnswer::No}, {kAskExit}, false},
        {"saved program", true, {MessageAnswer::Yes}, {kAskExit}, true},
        {"Cancel on the close question",
         false,
         {MessageAnswer::Yes, MessageAnswer::Cancel},
         {kAskExit, kAskClose},
         false},
        {"No on the close question",
         false,
         {MessageAnswer::Yes, MessageAnswer::No},
         {kAskExit, kAskClose},
         true},
        {"the save fails",
         false,
         {MessageAnswer::Yes, MessageAnswer::Yes},
         {kAskExit, kAskClose},
         false},  // Yes to save, the save dialog cancelled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with the program closed. startUp() opens a new one and clears the boxes,
        // so the cases do not depend on their order.
        startUp();
        if (!c.saved) edit("nop\n");
        for (MessageAnswer a : c.answers) answer(a);
        EXPECT_EQ(commands.FormCloseQuery(), c.closes);
        EXPECT_EQ(texts(), c.asked);
        EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(messages.shown()[0].icon, platform::MessageIcon::Question);
    }
}

// During a run the changed program is offered for saving, while the run goes on: it is stopped
// only when the window closes.
TEST_F(ProgramCommandsTest, ClosingDuringARunAsksToSaveThenStopsItAndWritesTheSettings) {
    startUp();
    edit("nop\n");
    state.Running = true;
    answer(MessageAnswer::Yes);
    answer(MessageAnswer::Cancel);
    EXPECT_FALSE(commands.FormCloseQuery()) << "Cancel keeps the window";
    EXPECT_EQ(texts(), (Lines{kAskExit, kAskClose}));
    answer(MessageAnswer::Yes);
    answer(MessageAnswer::No);
    EXPECT_TRUE(commands.FormCloseQuery());
    // The boxes were not cleared between the two attempts, so both pairs of questions are listed.
    EXPECT_EQ(texts(), (Lines{kAskExit, kAskClose, kAskExit, kAskClose}));
    EXPECT_EQ(state.FileName, "No Name") << "no Close during a run";
    EXPECT_TRUE(host.linesStartingWith("StopRun").empty()) << "the run goes on until the close";
    // FormCloseQuery only decides whether the window may close. Stopping the run and writing the
    // settings belong to FormClose, so a Cancel leaves both undone.
    commands.FormClose();
    EXPECT_EQ(window.linesStartingWith("CloseAllToolWindows").size(), 1u);
    EXPECT_EQ(host.linesStartingWith("StopRun"), Lines{"StopRun"});
    // The fixture makes just m_folder, so the config folder has to be created on the way to this
    // file.
    EXPECT_TRUE(exists(file("config/Trainset.ini")));
}

TEST_F(ProgramCommandsTest, CommandsAreRefusedDuringARun) {
    startUp();
    // The changed program makes the refusals visible: a command that got past the check would ask
    // about saving, and the box would show in texts().
    edit("nop\n");
    put(file("p.asm"), "hlt\r\n");
    // Kind 0 sets Running alone and kind 1 StepMode alone, so either flag has to be enough for a
    // refusal.
    for (auto kind : {0, 1}) {
        state.Running = kind == 0;
        state.StepMode = kind == 1;
        commands.New1Click();
        commands.OpenFile(file("p.asm"));
        commands.Open1Click();
        EXPECT_FALSE(commands.Save1Click());
        EXPECT_FALSE(commands.SaveAsTxt1Click());
        commands.Close12Click();
        commands.Asm1Click();
        commands.UnAsm1Click();
        EXPECT_TRUE(texts().empty());
        EXPECT_TRUE(dialogs.requests().empty());
        EXPECT_EQ(window.EditorText(), "nop\n");
        EXPECT_EQ(state.FileName, kNoName);
    }
}

TEST_F(ProgramCommandsTest, AssemblyAndDisassemblyShowTheGaugeWhileTheyWork) {
    startUp();
    edit("mvi a, 05\n");
    commands.Asm1Click();
    EXPECT_EQ(window.lines().front(), "Gauge shown");
    EXPECT_EQ(window.lines().back(), "Gauge hidden");
    EXPECT_EQ(state.Ram.read(1), 0x05);
    forget();
    commands.UnAsm1Click();
    EXPECT_EQ(window.lines().front(), "Gauge shown");
    EXPECT_EQ(window.lines().back(), "Gauge hidden");
    // The text comes back in the disassembler's layout, with a tab and two spaces. The 943 zero
    // cells behind the instruction are not listed as nop lines.
    EXPECT_EQ(window.EditorText(), "\tmvi  a, 05\n");
    EXPECT_FALSE(state.ProgSaved) << "neither changes the saved flag";
}

TEST_F(ProgramCommandsTest, SettingsSurviveARestartWithEveryKey) {
    startUp();
    state.InitAdd = 0x0A00;
    state.NewStand = false;
    state.AdrRST = {0x0BB0, 0x0BB0, 0x0800, 0x0900, 0x0A00, 0x0B00, 0x0BAF, 0x0BB0};
    const ControlSettings controls{4, false, true, true, false, true, false};
    window.setControls(controls);
    // None of these files exists: the recent list takes a path without looking at the disk. The
    // last one added comes first, hence c, b, a below.
    for (const char* name : {"a.asm", "b.cod", "c.asm"}) commands.DynamicMenu(file(name), true);
    ASSERT_TRUE(commands.SaveRegFile());

    ModelState fresh;
    RecordingHost freshHost{fresh};
    ProgramWindowRecorder freshWindow;
    // State, host and window are new and just the settings path is shared, so the values checked
    // below can come from nowhere but the file.
    ProgramCommands restarted{fresh,       freshHost,
                              freshWindow, grid,
                              table,       {messages, dialogs, files, file("config/Trainset.ini")}};
    restarted.LoadRegFile();
    EXPECT_EQ(fresh.InitAdd, 0x0A00);
    EXPECT_FALSE(fresh.NewStand);
    // StandPorts was not changed before saving. The old ports here show that loading derives them
    // from the stand type, and the two must agree for the keyboard port to work.
    EXPECT_EQ(fresh.StandPorts, kOldStandPorts);
    EXPECT_EQ(fresh.AdrRST, state.AdrRST);
    EXPECT_EQ(freshWindow.controlSettings(), controls);
    EXPECT_EQ(restarted.LenDynMenu(), 3);
    EXPECT_EQ(freshWindow.recentCaptions(),
              (Lines{"&0 " + file("c.asm"), "&1 " + file("b.cod"), "&2 " + file("a.asm")}));
    EXPECT_EQ(freshHost.linesStartingWith("ProcessMessages").size(), 1u);
}

TEST_F(ProgramCommandsTest, NoSettingsFileGivesTheDefaultsAndADisabledRecentMenu) {
    // Differs from the default, so a load that simply left the state alone when there is no file
    // would fail the test.
    state.InitAdd = 0x0900;
    commands.LoadRegFile();
    EXPECT_EQ(state.InitAdd, 0x0800);
    EXPECT_TRUE(state.NewStand);
    EXPECT_EQ(window.controlSettings(), ControlSettings{});
    EXPECT_EQ(window.linesStartingWith("Recent"), Lines{"Recent 0"});
    EXPECT_EQ(commands.LenDynMenu(), 0);
}

TEST_F(ProgramCommandsTest, SaveRegFileKeepsOtherEntriesAndEmptiesUnlistedPaths) {
    std::filesystem::create_directories(file("config"));
    // The length says one entry while a second path is still stored. Loading takes that path into
    // DynMenuFiles as it stands; saving empties it, because it lies beyond the length.
    put(file("config/Trainset.ini"),
        "[Integer]\nLenDynMenu=1\n[Strings]\nDynMenu0=/x\nDynMenu1=/stale\n[Other]\nKey=v\n");
    commands.LoadRegFile();
    EXPECT_EQ(state.DynMenuFiles[1], "/stale");
    ASSERT_TRUE(commands.SaveRegFile());
    EXPECT_EQ(state.DynMenuFiles[1], "");
    const std::string text = read(file("config/Trainset.ini"));
    EXPECT_NE(text.find("DynMenu0=/x\n"), std::string::npos);
    EXPECT_NE(text.find("DynMenu1=\n"), std::string::npos);
    // The program does not know this section, so saving has to carry over what the file already
    // holds and not write a new one from its own values.
    EXPECT_NE(text.find("[Other]\nKey=v\n"), std::string::npos);
    files.diskSpace = 0;
    EXPECT_FALSE(commands.SaveRegFile());
}

// Settings that cannot be written are not lost in silence: a warning box with the file's path
// and the system's reason says so, once until a write succeeds again, and an old file stays as
// it was.
TEST_F(ProgramCommandsTest, SettingsThatCannotBeWrittenAreToldOnceAndTheOldFileStays) {
    const std::string old = "[Other]\nKey=v\n";
    // Declared before the cases, whose lambdas refer to it, and kept until the test ends.
    platform::testing::SmallDisk disk(64 * 1024);
    struct Case {
        const char* name;
        std::string path;
        std::function<bool()> fault;  // false: cannot be made here
        std::function<void()> repair;
        int error;
    };
    const std::vector<Case> cases = {
        {"a folder in its place", file("a/Trainset.ini"),
         [&] {
             // The old settings file occupies the name, and create_directory would fail on it, so
             // it has to go first.
             std::filesystem::remove(file("a/Trainset.ini"));
             return std::filesystem::create_directory(file("a/Trainset.ini"));
         },
         [&] { std::filesystem::remove(file("a/Trainset.ini")); }, EISDIR},
        {"a pipe in its place", file("p/Trainset.ini"),
         [&] {
             std::filesystem::remove(file("p/Trainset.ini"));
             return platform::testing::makePipe(file("p/Trainset.ini"));
         },
         [&] { std::filesystem::remove(file("p/Trainset.ini")); }, ENOTSUP},
        {"a full disk", file("b/Trainset.ini"), [&] { return files.diskSpace = 0, true; },
         [&] { files.diskSpace.reset(); }, ENOSPC},
        {"a file that cannot be read", file("c/Trainset.ini"),
         [&] { return files.readError = EACCES, true; }, [&] { files.readError = 0; }, EACCES},
        // Root writes into any folder: for root the read-only place is a read-only disk. A
        // user's writable file in a read-only folder is written in place: only a read-only
        // file there cannot be written at all.
        geteuid() == 0 ? Case{"a read-only disk", disk.file("Trainset.ini"),
                              [&] { return disk.mounted() && disk.makeReadOnly(); }, nullptr, EROFS}
                       : Case{"a read-only file in a read-only folder", file("d/Trainset.ini"),
                              [&] {
                                  // The repair opens the folder again but leaves the file at 0444.
                                  // The save that succeeds after it must therefore replace the
                                  // file, since its owner cannot write into it.
                                  return chmod(file("d/Trainset.ini").c_str(), 0444) == 0 &&
                                         chmod(file("d").c_str(), 0555) == 0;
                              },
                              [&] { chmod(file("d").c_str(), 0755); }, EACCES},
    };
    std::string skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = platform::folderOf(c.path);
        // create_directories returns false for a folder that is already there, hence the second
        // test.
        if (std::filesystem::create_directories(folder) || std::filesystem::is_directory(folder))
            put(c.path, old);
        if (!c.fault()) {
            skipped += std::string(c.name) + (disk.mounted() ? "" : ": " + disk.why()) + "; ";
            continue;
        }
        // Taken after the fault is in place and without following links, to prove later that a
        // failed save has not replaced the folder or pipe by a file.
        const auto kind = std::filesystem::symlink_status(c.path).type();
        ProgramCommands settings{state, host,  window,
                                 grid,  table, {messages, dialogs, files, c.path}};
        messages.clear();
        {
            // A pipe is neither waited for nor replaced; reading it gives the defaults.
            const platform::testing::PipeRescue rescue(file("p/Trainset.ini"));
            settings.LoadRegFile();
            // With the unreadable file the save fails before any writing: it needs the old
            // contents to keep foreign entries, and going on without them would lose these.
            EXPECT_FALSE(settings.SaveRegFile());
            EXPECT_FALSE(settings.SaveRegFile());
            EXPECT_FALSE(rescue.rescued()) << "waited for the pipe's other end";
        }
        // One box for a load and two failed saves: the load stays silent and the second save does
        // not repeat the warning.
        EXPECT_EQ(texts(),
                  Lines{c.path + "\r\n Не могу записать файл\r\n" + std::strerror(c.error)});
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(messages.shown()[0].caption, "Предупреждение");
        EXPECT_EQ(std::filesystem::symlink_status(c.path).type(), kind);
        // The folder and the pipe are left out, as neither can be read back like a file; opening
        // the pipe would block.
        if (kind == std::filesystem::file_type::regular) {
            EXPECT_EQ(read(c.path), old);
        }
        if (!c.repair) continue;
        // Written again, then failing again: told again.
        c.repair();
        EXPECT_TRUE(settings.SaveRegFile());
        // The successful save shows no box of its own, but it ends the silence, so the next
        // failure brings the count to two.
        EXPECT_EQ(messages.shown().size(), 1u);
        ASSERT_TRUE(c.fault());
        EXPECT_FALSE(settings.SaveRegFile());
        EXPECT_EQ(messages.shown().size(), 2u);
        // The fixture's files object is shared by the cases, so a full disk or a read error left
        // set would spoil the next one. The folder must be writable again for the fixture to
        // remove it.
        c.repair();
    }
    // Skipping comes after the loop, so a case that cannot be made here does not keep the others
    // from being checked.
    if (!skipped.empty()) GTEST_SKIP() << "not run here: " << skipped;
}

}  // namespace
}  // namespace standsim::testing
