#include "program_commands.h"

#include "assembler.h"
#include "disassembler.h"
#include "file_dialogs.h"
#include "file_store.h"
#include "grid_rules.h"
#include "ini_file.h"
#include "mem_cell.h"
#include "model_state.h"
#include "program_files.h"
#include "program_grid.h"
#include "program_window.h"
#include "run_control.h"
#include "stand_host.h"
#include "system_error.h"
#include "text_helpers.h"
#include "text_lines.h"

#include <cerrno>
#include <string_view>

namespace standsim {

namespace {

// Stands in for a path while the program has no file. It must not be empty, as programOpen tests
// for that, and Save1Click compares with it to decide whether to ask for a name.
constexpr const char* kNoName = "No Name";
constexpr const char* kDefaultExt = "asm";
constexpr const char* kOpenFilter =
    "Файл с HEX-кодом программы (*.cod)|*.cod|Файл с мнемокодом программы (*.asm)|*.asm|Все файлы "
    "(*.*)|*.*";
constexpr const char* kSaveFilter =
    "Файл с HEX-кодом программы (*.cod)|*.cod|Файл с мнемокодом программы (*.asm)|*.asm";
constexpr const char* kAsmFilter = "Файл с мнемокодом программы (*.asm)|*.asm";
constexpr const char* kCodFilter = "Файл с HEX-кодом программы (*.cod)|*.cod";
constexpr const char* kSaveAsAsmTitle = "Сохранить как *.asm";
constexpr const char* kSaveAsCodTitle = "Сохранить как *.cod";

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kAskSaveNewOpen = " В программу внесены изменения.\r\nСохранить их ?";
constexpr const char* kAskSaveClose = " В программу внесены изменения.\r\nСохранить их?";
constexpr const char* kCannotOpen = " Не могу открыть файл";
constexpr const char* kTooBig = "Файл слишком большой !";
constexpr const char* kDisk = " Диск ";
constexpr const char* kWriteProtected = " защищен от записи.";
constexpr const char* kNoSavingThere = "Cохранение на нем файлов невозможно.";
constexpr const char* kCannotDo = " Не могу выполнить.\r\nCode error :";
constexpr const char* kReadOnly = " Файл имеет атрибут ' ТОЛЬКО ДЛЯ ЧТЕНИЯ '.";
constexpr const char* kOverwrite = "Перезаписать ?";
constexpr const char* kAskExit = "Вы действительно хотите выйти из программы?";
constexpr const char* kPressF1 = " Нажмите  F1";
// Our own: the write of a program file failed after the checks, or the text cannot be stored.
constexpr const char* kCannotWrite = " Не могу записать файл";
constexpr const char* kNotInCodePage =
    " В тексте есть символы, которых нет в кодовой странице 1251.";

// The program commands that exist only while a program is open; "&Дешифрация кодов" is
// handled apart, as opening a file enables it a step later.
constexpr std::string_view kProgramCommands[] = {
    "SBttnSave",  "SBttnClose", "SBttnRun",   "SBttnStep",  "SBttnMCycle",  "SBttnAsm",
    "SBttnUnAsm", "Save1",      "SaveAsTxt1", "SaveAsCod1", "Close1",       "Run2",
    "Asm1",       "UnAsm1",     "StepCom1",   "MCycle",     "Breakpoints1", "Deleteall1",
};
constexpr std::string_view kDecoder = "Decoder1";
constexpr std::string_view kMesBox = "MesBox1";
constexpr std::string_view kFrontPanel = "Display1";

// A filter list as the dialogs of the stand write it: "text|pattern|text|pattern".
std::vector<platform::FileFilter> filters(std::string_view list) {
    std::vector<platform::FileFilter> result;
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        const std::string_view text = list.substr(0, bar);
        std::string_view pattern;
        if (bar == std::string_view::npos) {
            list = {};
        } else {
            list.remove_prefix(bar + 1);
            const std::size_t next = list.find('|');
            pattern = list.substr(0, next);
            // At the last pattern next is npos, and npos + 1 would wrap to 0 and start the list
            // again, so the end is handled apart.
            list = next == std::string_view::npos ? std::string_view{} : list.substr(next + 1);
        }
        result.push_back({std::string(text), std::string(pattern)});
    }
    return result;
}

// A file that could not be opened or written: its path, the words for what failed
// (kCannotOpen, kCannotWrite), and on a line of its own the system's reason.
std::string fileFailureText(const std::string& path, const char* words) {
    return path + kLineBreak + words + kLineBreak + platform::lastSystemErrorText();
}

std::string addressCellText(int row) {
    // Grid row 1 is the first RAM address, so row r stands for offset r - 1.
    return "  " + wordToHex(static_cast<std::uint16_t>(kRamFirst + row - 1));
}

}  // namespace

ProgramCommands::ProgramCommands(ModelState& state, StandHost& host, ProgramWindow& window,
                                 ProgramGrid& grid, const ComTable& table, ProgramServices services)
    : m_state(state),
      m_host(host),
      m_window(window),
      m_grid(grid),
      m_table(table),
      m_services(std::move(services)) {}

bool ProgramCommands::runActive() const { return runKindOf(m_state) != RunKind::None; }

bool ProgramCommands::programOpen() const { return !m_state.FileName.empty(); }

platform::MessageAnswer ProgramCommands::show(const std::string& text, MsgDlgType type,
                                              platform::MessageButtons buttons) {
    return m_services.messages.show(MessageDlg(text, type, buttons));
}

bool ProgramCommands::askToSave(const char* question) {
    if (!programOpen() || m_state.ProgSaved) return true;
    switch (show(question, MsgDlgType::Warning, platform::MessageButtons::YesNoCancel)) {
        case platform::MessageAnswer::Yes: return saveProgram();
        case platform::MessageAnswer::No: return true;
        default: return false;
    }
}

void ProgramCommands::enableProgramCommands(bool enabled, bool decoder) {
    // The names are control names of the window, so a renamed control has to be renamed in the
    // list too.
    for (std::string_view name : kProgramCommands) m_window.setControlEnabled(name, enabled);
    if (decoder) m_window.setControlEnabled(kDecoder, enabled);
}

// --- the empty program, New, Open ---------------------------------------------------------------

void ProgramCommands::NewProg() {
    m_state.FileName = kNoName;
    m_window.SetStatusText(2, " " + m_state.FileName);
    m_window.hideErrorPane();
    m_window.setControlEnabled(kMesBox, true);
    m_window.setControlChecked(kMesBox, false);
    m_host.ProcessMessages();
    m_window.SetEditorText("");
    enableProgramCommands(true, true);
    writeEmptyProgramRows(m_state, m_host, m_grid, m_window.controlSettings().Decoding);
    m_window.SetGridCurrentCell(kColCode, 1);
    // Set after the editor and the rows have been rewritten, so the empty program counts as saved
    // and can be closed without a question.
    m_state.ProgSaved = true;
    m_host.SetPC(true);
    m_window.ShowProgramArea(true);
    m_window.FocusEditor();
    m_window.setControlEnabled(kFrontPanel, true);
    m_state.PCClickAdr = m_state.RegPC;
    m_state.PCClickArmed = false;
}

void ProgramCommands::New1Click() {
    // The run is tested first, so no save question appears while a run makes the command
    // unavailable.
    if (runActive() || !askToSave(kAskSaveNewOpen)) return;
    NewProg();
    resetProcessor(m_state, m_host);
}

void ProgramCommands::Open1Click() {
    if (runActive()) return;
    // The panel stays lowered while the dialog is open; a cancel raises it here, otherwise
    // OpenFile raises it on its way out.
    m_window.SetFilePanelLowered(true);
    platform::FileDialogRequest request;
    request.filters = filters(kOpenFilter);
    const std::optional<std::string> path = m_services.dialogs.chooseOpenFile(request);
    if (!path) {
        m_window.SetFilePanelLowered(false);
        return;
    }
    OpenFile(*path);
}

void ProgramCommands::DynMenuItemClick(int index) {
    // Entries from m_lenDynMenu on are not part of the menu, even if the array still has room for
    // them.
    if (index < 0 || index >= m_lenDynMenu) return;
    const std::string path = m_state.DynMenuFiles[index];  // the list changes while it opens
    OpenFile(path);
}

void ProgramCommands::OpenFile(const std::string& path) {
    if (runActive()) return;
    if (!askToSave(kAskSaveNewOpen)) {
        m_window.SetFilePanelLowered(false);
        return;
    }
    // The file is read before anything changes, so a failed read loses nothing; no further
    // than the byte that tells it is too long, so a huge file costs no time. A text larger
    // than a program can be is refused; a long ".cod" is cut after its warning, below.
    const bool cod = isCodFile(path);
    std::string bytes;
    bool read = static_cast<bool>(
        m_services.files.readFile(path, bytes, cod ? kCodFileReadLimit : kAsmFileReadLimit));
    if (read && !cod && !asmFileFits(bytes)) {
        platform::setLastSystemError(EFBIG);
        read = false;
    }
    if (!read) {
        show(fileFailureText(path, kCannotOpen), MsgDlgType::Warning, platform::MessageButtons::Ok);
        m_window.SetFilePanelLowered(false);
        return;
    }
    const ControlSettings options = m_window.controlSettings();

    m_state.FileName = path;
    m_grid.setRowCount(kGridProgramRows);
    writeGridHeaders(m_grid);
    // With automatic disassembly on, RAM is cleared for a text file too.
    if (cod || options.Auto_DisAsm) {
        for (int offset = 0; offset <= kLastOffset; ++offset) {
            m_grid.setCells(kColAddress, offset + 1, addressCellText(offset + 1));
            writeRam(m_state, m_host, offset, 0x00);
            m_grid.setCells(kColPC, offset + 1, "");
        }
    }
    m_window.SetGridCurrentCell(kColCode, 1);
    if (cod) {
        const CodImage image = codFileImage(bytes);
        for (std::size_t i = 0; i < image.bytes.size(); ++i)
            m_state.Ram.write(static_cast<long>(i), image.bytes[i]);
        if (image.tooLong) show(kTooBig, MsgDlgType::Warning, platform::MessageButtons::Ok);
        for (int offset = 0; offset <= kLastOffset; ++offset) ShowMemCell(m_host, offset);
    } else {
        m_window.ShowProgramArea(true);
        m_window.SetEditorText(linesText(asmFileLines(bytes)));
    }
    m_state.ProgSaved = true;
    m_window.SetStatusText(2, " " + m_state.FileName);
    enableProgramCommands(true, false);
    m_window.ShowProgramArea(true);
    m_window.SetFilePanelLowered(false);
    m_host.SetPC(true);

    m_window.setControlEnabled(kDecoder, true);
    m_window.hideErrorPane();
    m_window.setControlEnabled(kMesBox, true);
    m_window.setControlChecked(kMesBox, false);
    m_host.ProcessMessages();
    m_window.setControlEnabled(kFrontPanel, true);
    DynamicMenu(m_state.FileName, true);
    resetProcessor(m_state, m_host);
    if (cod) {
        // A failed disassembly leaves the editor as it was: here that is the previous program's
        // text, which does not belong to the file now open.
        if (options.Auto_DisAsm && !UnAsm1Click()) m_window.SetEditorText("");
        m_window.FocusGrid();
    } else {
        if (options.Auto_Asm) Asm1Click();
        m_window.FocusEditor();
    }
    m_state.PCClickAdr = m_state.RegPC;
    m_state.PCClickArmed = false;
}

// --- saving ---------------------------------------------------------------------------------

bool ProgramCommands::checkTarget(const std::string& path) {
    const std::string folder = platform::folderOf(path);
    // The probe gives 0 for a usable folder and otherwise a system error number. EROFS gets its
    // own text naming the mount point; other codes are shown as a number.
    if (const int code = m_services.files.probeFolder(folder); code != 0) {
        if (code == EROFS) {
            show(kDisk + platform::mountPointOf(folder) + kWriteProtected + kLineBreak +
                     kNoSavingThere,
                 MsgDlgType::Error, platform::MessageButtons::Ok);
        } else {
            show(kCannotDo + std::to_string(code), MsgDlgType::Error, platform::MessageButtons::Ok);
        }
        m_window.SetFilePanelLowered(false);
        return false;
    }
    // The question is asked only for a read-only file, because && skips show otherwise; an answer
    // other than Yes refuses the target.
    if (m_services.files.isReadOnly(path) &&
        show(path + kLineBreak + kReadOnly + kLineBreak + kLineBreak + kOverwrite,
             MsgDlgType::Confirmation,
             platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) {
        m_window.SetFilePanelLowered(false);
        return false;
    }
    return true;
}

// The save dialog's choice once it passes checkTarget; nothing when the user cancels (the file
// panel is raised again) or the target is refused.
std::optional<std::string> ProgramCommands::chooseSaveTarget(const std::string& caption,
                                                             const char* filter) {
    platform::FileDialogRequest request;
    request.caption = caption;
    request.filters = filters(filter);
    // The dialog itself confirms replacing an existing file, so checkTarget asks only about the
    // read-only attribute.
    request.confirmReplace = true;
    request.defaultSuffix = kDefaultExt;
    const std::optional<std::string> chosen = m_services.dialogs.chooseSaveFile(request);
    if (!chosen) {
        m_window.SetFilePanelLowered(false);
        return std::nullopt;
    }
    if (!checkTarget(*chosen)) return std::nullopt;
    return chosen;
}

bool ProgramCommands::Save1Click() {
    if (runActive() || !programOpen()) return false;
    return saveProgram();
}

bool ProgramCommands::saveProgram() {
    m_window.SetFilePanelLowered(true);
    std::string target = m_state.FileName;
    if (target == kNoName) {
        const std::optional<std::string> chosen = chooseSaveTarget("", kSaveFilter);
        if (!chosen) return false;
        target = *chosen;
    } else if (!checkTarget(target)) {
        return false;
    }
    m_saveTarget = target;
    SaveNoDialog = true;
    return writeProgram(isCodFile(target));
}

// SaveNoDialog is false outside Save1Click, so this command and SaveAsCod1Click ask for a path
// each time.
bool ProgramCommands::SaveAsTxt1Click() {
    return !runActive() && programOpen() && writeProgram(false);
}

bool ProgramCommands::SaveAsCod1Click() {
    return !runActive() && programOpen() && writeProgram(true);
}

bool ProgramCommands::writeProgram(bool cod) {
    m_window.SetFilePanelLowered(true);
    std::string path = m_saveTarget;
    if (!SaveNoDialog) {
        const std::optional<std::string> chosen = chooseSaveTarget(
            cod ? kSaveAsCodTitle : kSaveAsAsmTitle, cod ? kCodFilter : kAsmFilter);
        if (!chosen) return false;
        path = *chosen;
    }
    const std::optional<std::string> bytes = cod ? codFileBytes(m_state.Ram, m_state.RegSP)
                                                 : asmFileBytes(textLines(m_window.EditorText()));
    if (!bytes) {
        show(path + kLineBreak + kNotInCodePage, MsgDlgType::Error, platform::MessageButtons::Ok);
        endSave();
        return false;
    }
    // A file that cannot be opened for the write (a pipe, another user's file) gets the open
    // box; one that fails while it is written, the write box.
    if (const platform::FileResult written = m_services.files.replaceFile(path, *bytes); !written) {
        if (written.step == platform::FileResult::Open)
            show(fileFailureText(path, kCannotOpen), MsgDlgType::Warning,
                 platform::MessageButtons::Ok);
        else
            show(fileFailureText(path, kCannotWrite), MsgDlgType::Error,
                 platform::MessageButtons::Ok);
        endSave();
        return false;
    }
    // Only a written file becomes the program's name.
    m_state.FileName = path;
    m_window.SetStatusText(2, SaveNoDialog ? m_state.FileName : " " + m_state.FileName);
    m_state.ProgSaved = true;
    endSave();
    DynamicMenu(m_state.FileName, true);
    SaveRegFile();
    return true;
}

void ProgramCommands::endSave() {
    SaveNoDialog = false;
    m_saveTarget.clear();
    m_window.SetFilePanelLowered(false);
}

// --- Close and exit -------------------------------------------------------------------------

void ProgramCommands::Close12Click() {
    // A cancelled question returns before m_progClosed is set, which is how FormCloseQuery learns
    // that the program is still open.
    if (runActive() || !askToSave(kAskSaveClose)) return;
    m_progClosed = true;
    m_window.ShowProgramArea(false);
    // From here on programOpen is false, so the save, assemble and disassemble commands return at
    // once.
    m_state.FileName.clear();
    m_window.SetStatusText(2, "");
    enableProgramCommands(false, true);
    m_window.setControlEnabled(kMesBox, false);
    m_window.setControlChecked(kMesBox, false);
    m_window.SetStatusText(0, kPressF1);
    m_window.setControlEnabled(kFrontPanel, false);
    m_window.CloseFrontPanel();
}

bool ProgramCommands::FormCloseQuery() {
    if (show(kAskExit, MsgDlgType::Confirmation, platform::MessageButtons::YesNo) !=
        platform::MessageAnswer::Yes)
        return false;
    if (!programOpen()) return true;
    // During a run the program is offered for saving while the run goes on: the run is stopped
    // only once the window is sure to close (FormClose), so Cancel leaves it running.
    if (runActive()) return askToSave(kAskSaveClose);
    m_progClosed = false;
    Close12Click();
    return m_progClosed;
}

void ProgramCommands::FormClose() {
    m_window.CloseAllToolWindows();
    if (runActive()) m_host.StopRun();
    SaveRegFile();
}

// --- assembly and disassembly ---------------------------------------------------------------

void ProgramCommands::Asm1Click() {
    // The gauge is shown only after the checks, so a refused command does not make it flash up.
    if (runActive() || !programOpen()) return;
    m_window.SetGaugeVisible(true);
    Assemble(m_state, m_host, m_window, m_grid, m_table);
    m_window.SetGaugeVisible(false);
}

bool ProgramCommands::UnAsm1Click() {
    if (runActive() || !programOpen()) return false;
    m_window.SetGaugeVisible(true);
    const bool done = DisAssemble(m_state, m_host, m_window, m_table);
    m_window.SetGaugeVisible(false);
    return done;
}

// --- recent files and settings --------------------------------------------------------------

void ProgramCommands::DynamicMenu(const std::string& path, bool add) {
    // The qualified name is needed: inside the class a plain DynamicMenu would find this method.
    // The shared function changes the list and m_lenDynMenu in place, and the captions are then
    // rebuilt from both.
    standsim::DynamicMenu(m_state.DynMenuFiles, m_lenDynMenu, path, add);
    m_window.ShowRecentFiles(recentCaptions(m_state.DynMenuFiles, m_lenDynMenu));
}

bool ProgramCommands::SaveRegFile() {
    for (int i = m_lenDynMenu; i < kRecentFiles; ++i) m_state.DynMenuFiles[i].clear();
    RegSettings settings;
    settings.InitAdd = m_state.InitAdd;
    settings.NewStand = m_state.NewStand;
    settings.AdrRST = m_state.AdrRST;
    settings.controls = m_window.controlSettings();
    settings.LenDynMenu = m_lenDynMenu;
    settings.DynMenu = m_state.DynMenuFiles;
    // Entries of other programs or later versions in the file are kept: a file that is there
    // but cannot be read is left alone rather than replaced without them.
    const std::string& path = m_services.settingsPath;
    std::string old;
    bool written = false;
    if (m_services.files.readFile(path, old, platform::kWholeFile) ||
        platform::lastSystemError() == ENOENT) {
        platform::IniFile ini = platform::IniFile::parse(old);
        writeRegSettings(ini, settings);
        written = m_services.files.createFolders(platform::folderOf(path)) &&
                  m_services.files.replaceFile(path, ini.text());
    }
    // The settings are written often (every save, every view tick): one warning until a write
    // succeeds again, not one at each.
    if (!written && !m_settingsWarned)
        show(fileFailureText(path, kCannotWrite), MsgDlgType::Warning,
             platform::MessageButtons::Ok);
    m_settingsWarned = !written;
    return written;
}

void ProgramCommands::LoadRegFile() {
    // A file that cannot be read gives the defaults, as a missing one does.
    std::string bytes;
    m_services.files.readFile(m_services.settingsPath, bytes, platform::kWholeFile);
    const RegSettings s = readRegSettings(platform::IniFile::parse(bytes));
    m_state.InitAdd = s.InitAdd;
    m_state.NewStand = s.NewStand;
    m_state.StandPorts = standPortsFor(s.NewStand);
    for (int n = 2; n <= 7; ++n) m_state.AdrRST[n] = s.AdrRST[n];
    m_window.applyControlSettings(s.controls);
    m_host.ProcessMessages();
    m_state.DynMenuFiles = s.DynMenu;
    m_lenDynMenu = 0;
    for (int i = 0; i < s.LenDynMenu; ++i)
        standsim::DynamicMenu(m_state.DynMenuFiles, m_lenDynMenu, "", false);
    m_window.ShowRecentFiles(recentCaptions(m_state.DynMenuFiles, m_lenDynMenu));
}

}  // namespace standsim
