#pragma once
// The device of the sample plug-in without its window: the buttons byte read through input port
// 50h and the lamps byte written through output port 51h. The port handlers use it on the thread
// that executes the program; the window shows it and passes clicks on, on the GUI thread.
//
//   DeviceState device;
//   device.toggleSwitch(0);                   // leftmost button: switchByte 80h
//   if (device.setLamps(0x81)) askForRepaint; // leftmost and rightmost lamp lit
//
// Buttons and lamps are counted from the left; each stands for one bit:
//   position   0    1    2    3    4    5    6    7
//   bit        80h  40h  20h  10h  08h  04h  02h  01h
//
// Each byte is read and written whole, without a lock, from any thread.

#include <atomic>
#include <cstdint>

namespace simple {

inline constexpr int kButtonCount = 8;

constexpr std::uint8_t bitOf(int position) { return static_cast<std::uint8_t>(0x80 >> position); }

class DeviceState {
public:
    // Both bytes 00h: nothing pressed, every lamp dark.
    void clear();

    std::uint8_t switchByte() const { return m_switchByte.load(std::memory_order_acquire); }
    bool switchOn(int position) const { return (switchByte() & bitOf(position)) != 0; }
    // A click on the button at `position`: its bit flips.
    void toggleSwitch(int position);

    std::uint8_t lampByte() const { return m_lampByte.load(std::memory_order_acquire); }
    bool lampLit(int position) const { return (lampByte() & bitOf(position)) != 0; }
    // Stores the lamps. True when the window is to be asked for a repaint: no request is
    // outstanding, so a run writing the port in a loop asks once per repaint, not per write.
    bool setLamps(std::uint8_t lamps);
    // The window takes the outstanding request, before it paints: a later write asks again.
    void repaintTaken() { m_repaintAsked.store(false, std::memory_order_release); }

private:
    std::atomic<std::uint8_t> m_switchByte{0};
    std::atomic<std::uint8_t> m_lampByte{0};
    std::atomic<bool> m_repaintAsked{false};
};

}  // namespace simple
