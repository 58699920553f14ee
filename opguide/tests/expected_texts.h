#pragma once
// What each description must hold, in the library's order of entry points: its line count and
// layout (H heading, B blank, E empty, F format, T register transfer, L condition list,
// P explanation, a number repeating the kind, as in "H2 B F B T2 B P4") and the lines fixed
// word for word, in UTF-8. The table is generated with the texts by tools/make_texts.py.

#include <string>
#include <vector>

struct ExpectedText {
    std::string name;
    int lineCount;
    std::string layout;
    std::vector<std::string> heading;
    std::string format;
    std::vector<std::string> transfer;    // indent included
    std::vector<std::string> conditions;  // the L lines, in order
};

const std::vector<ExpectedText>& expectedTexts();
