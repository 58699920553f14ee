#include "port_host.h"

#include "cp1251.h"
#include "library.h"
#include "string_resources.h"
#include "system_error.h"
#include "system_error_box.h"
#include "texts.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace emulator {
namespace {

namespace fs = std::filesystem;

// The "*.so" files of `folder`, by name; links are followed, so a linked plug-in counts.
std::vector<std::string> libraryFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overloads keep an unreadable folder from throwing: the loop ends and the
    // names found so far are returned. typeError is separate, so one file whose type cannot be
    // read does not end the scan.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.ends_with(kPortLibrarySuffix) && it->is_regular_file(typeError))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

PortHost::PortHost(CpuState& state, PortSlots& slots, EmulatorShell& shell,
                   platform::MessageService& messages, std::string programPath)
    : m_state(state),
      m_slots(slots),
      m_shell(shell),
      m_messages(messages),
      m_programPath(std::move(programPath)) {}

std::vector<std::string> PortHost::ScanPortLibraries() {
    // Cleared before the early return, so no old path stays selectable beside an empty list.
    m_portPaths.clear();
    std::vector<std::string> entries;
    const std::size_t slash = m_programPath.rfind('/');
    if (slash == std::string::npos || platform::utf8Length(m_programPath) > kMaxProgramPath)
        return entries;
    const std::string folder = m_programPath.substr(0, slash + 1);
    for (const std::string& file : libraryFiles(folder)) {
        const std::string path = folder + file;
        if (platform::utf8Length(path) > kMaxPortPath) continue;
        const auto name = platform::readStringResource(path, kDeviceNameId, kMaxDeviceName);
        if (!name || name->empty()) continue;
        // Pushed together with the entry text, so a position means the same plug-in in both
        // vectors; skipped candidates leave no gap.
        m_portPaths.push_back(path);
        entries.push_back(*name + texts::kEntryFileOpen + file + texts::kEntryFileClose);
        if (entries.size() == kMaxPortEntries) break;
    }
    return entries;
}

void PortHost::connectSelected(int selection, void* mainWindow, void* dialog) {
    if (selection < 0 || static_cast<std::size_t>(selection) >= m_portPaths.size()) return;
    if (ConnectPort(m_portPaths[selection], mainWindow) != 0)
        m_messages.show({texts::kPortLoadFailed, texts::kCaptionError,
                         platform::MessageIcon::Information, platform::MessageButtons::Ok, dialog});
}

int PortHost::ConnectPort(const std::string& path, void* mainWindow) {
    // Checked first: a 33rd connection must not run any of the plug-in's code.
    const auto slot = std::find_if(m_slots.begin(), m_slots.end(),
                                   [](const PortSlot& s) { return s.library == nullptr; });
    if (slot == m_slots.end()) return 1;
    void* library = platform::loadLibrary(path);
    if (!library) {
        showSystemError(m_messages);
        return 1;
    }
    const auto initPort =
        reinterpret_cast<InitPortProc>(platform::findEntry(library, kInitPortName));
    if (!initPort) {
        showSystemError(m_messages);  // the library stays loaded until the program ends
        return 1;
    }
    // Read now and kept with the connection: the file may be gone or another by the time the
    // user disconnects it.
    std::string name =
        platform::readLoadedStringResource(library, kDeviceNameId, kMaxDeviceName).value_or("");
    errno = 0;  // a refusing plug-in tells why through errno, or says nothing
    if (initPort(&m_state, mainWindow) != 0) {
        platform::setLastSystemError(errno);
        showSystemError(m_messages);  // loaded, with whatever the plug-in installed
        return 1;
    }
    *slot = {library, std::move(name)};
    return 0;
}

std::vector<std::string> PortHost::connectedDevices() {
    m_listedSlots.clear();
    std::vector<std::string> names;
    for (int slot = 0; slot < kPortSlotCount; ++slot) {
        if (!m_slots[slot].library || m_slots[slot].name.empty()) continue;
        names.push_back(m_slots[slot].name);
        m_listedSlots.push_back(slot);
    }
    return names;
}

void PortHost::disconnectSelected(int selection) {
    if (selection < 0 || static_cast<std::size_t>(selection) >= m_listedSlots.size()) return;
    const int slot = m_listedSlots[selection];
    void* const library = m_slots[slot].library;
    if (!library) return;
    // The slot stays taken until then: chosen twice meanwhile, the connection goes once, and one
    // still pending at exit is disconnected with the others.
    m_shell.atInstructionBoundary([this, slot, library] {
        if (m_slots[slot].library != library) return;
        if (!DisconnectPort(library, m_state)) {
            // Shown outside the hand-off of a run, where a box open would hold the run up.
            m_shell.outsideInstructions([this, box = systemErrorBox()] { m_messages.show(box); });
        }
        m_slots[slot] = {};
    });
}

}  // namespace emulator
