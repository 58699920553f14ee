/*
 * Keeps the lines in a vector of strings that the list owns, which Count, Get and Add share.
 */
#include "opguide.h"

#include <cstdio>
#include <stdexcept>

TStringList::TStringList() = default;

TStringList::~TStringList() = default;

int TStringList::Count() const { return static_cast<int>(m_lines.size()); }

const char* TStringList::Get(int index) const {
    // Negative values are rejected before the cast to size_t; three lines allow 0 to 2.
    if (index < 0 || index >= Count()) {
        char message[80];
        std::snprintf(message, sizeof message, "TStringList::Get: index %d, the list has %d lines",
                      index, Count());
        throw std::out_of_range(message);
    }
    return m_lines[static_cast<std::size_t>(index)].c_str();
}

int TStringList::Add(std::string line) {
    m_lines.push_back(std::move(line));
    return Count() - 1;
}
