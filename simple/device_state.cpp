/*
 * Changes the device bytes by atomic steps; of several lamp writes, only one whose exchange finds
 * the repaint flag false tells its caller to ask for a repaint.
 */
#include "device_state.h"

namespace simple {

void DeviceState::clear() {
    m_switchByte.store(0, std::memory_order_release);
    m_lampByte.store(0, std::memory_order_release);
}

void DeviceState::toggleSwitch(int position) {
    if (position < 0 || position >= kButtonCount) return;
    m_switchByte.fetch_xor(bitOf(position), std::memory_order_acq_rel);
}

bool DeviceState::setLamps(std::uint8_t lamps) {
    m_lampByte.store(lamps, std::memory_order_release);
    return !m_repaintAsked.exchange(true, std::memory_order_acq_rel);
}

}  // namespace simple
