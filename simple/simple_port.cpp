// The sample port plug-in: its device name, its four exports, and what one loaded copy of the
// library holds for all its connections: the device state and a device window per connection.
//
//   InitPort(record, main window)  handlers of input port 50h and output port 51h installed,
//                                  both bytes cleared, a device window opened
//   ShutPort(record)               both handlers removed, the newest window closed
//   InPort50(a)                    the buttons byte
//   OutPort51(a)                   the lamps byte stored, a repaint asked for; gives 0
//
// InitPort and ShutPort run on the host's GUI thread, where the windows live; the handlers run on
// whichever thread executes the IN or OUT instruction and only touch one byte of the device state,
// handing the repaint to the GUI thread without waiting for it. When ShutPort returns, nothing of
// this library runs or is queued to run any more once the host unloads it, provided the host
// unloads it only when no instruction is under way (it may be inside a handler).

#include "cpu_state.h"
#include "device_state.h"
#include "device_window.h"
#include "string_resources.h"
#include "texts.h"

#include <QApplication>
#include <QThread>

#include <memory>
#include <type_traits>
#include <vector>

#define SIMPLE_EXPORT extern "C" __attribute__((visibility("default")))

TRAINSET_STRING_RESOURCE constexpr auto kDeviceNameResource =
    platform::stringResource(5801, simple::texts::kDeviceName);

namespace simple {
namespace {

constexpr std::uint8_t kButtonsPort = 0x50;
constexpr std::uint8_t kLampsPort = 0x51;

bool onGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

class Library {
public:
    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    DeviceState device;

    // GUI thread. False where no window can be made: no QApplication, or another thread.
    bool openWindow();
    void closeNewestWindow();
    void refreshWindows();
    // Any thread: the windows repaint soon, on the GUI thread.
    void askForRepaint();

private:
    std::vector<std::unique_ptr<SimplePort>> m_windows;  // one per connection, newest last
    // Lives on the GUI thread; repaint requests are queued to it. Made before the first handler
    // is installed, deleted with the library, which also drops a request still queued.
    std::atomic<QObject*> m_receiver{nullptr};
};

Library::~Library() {
    QObject* receiver = m_receiver.load();
    if (!onGuiThread()) {
        // The process is ending without Qt: leave the windows to the system rather than delete
        // widgets without their application.
        for (auto& window : m_windows) (void)window.release();
        return;
    }
    // Every connection is normally shut down before the library goes; this is for a host that
    // unloads it without.
    m_windows.clear();
    delete receiver;
}

bool Library::openWindow() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !onGuiThread()) return false;
    if (!m_receiver.load()) m_receiver.store(new QObject);
    m_windows.push_back(std::make_unique<SimplePort>(device, [this] { refreshWindows(); }));
    refreshWindows();  // an earlier window shows the cleared bytes too
    m_windows.back()->show();
    return true;
}

void Library::closeNewestWindow() {
    if (!m_windows.empty()) m_windows.pop_back();
}

void Library::refreshWindows() {
    for (auto& window : m_windows) window->refresh();
}

void Library::askForRepaint() {
    QObject* receiver = m_receiver.load(std::memory_order_acquire);
    if (!receiver) return;
    QMetaObject::invokeMethod(
        receiver,
        [this] {
            device.repaintTaken();
            for (auto& window : m_windows) window->update();
        },
        Qt::QueuedConnection);
}

Library library;

}  // namespace
}  // namespace simple

using simple::library;

SIMPLE_EXPORT std::uint32_t CPUSTATE_CALL InPort50(std::uint32_t) {
    return library.device.switchByte();
}

SIMPLE_EXPORT std::uint32_t CPUSTATE_CALL OutPort51(std::uint32_t a) {
    if (library.device.setLamps(static_cast<std::uint8_t>(a))) library.askForRepaint();
    return 0;
}

SIMPLE_EXPORT std::int32_t CPUSTATE_CALL InitPort(CpuState* state, void*) {
    if (!state || !state->ports) return 1;
    cpustate::storeHandler(state->ports, cpustate::inputIndex(simple::kButtonsPort), InPort50);
    cpustate::storeHandler(state->ports, cpustate::outputIndex(simple::kLampsPort), OutPort51);
    library.device.clear();
    // Without a window the device cannot work; the handlers stay, as the host expects.
    return library.openWindow() ? 0 : 1;
}

SIMPLE_EXPORT std::int32_t CPUSTATE_CALL ShutPort(CpuState* state) {
    if (state && state->ports) {
        cpustate::storeHandler(state->ports, cpustate::inputIndex(simple::kButtonsPort), nullptr);
        cpustate::storeHandler(state->ports, cpustate::outputIndex(simple::kLampsPort), nullptr);
    }
    library.closeNewestWindow();
    return 0;
}

static_assert(std::is_same_v<decltype(&InitPort), InitPortProc>);
static_assert(std::is_same_v<decltype(&ShutPort), ShutPortProc>);
static_assert(std::is_same_v<decltype(&InPort50), PortHandler>);
static_assert(std::is_same_v<decltype(&OutPort51), PortHandler>);
