// Saving: "&Сохранить" of a new and of a named program, the two Save As, the folder probe, the
// read-only question, and injected write failures that lose nothing. Files written by the
// commands and opened again come back byte for byte.

#include "program_commands_fixture.h"

#include "odd_files.h"
#include "other_user.h"

#include <sys/stat.h>

#include <cstring>

namespace standsim::testing {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

// The FileName of a program that has no file yet. Save1Click opens the dialog when it finds this
// name and writes straight to the file otherwise.
const std::string kNoName = "No Name";
const std::string kSaveFilter =
    "Файл с HEX-кодом программы (*.cod)|*.cod|Файл с мнемокодом программы (*.asm)|*.asm";
const std::string kAsmFilter = "Файл с мнемокодом программы (*.asm)|*.asm";
const std::string kCodFilter = "Файл с HEX-кодом программы (*.cod)|*.cod";
const std::string kSaveAsAsm = "Сохранить как *.asm";
const std::string kSaveAsCod = "Сохранить как *.cod";
const std::string kLineBreak = "\r\n";
// The "%s" stands for the mount point of the folder being saved to; the probe test puts it in
// before comparing.
const std::string kWriteProtected = std::string(" Диск ") + "%s" + " защищен от записи." +
                                    kLineBreak + "Cохранение на нем файлов невозможно.";
// The errno value follows the colon directly, so EACCES on Linux ends the text with ":13".
const std::string kCannotDo = " Не могу выполнить.\r\nCode error :";
const std::string kReadOnly = kLineBreak + " Файл имеет атрибут ' ТОЛЬКО ДЛЯ ЧТЕНИЯ '." +
                              kLineBreak + kLineBreak + "Перезаписать ?";

// Flattens the filters to text|pattern|text|pattern, so that one comparison checks their order as
// well as their wording.
std::string joined(const std::vector<platform::FileFilter>& filters) {
    std::string list;
    for (const platform::FileFilter& f : filters)
        list += (list.empty() ? "" : "|") + f.text + "|" + f.pattern;
    return list;
}

// The tests share one program held in two forms, and the expected bytes below belong to it. A
// change to the text or code in SetUp needs the same change in kAsmBytes or kCodBytes.
class ProgramSaves : public ProgramCommandsTest {
protected:
    void SetUp() override {
        startUp();
        // A program in both forms: text in the editor, code in RAM.
        edit("\tmvi  a, 05 ; счёт\nLabel1:\n\tdcr  a\n\tjnz Label1\n\thlt\n");
        // The same program assembled by hand: mvi is 3E 05, dcr 3D, jnz C2 02 08, hlt 76. Label1
        // lies at offset 2, address 0802h, stored low byte first.
        const std::uint8_t code[] = {0x3E, 0x05, 0x3D, 0xC2, 0x02, 0x08, 0x76};
        for (int i = 0; i < 7; ++i) state.Ram.write(i, code[i]);
    }
    // The letter ё is B8h, apart from the run C0h to FFh that holds the other Russian letters, so
    // a conversion by a fixed offset would fail here.
    const std::string kAsmBytes =
        "\tmvi  a, 05 ; \xF1\xF7\xB8\xF2\r\nLabel1:\r\n\tdcr  a\r\n\tjnz Label1\r\n\thlt\r\n";
    const std::string kCodBytes = std::string("\x3E\x05\x3D\xC2\x02\x08\x76", 7);
};

TEST_F(ProgramSaves, SavingANewProgramAsksForANameAndWritesByItsExtension) {
    // "prog.txt" shows that an extension which is neither of the two is saved as text.
    const struct {
        const char* name;
        bool cod;
    } cases[] = {{"prog.cod", true}, {"prog.asm", false}, {"prog.txt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round has to start as a new program again. With the name left from the round
        // before, Save1Click would write to that file and never open the dialog.
        state.FileName = kNoName;
        state.ProgSaved = false;
        dialogs.answerNext(file(c.name));
        EXPECT_TRUE(commands.Save1Click());
        EXPECT_EQ(read(file(c.name)), c.cod ? kCodBytes : kAsmBytes);
        EXPECT_EQ(state.FileName, file(c.name));
        EXPECT_EQ(window.statusText(2), file(c.name)) << "no leading blank after Save";
        EXPECT_TRUE(state.ProgSaved);
        EXPECT_EQ(window.recentCaptions().front(), "&0 " + file(c.name));
        EXPECT_FALSE(window.filePanelLowered());
    }
    const platform::FileDialogRequest request = dialogs.requests().front();
    EXPECT_EQ(request.caption, "");
    EXPECT_EQ(joined(request.filters), kSaveFilter);
    // A name typed without an extension becomes a text file, even though the HEX filter stands
    // first in the list.
    EXPECT_EQ(request.defaultSuffix, "asm");
    EXPECT_TRUE(request.confirmReplace);
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(exists(file("config/Trainset.ini"))) << "the settings follow every save";
}

TEST_F(ProgramSaves, SavingANamedProgramAsksNothing) {
    // The file does not exist yet: it is the name alone that keeps the dialog away, and the save
    // creates the file.
    state.FileName = file("named.asm");
    EXPECT_TRUE(commands.Save1Click());
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_EQ(read(file("named.asm")), kAsmBytes);
}

TEST_F(ProgramSaves, ACancelledSaveDialogLeavesTheProgramUnsaved) {
    // No answer is queued, so the dialog closes as cancelled.
    EXPECT_FALSE(commands.Save1Click());
    EXPECT_EQ(state.FileName, kNoName);
    EXPECT_FALSE(state.ProgSaved);
    EXPECT_FALSE(window.filePanelLowered());
    // The panel goes down for the dialog and must come up again on the cancelled path too; exactly
    // one pair is expected.
    EXPECT_EQ(window.linesStartingWith("FilePanel"),
              (Lines{"FilePanel lowered", "FilePanel raised"}));
}

TEST_F(ProgramSaves, SaveAsWritesTheFormatItNames) {
    dialogs.answerNext(file("text.asm"));
    EXPECT_TRUE(commands.SaveAsTxt1Click());
    dialogs.answerNext(file("code.cod"));
    EXPECT_TRUE(commands.SaveAsCod1Click());
    EXPECT_EQ(read(file("text.asm")), kAsmBytes);
    EXPECT_EQ(read(file("code.cod")), kCodBytes);
    // The program takes the name of the latest save, so a following "&Сохранить" would go to the
    // ".cod" file.
    EXPECT_EQ(state.FileName, file("code.cod"));
    // Save As puts a blank before the path in the status line, while plain Save does not.
    EXPECT_EQ(window.statusText(2), " " + file("code.cod"));
    const auto requests = dialogs.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].caption, kSaveAsAsm);
    EXPECT_EQ(joined(requests[0].filters), kAsmFilter);
    EXPECT_EQ(requests[1].caption, kSaveAsCod);
    EXPECT_EQ(joined(requests[1].filters), kCodFilter);
    // Both ask before replacing; a name typed without extension gets the filter's.
    EXPECT_TRUE(requests[0].confirmReplace && requests[1].confirmReplace);
    EXPECT_EQ(requests[1].defaultSuffix, "asm");
}

TEST_F(ProgramSaves, AReadOnlyFileIsReplacedOnlyAfterYesAndStaysReadOnly) {
    const std::string path = file("ro.asm");
    put(path, "old");
    // With no write bit left, the mode 0444 is what the program reports as the read-only
    // attribute.
    chmod(path.c_str(), 0444);
    dialogs.answerNext(path);
    EXPECT_FALSE(commands.SaveAsTxt1Click());  // the question closed: No
    EXPECT_EQ(texts(), Lines{path + kReadOnly});
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(read(path), "old");
    EXPECT_FALSE(state.ProgSaved);

    // Drops the boxes recorded so far, so that the texts compared later are those of the next save
    // alone.
    forget();
    dialogs.answerNext(path);
    answer(MessageAnswer::Yes);
    EXPECT_TRUE(commands.SaveAsTxt1Click());
    EXPECT_EQ(read(path), kAsmBytes);
    struct stat st {};
    stat(path.c_str(), &st);
    // The file now holds new contents but must keep its old mode; a replacement created with
    // default permissions would lose it.
    EXPECT_EQ(st.st_mode & 0777, 0444u);

    // "&Сохранить" of the named program asks as well.
    forget();
    // The editor text now differs from the file, so a save that went through without a Yes would
    // show in the file's bytes.
    edit("nop\n");
    commands.Save1Click();
    EXPECT_EQ(texts(), Lines{path + kReadOnly});
    EXPECT_EQ(read(path), kAsmBytes);
}

TEST_F(ProgramSaves, AFailedProbeStopsTheSaveBeforeAnythingIsWritten) {
    std::string protectedText = kWriteProtected;
    protectedText.replace(protectedText.find("%s"), 2, platform::mountPointOf(m_folder));
    // A read-only file system has its own message, naming the mount point; another error, here
    // EACCES, gets the general text with its number.
    const struct {
        int code;
        std::string text;
    } cases[] = {{EROFS, protectedText}, {EACCES, kCannotDo + std::to_string(EACCES)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        forget();
        // The probe fails before the target is touched, so there must be no file, no new name and
        // no saved mark afterwards.
        files.probeError = c.code;
        dialogs.answerNext(file("p.asm"));
        EXPECT_FALSE(commands.SaveAsTxt1Click());
        EXPECT_EQ(texts(), Lines{c.text});
        EXPECT_EQ(messages.shown()[0].icon, platform::MessageIcon::Error);
        EXPECT_FALSE(exists(file("p.asm")));
        EXPECT_FALSE(state.ProgSaved);
        EXPECT_EQ(state.FileName, kNoName);
        EXPECT_FALSE(window.filePanelLowered());
    }
}

TEST_F(ProgramSaves, AFailedWriteIsReportedAndLosesNothing) {
    put(file("prog.asm"), "the old file");
    state.FileName = file("prog.asm");
    // Puts another file in the recent list first, so the later check can tell that the failed save
    // neither added "prog.asm" nor removed what was there.
    commands.DynamicMenu(file("other.asm"), true);
    forget();
    // With no space left the write itself fails, after the name is already known. The old contents
    // have to survive, so the target may not be emptied before the new bytes are written.
    files.diskSpace = 0;
    EXPECT_FALSE(commands.Save1Click());
    ASSERT_EQ(texts().size(), 1u);
    // rfind with position 0 tests for a prefix: the box must begin with the path and a line break,
    // and the reason after it is left open.
    EXPECT_EQ(texts()[0].rfind(file("prog.asm") + kLineBreak, 0), 0u) << texts()[0];
    EXPECT_EQ(messages.shown()[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(read(file("prog.asm")), "the old file");
    EXPECT_FALSE(state.ProgSaved);
    EXPECT_EQ(window.recentCaptions(), Lines{"&0 " + file("other.asm")});
    // The settings are written only after a save that worked.
    EXPECT_FALSE(exists(file("config/Trainset.ini")));

    // A new program keeps its name when the file it was to become cannot be written.
    forget();
    state.FileName = kNoName;
    dialogs.answerNext(file("new.cod"));
    EXPECT_FALSE(commands.Save1Click());
    // If the failed save had kept the chosen name, the next "&Сохранить" would skip the dialog.
    EXPECT_EQ(state.FileName, kNoName);
    EXPECT_FALSE(exists(file("new.cod")));

    // The next save without the failure goes through the dialog again and writes.
    files.diskSpace.reset();
    dialogs.answerNext(file("new.cod"));
    EXPECT_TRUE(commands.Save1Click());
    EXPECT_EQ(read(file("new.cod")), kCodBytes);
}

// A plain file renamed over a named pipe or a device would put an end to it. The target cannot be
// opened for the save: the open box says so, and why.
TEST_F(ProgramSaves, APipeOrAFolderIsNoPlaceToSaveAndStaysWhatItWas) {
    ASSERT_TRUE(platform::testing::makePipe(file("pipe.asm")));
    std::filesystem::create_directory(file("folder.asm"));
    // Each kind of target has its own errno, whose strerror text ends the box: ENOTSUP for the
    // pipe, EISDIR for the folder.
    const struct {
        const char* name;
        int error;
        std::filesystem::file_type kind;
    } cases[] = {{"pipe.asm", ENOTSUP, std::filesystem::file_type::fifo},
                 {"folder.asm", EISDIR, std::filesystem::file_type::directory}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        dialogs.answerNext(file(c.name));
        EXPECT_FALSE(commands.SaveAsTxt1Click());
        EXPECT_EQ(texts(), Lines{file(c.name) + kLineBreak + " Не могу открыть файл" + kLineBreak +
                                 std::strerror(c.error)});
        // A target that cannot be opened is a warning, unlike a failed write or probe, which shows
        // the error icon.
        EXPECT_EQ(messages.shown()[0].icon, platform::MessageIcon::Warning);
        // symlink_status looks at the entry itself without following a link, so an entry replaced
        // by a link or a plain file would be noticed.
        EXPECT_EQ(std::filesystem::symlink_status(file(c.name)).type(), c.kind);
        EXPECT_FALSE(state.ProgSaved);
        EXPECT_EQ(state.FileName, kNoName);
    }
}

// In a folder that everyone may write, a new file renamed over root's would take root's file
// over. A user who may not write the file is refused with the open box and the reason, after
// the read-only question where the file has no write bit, and the file stays root's.
TEST_F(ProgramSaves, AFileTheUserMayNotWriteIsRefusedAndStaysAsItWas) {
    platform::testing::OtherUser nobody;
    // The switch to another user is not possible everywhere, so the test is skipped with the
    // reason instead of failing.
    if (!nobody.available()) GTEST_SKIP() << "saving as another user: " << nobody.why();
    // Open to everyone, the folder itself would allow the rename, so a refusal can only come from
    // checking the file.
    chmod(m_folder.c_str(), 0777);
    const std::string path = file("roots.asm");
    const std::string refused = path + kLineBreak + " Не могу открыть файл" + kLineBreak +
                                std::strerror(EACCES) + " (warning)";
    // Mode 0644 has a write bit, for root, so no question comes and the open box appears at once.
    // Mode 0444 has none: the question comes first, and even a Yes ends in the refusal.
    const struct {
        mode_t mode;
        std::string boxes;
    } cases[] = {{0644, refused}, {0444, path + kReadOnly + " (confirmation)|" + refused}};
    for (const auto& c : cases) {
        // The trace prints the mode in decimal: 420 is 0644 and 292 is 0444.
        SCOPED_TRACE(c.mode);
        put(path, "root's");
        chmod(path.c_str(), c.mode);
        // The result and the boxes come back packed in one string, which is compared outside.
        // There is no forget() between the rounds, so the expected text relies on one round's
        // boxes not showing up in the next.
        const std::optional<std::string> seen = nobody.run([&] {
            dialogs.answerNext(path);
            answer(MessageAnswer::Yes);  // to the read-only question, where it comes
            const bool saved = commands.SaveAsTxt1Click();
            std::string boxes;
            for (const platform::Message& m : messages.shown()) {
                const bool warning = m.icon == platform::MessageIcon::Warning;
                const bool question = m.icon == platform::MessageIcon::Question;
                boxes += (boxes.empty() ? "" : "|") + m.text +
                         (warning    ? " (warning)"
                          : question ? " (confirmation)"
                                     : " (other)");
            }
            // Either sign of success counts as saved, the return value or the ProgSaved mark, so
            // the two cannot disagree unnoticed.
            return std::string(saved || state.ProgSaved ? "saved: " : "not saved: ") + boxes;
        });
        ASSERT_TRUE(seen) << nobody.why();
        EXPECT_EQ(*seen, "not saved: " + c.boxes);
        EXPECT_EQ(read(path), "root's");
        struct stat st {};
        stat(path.c_str(), &st);
        // The owner tells a refused save from a replaced file: a new file renamed into place would
        // belong to the other user.
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
}

TEST_F(ProgramSaves, ATextOutsideTheCodePageIsNotWritten) {
    // The check mark has no code in 1251, so the text cannot be turned into bytes and the save has
    // to stop before it creates the file.
    edit("nop ; ✓\n");
    dialogs.answerNext(file("p.asm"));
    EXPECT_FALSE(commands.SaveAsTxt1Click());
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].rfind(file("p.asm") + kLineBreak, 0), 0u);
    EXPECT_FALSE(exists(file("p.asm")));
    EXPECT_FALSE(state.ProgSaved);
}

TEST_F(ProgramSaves, TheProbeLeavesTheUsersFilesAlone) {
    // The user's own file has a name that a probe might use for its trial file; it must be neither
    // overwritten nor deleted.
    put(file("ZZZ.$$$"), "mine");
    dialogs.answerNext(file("p.asm"));
    EXPECT_TRUE(commands.SaveAsTxt1Click());
    EXPECT_EQ(read(file("ZZZ.$$$")), "mine");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(m_folder))
        names.push_back(e.path().filename());
    // A directory iterator gives names in no fixed order. Sorted by byte value, capitals come
    // before small letters, so "ZZZ.$$$" is first.
    std::sort(names.begin(), names.end());
    // The full list also shows that the probe leaves nothing behind; "config" is there because a
    // successful save writes the settings.
    EXPECT_EQ(names, (std::vector<std::string>{"ZZZ.$$$", "config", "p.asm"}));
}

TEST_F(ProgramSaves, FilesComeBackByteForByte) {
    // An ".asm" file of another origin (LF ends, a Cyrillic comment) opened and saved again
    // comes back with CR LF; one written here comes back unchanged.
    dialogs.answerNext(file("a.asm"));
    ASSERT_TRUE(commands.SaveAsTxt1Click());
    window.setControls({1, false, false, false, true, false, true});
    // The text is loaded from the file again, so the following save tests reading as well as
    // writing. The program has a name by then and no dialog opens.
    commands.OpenFile(file("a.asm"));
    ASSERT_TRUE(commands.Save1Click());
    EXPECT_EQ(read(file("a.asm")), kAsmBytes);

    dialogs.answerNext(file("c.cod"));
    ASSERT_TRUE(commands.SaveAsCod1Click());
    // With RAM emptied, the 76h found at offset 6 can only have come from the file.
    state.Ram.clear();
    commands.OpenFile(file("c.cod"));
    EXPECT_EQ(state.Ram.read(6), 0x76);
    ASSERT_TRUE(commands.Save1Click());
    EXPECT_EQ(read(file("c.cod")), kCodBytes);

    put(file("lf.asm"), "nop ; \xEF\xF3\xF1\xF2\xEE\nhlt\n");
    commands.OpenFile(file("lf.asm"));
    // The editor holds decoded text with plain LF ends; code page 1251 and CR LF exist only in the
    // file.
    EXPECT_EQ(window.EditorText(), "nop ; пусто\nhlt\n");
    ASSERT_TRUE(commands.Save1Click());
    // The letters keep their bytes and only the line ends change, so the saved file is two bytes
    // longer, one CR for each of its two lines.
    EXPECT_EQ(read(file("lf.asm")), "nop ; \xEF\xF3\xF1\xF2\xEE\r\nhlt\r\n");
}

}  // namespace
}  // namespace standsim::testing
