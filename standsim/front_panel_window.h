#pragma once
// TLForm2, the front panel of the stand ("Средства cтенда"): the address, data and control bus
// lamps, the six-digit display, the keypad, the eight input switches with their lamps and the
// eight output lamps. It keeps no model state of its own: the lamps show what the interpreter
// and the latches last told them, and the keypad and the switches write the input latches
// through the model (front_panel.h of the model).
//
//   auto* panel = new TLForm2(state, mainWindow);   // objectName "LForm2", hidden
//   mainWindow.setFrontPanel(panel);
//   panel->FormCreate();                            // the last step of the start-up
//   panel->ShowBusCycle(BusCycle::memoryWrite(0x0BAF, 0x12));
//
// Every control carries its stand name as objectName: "ImBA15".."ImBA0", "LblBADig", "ImMR",
// "ImD5".."ImD0", "ImTrg7".."ImTrg0", "ImPrtOut0", "Btn0".."BtnF", "BtnStpCycle", and so on.

#include "bus_cycle.h"
#include "frame_timer.h"
#include "front_panel.h"
#include "tool_window.h"

#include <array>
#include <cstdint>

class QLabel;

namespace standsim {

class PanelDigit;
class PanelLamp;
class PanelSwitch;
class TLForm1;
struct ModelState;

class TLForm2 : public ToolWindow {
    Q_OBJECT
public:
    TLForm2(ModelState& state, TLForm1& main);

    // The last creation of the start-up: the initial buses, the stack and registers views, the
    // settings, the empty program and the PC marker.
    void FormCreate();

    // The window's first place, kept until the user moves it: the main window's lower left, where
    // it covers neither the menus nor the tool bar (frontPanelPlace).
    void placeFirst();

    // The bus lamps: address bit n lights ImBA<n>, data bit n ImBD<n>; the texts beside them.
    void SetAdrBus(std::uint16_t value);
    void SetDataBus(std::uint8_t value);
    // CtrlBus takes the signals, and their lamps light (MemR, MemW, IOR, IOW, INTA).
    void SetCtrlBus(const ControlSignals& signals);
    void ShowBusCycle(const BusCycle& cycle);

    // One digit of the display lit with `segments`, the others blank (see displayFor).
    void SetDisp(std::uint8_t segments, std::uint8_t digit);

    // What a written latch changes here: the switches and their lamps for the switch port; the
    // output lamps for the LED port, the display for the segment and scan ports.
    void showInPort(std::uint8_t port);
    void showOutPort(std::uint8_t port, std::uint8_t value);

    // The handlers: a key of the keypad clicked (Btn0Click .. BtnStpCycleClick; "R" and "Cт"
    // do nothing), switch n double-clicked (ImTrg0DblClick .. ImTrg7DblClick).
    void BtnClick(const PanelKey& key);
    void ImTrgDblClick(int n);

private:
    // What the lamps and digits show; the switches and their lamps show SwitchState.
    struct PanelValues {
        std::uint16_t address = 0;
        std::uint8_t data = 0;
        ControlSignals control;
        std::array<std::uint8_t, kDisplayDigits> digits{};  // indexed by position, 0 rightmost
        std::uint8_t outputLamps = 0;
    };

    void buildUi();
    void refresh();
    void showValues();

    ModelState& m_state;
    TLForm1& m_main;

    // Indexed by bit number (lamp n shows bit n), digits by display position (0 rightmost).
    std::array<PanelLamp*, 16> m_addressLamps{};
    std::array<PanelLamp*, 8> m_dataLamps{};
    std::array<PanelLamp*, 5> m_controlLamps{};  // MemR, MemW, IOR, IOW, INTA
    std::array<PanelLamp*, 8> m_inputLamps{};
    std::array<PanelSwitch*, 8> m_switches{};
    std::array<PanelLamp*, 8> m_outputLamps{};
    std::array<PanelDigit*, kDisplayDigits> m_digits{};
    QLabel* m_addressText = nullptr;
    QLabel* m_dataText = nullptr;
    PanelValues m_shown;
    FrameTimer m_frame;  // shows the values of a free run once a frame
};

}  // namespace standsim
