// The instructions the demonstration offers, by group: their opcodes, clock states and the
// clock states that begin a machine cycle, as the 8080's timing gives them.
#pragma once

#include <set>
#include <vector>

namespace innerview::testing {

struct Group {
    const char* name;
    std::vector<int> opcodes;
    int total;
    std::set<int> cycleStarts;  // the clock states that are address states
};

inline std::vector<int> registerMoves() {
    std::vector<int> ops;
    for (int op = 0x40; op < 0x80; ++op) {
        const int d = (op >> 3) & 7, s = op & 7;
        if (d != s && d != 6 && s != 6) ops.push_back(op);
    }
    return ops;
}

inline std::vector<int> logicWithRegister() {
    std::vector<int> ops;
    for (int op = 0xA0; op <= 0xBF; ++op)
        if ((op & 7) != 6) ops.push_back(op);
    return ops;
}

inline const std::vector<Group>& groups() {
    static const std::vector<Group> g = {
        {"MOV r1,r2", registerMoves(), 5, {1}},
        {"MOV r,M", {0x46, 0x4E, 0x56, 0x5E, 0x66, 0x6E, 0x7E}, 7, {1, 4}},
        {"MOV M,r", {0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x77}, 7, {1, 4}},
        {"MVI r,d8", {0x06, 0x0E, 0x16, 0x1E, 0x26, 0x2E, 0x3E}, 7, {1, 4}},
        {"MVI M,d8", {0x36}, 10, {1, 4, 7}},
        {"LXI", {0x01, 0x11, 0x21, 0x31}, 10, {1, 4, 7}},
        {"LDAX, STAX", {0x0A, 0x1A, 0x02, 0x12}, 7, {1, 4}},
        {"LDA, STA", {0x3A, 0x32}, 13, {1, 4, 7, 10}},
        {"LHLD, SHLD", {0x2A, 0x22}, 16, {1, 4, 7, 10, 13}},
        {"SPHL", {0xF9}, 5, {1}},
        {"PUSH", {0xC5, 0xD5, 0xE5, 0xF5}, 11, {1, 5, 9}},
        {"POP", {0xC1, 0xD1, 0xE1, 0xF1}, 10, {1, 4, 8}},
        {"logic r", logicWithRegister(), 4, {1}},
        {"logic M", {0xA6, 0xAE, 0xB6, 0xBE}, 7, {1, 4}},
        {"logic d8", {0xE6, 0xEE, 0xF6, 0xFE}, 7, {1, 4}},
    };
    return g;
}

}  // namespace innerview::testing
