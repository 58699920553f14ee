#pragma once
// The key filter of the tool windows' hexadecimal edits (registers window, ports grids, options
// dialog, RAM cell editor): what a typed character becomes before the edit sees it.
//
//   filterHexKey(U'a', HexKeys::Digits)       == U'A'
//   filterHexKey(U'g', HexKeys::Digits)       == std::nullopt   // refused: not inserted
//   filterHexKey(U'\r', HexKeys::DigitsEnter) == U'\r'          // Enter passes, to commit
//   filterHexKey(U'g', HexKeys::AnyUpper)     == U'G'
//
// The stand replaces a refused character by the bell character, which an edit does not insert;
// here the caller drops it. Tab, Esc and Delete are navigation keys of the window, not typed
// characters, and always pass. Control characters (Ctrl+C, Ctrl+V, Ctrl+X) are typed characters
// and are refused with the rest. Only the Latin letters a-z are upper-cased.

#include <optional>

namespace standsim {

enum class HexKeys {
    Digits,       // Backspace, 0-9 and A-F pass (a-f upper-cased); Enter is refused
    DigitsEnter,  // the same, and Enter passes
    AnyUpper,     // every character passes, a-z upper-cased
};

// The character the edit receives, or nothing when the character is refused.
std::optional<char32_t> filterHexKey(char32_t typed, HexKeys keys);

}  // namespace standsim
