/*
 * Pure functions over addresses and port numbers: SP and the current value come in as arguments,
 * and the caller stores the result. The spin steps and the acceptance tests share the same limits,
 * 0800h at the bottom and SP or "RET" at the top.
 */
#include "options_rules.h"

#include "model_state.h"
#include "text_helpers.h"

namespace standsim {

namespace {

constexpr const char* kPortHeading[kPortTableColumns] = {"                        Порты / Регистры",
                                                         " Новый", "Старый"};
constexpr const char* kPortRoles[kPortTableRows - 1] = {
    "Порт вывода динамика",
    "Порт ввода с переключателей",
    "Порт вывода на световые индикаторы",
    "Регистр чтения клавиатуры",
    "Регистр сегментов индикаторов",
    "Регистр сканирования клавиатуры и индикаторов",
};

// The order must match kPortRoles, because portTable pairs the two by index.
std::array<std::uint8_t, kPortTableRows - 1> portNumbers(const StandPortSet& ports) {
    return {ports.SpeakerPort, ports.SwitchPort, ports.LedPort,
            ports.KbdPort,     ports.SegPort,    ports.ScanPort};
}

std::string portText(std::uint8_t port) { return "   " + ByteToHex(port) + "h"; }

}  // namespace

std::string rstTargetText(std::uint16_t target) {
    return target >= kRstReturn ? kRstReturnText : wordToHex(target);
}

// The sequence 0BAFh, 0BB0h, 0800h closes the cycle; a target above 0BB0h also goes to 0800h.
std::uint16_t rstSpinUp(std::uint16_t target) {
    return target >= kRstReturn ? kRamFirst : static_cast<std::uint16_t>(target + 1);
}

std::uint16_t rstSpinDown(std::uint16_t target) {
    return target <= kRamFirst ? kRstReturn : static_cast<std::uint16_t>(target - 1);
}

std::optional<std::uint16_t> initAddSpin(std::uint16_t initAdd, std::uint16_t sp, bool up) {
    if (up) {
        // The sum is an int, so FFFFh + 1 does not wrap to 0. With SP 0BB0h, 0BAFh gives no step.
        if (initAdd + 1 < sp) return static_cast<std::uint16_t>(initAdd + 1);
    } else if (initAdd > kRamFirst) {
        // SP is not tested, so an address that is no longer below SP can still be stepped down.
        return static_cast<std::uint16_t>(initAdd - 1);
    }
    return std::nullopt;
}

bool initAddAccepted(std::uint16_t value, std::uint16_t sp) {
    return value >= kRamFirst && value < sp;
}

bool rstTargetAccepted(std::uint16_t value) { return value >= kRamFirst && value <= kRstReturn; }

PortTable portTable() {
    PortTable table;
    for (int c = 0; c < kPortTableColumns; ++c) table[0][c] = kPortHeading[c];
    const auto newPorts = portNumbers(kNewStandPorts);
    const auto oldPorts = portNumbers(kOldStandPorts);
    // Row 0 is the heading, hence r - 1: row 2 pairs the switch role with 05h and 20h.
    for (int r = 1; r < kPortTableRows; ++r)
        table[r] = {kPortRoles[r - 1], portText(newPorts[r - 1]), portText(oldPorts[r - 1])};
    return table;
}

}  // namespace standsim
