#pragma once
// The tool windows' hexadecimal edits on Qt: the stand's key filter on a line edit, and writes
// that leave an edit alone when it already shows the text.
//
//   installHexKeys(edit, HexKeys::Digits);   // a-f go in upper case, "g" and Enter do nothing
//   setTextIfChanged(edit, "0BB0");          // textChanged (the edit's change rule) only if new
//
// The filter acts on key events that carry a character (QKeyEvent::text()); keys without one
// (arrows, Home, shortcuts that Qt consumed) are the edit's own. Pasting with the mouse or
// Shift+Ins is not a typed character and is not filtered: the change rules check every text.

#include "hex_keys.h"

#include <QString>

#include <string>

class QLineEdit;

namespace standsim {

void installHexKeys(QLineEdit* edit, HexKeys keys);

// Writes the text only when the edit shows another one, as a VCL edit's OnChange fires only for
// a new text.
void setTextIfChanged(QLineEdit* edit, const QString& text);
void setTextIfChanged(QLineEdit* edit, const std::string& utf8);

}  // namespace standsim
