#pragma once
// Turns one stored description text into the list an entry point hands out:
//
//   constexpr std::string_view kText[] = {"CMC (complement carry) ...", kBlank, "Формат ..."};
//   TStringList* list = opguide::buildList(kText);   // a new list, owned by the caller
//
// Stored lines are UTF-8 and end at their last visible character. In the list every line is code
// page 1251 and padded with spaces to kLineWidth characters, the width the texts are laid out
// in; a blank separator thus becomes a run of spaces, and only an empty line stays empty.

#include <span>
#include <string_view>

#include "opguide.h"

namespace opguide {

inline constexpr std::size_t kLineWidth = 58;
inline constexpr std::string_view kBlank = " ";  // a separator line: spaces only
inline constexpr std::string_view kEmpty = "";   // an empty line, not padded

TStringList* buildList(std::span<const std::string_view> lines);

}  // namespace opguide
