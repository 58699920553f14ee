/*
 * Finds an opcode's script and cuts its flat list of actions into clock states at the Tact
 * markers. The spans returned view the script's own actions and copy nothing.
 */
#include "script.h"

#include <algorithm>

namespace innerview {

const Script* findScript(std::uint8_t opcode) {
    // The binary search relies on the table being sorted by opcode; an entry out of order could be
    // missed.
    const auto all = scripts();
    const auto it =
        std::lower_bound(all.begin(), all.end(), opcode,
                         [](const Script& s, std::uint8_t op) { return s.opcode < op; });
    // lower_bound stops at the first opcode not below the wanted one, so a gap in the table yields
    // a neighbour that must be rejected.
    return it != all.end() && it->opcode == opcode ? &*it : nullptr;
}

int stateCount(const Script& script) {
    return static_cast<int>(std::count_if(script.actions.begin(), script.actions.end(),
                                          [](const Action& a) { return a.op == Op::Tact; }));
}

std::span<const Action> clockState(const Script& script, int tact) {
    const auto actions = script.actions;
    const auto isTact = [](const Action& a) { return a.op == Op::Tact; };
    auto begin = actions.begin();
    // Each pass steps just beyond one more marker, so tact = 2 leaves begin after the second Tact.
    // Running out of markers means there is no such state.
    for (int t = 0; t < tact; ++t) {
        begin = std::find_if(begin, actions.end(), isTact);
        if (begin == actions.end()) return {};
        ++begin;
    }
    // With tact below 1 the loop does not run, and the return below would hand out any actions
    // ahead of the first marker.
    if (tact < 1) return {};
    return {begin, std::find_if(begin, actions.end(), isTact)};
}

}  // namespace innerview
