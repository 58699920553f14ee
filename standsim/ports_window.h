#pragma once
// TLPorts, the ports window: all 256 input latches on the page "TbPIn" (grid "SGrdIn") and all
// 256 output latches on "TbPOut" ("SGrdOut"), in hexadecimal, typed over by the user. The cells
// and the typing rules are PortGrids'; the window lays them out and hands it the grids' events.
//
//   auto* ports = new TLPorts(state, mainWindow, &mainWindow);   // "LPorts", hidden
//   ports->FormCreate(stackWindow, registersWindow);
//   ports->SetInPorts(0x05);                         // the latch's cell shows InPorts[05h]
//
// The latches themselves are written only by the model's SetInPorts and SetOutPorts
// (port_latches.h); the main window passes their echo on to SetInPorts and SetOutPorts here.

#include "port_grids.h"
#include "tool_window.h"

#include <array>
#include <cstdint>

class QTabWidget;

namespace standsim {

class PortGridModel;
class PortGridView;
struct ModelState;
struct StandHost;

class TLPorts : public ToolWindow, private PortGridListener {
    Q_OBJECT
public:
    // `host` shows the model (the main window); `main` is the window it stays above.
    TLPorts(ModelState& state, StandHost& host, QWidget* main);
    ~TLPorts() override;

    // Placed under the stack window, as wide as it, as high as the registers window is higher
    // than the stack window; left where it is while either window is missing.
    void FormCreate(const QWidget* stackWindow, const QWidget* registersWindow);

    // The port's cell shows its latch (what the model's SetInPorts / SetOutPorts wrote).
    void SetInPorts(std::uint8_t port);
    void SetOutPorts(std::uint8_t port);
    // A latch still in a grid's cell editor is written, as Enter would write it, and the editor
    // closes.
    void commitOpenEdit();

    PortGrids& grids() { return m_grids; }

private:
    void cellChanged(PortGrid grid, int column, int row) override;
    void connectGrid(PortGridView* view, PortGrid grid);

    PortGrids m_grids;
    QTabWidget* m_pages = nullptr;
    std::array<PortGridModel*, 2> m_models{};
    std::array<PortGridView*, 2> m_views{};
};

}  // namespace standsim
