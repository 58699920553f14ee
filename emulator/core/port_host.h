#pragma once
// The port host behind dialog 600: finding the plug-ins beside the program, connecting one into
// the first free of the 32 slots, disconnecting one. The dialog only shows the lists and passes
// the user's choice on.
//
//   PortHost host(state, slots, shell, messages, programPath);
//   list = host.ScanPortLibraries();          // connect mode: "name (file.so)" per plug-in
//   host.connectSelected(row, mainWindow, dialog);
//   list = host.connectedDevices();           // disconnect mode: a name per connection
//   host.disconnectSelected(row);
//
// Candidates are the "*.so" files of the program's folder, in name order; a file is a plug-in when
// it carries a non-empty string 5801, read from the file without loading it, so no code of a
// candidate runs before the user connects it. Connecting loads the library and calls its InitPort
// on this thread; InitPort's table stores are seen whole by a running worker. Disconnecting
// unloads the library, so it waits for an instruction boundary: a running worker is never inside
// a handler of a library that goes.
//
// Paths have fixed limits: a program path over 240 characters lists nothing, a candidate whose
// full path exceeds 255 characters is passed over, and the list holds at most 250 entries.
// Every member runs on the GUI thread.

#include "cpu_state.h"
#include "emulator_shell.h"
#include "message_service.h"
#include "port_slots.h"

#include <string>
#include <vector>

namespace emulator {

inline constexpr std::size_t kMaxProgramPath = 240;
inline constexpr std::size_t kMaxPortPath = 255;
inline constexpr std::size_t kMaxPortEntries = 250;
inline constexpr std::size_t kMaxDeviceName = 255;
inline constexpr const char kPortLibrarySuffix[] = ".so";

class PortHost {
public:
    PortHost(CpuState& state, PortSlots& slots, EmulatorShell& shell,
             platform::MessageService& messages, std::string programPath);

    // Connect mode. The entry texts, and portPaths() by the same positions.
    std::vector<std::string> ScanPortLibraries();
    const std::vector<std::string>& portPaths() const { return m_portPaths; }
    // "OK" or a double click with entry `selection` chosen (-1: none): connects it; a failure ends
    // with texts::kPortLoadFailed in a box owned by `dialog`.
    void connectSelected(int selection, void* mainWindow, void* dialog);
    // 0 when connected, 1 on failure after the system's text where there is one. With every slot
    // taken it loads nothing and reports nothing itself.
    int ConnectPort(const std::string& path, void* mainWindow);

    // Disconnect mode. The device name of each connection, in slot order, as read when it was
    // connected; the files are not read again.
    std::vector<std::string> connectedDevices();
    // "OK" or a double click with entry `selection` chosen (-1: none): that connection is shut
    // down, unloaded and its slot emptied at the next instruction boundary.
    void disconnectSelected(int selection);

private:
    CpuState& m_state;
    PortSlots& m_slots;
    EmulatorShell& m_shell;
    platform::MessageService& m_messages;
    std::string m_programPath;
    std::vector<std::string> m_portPaths;  // of the connect list, by position
    std::vector<int> m_listedSlots;        // of the disconnect list, by position
};

}  // namespace emulator
