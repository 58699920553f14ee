#pragma once
// What the emulator's small dialogs (300 about, 600 devices, 700 dump range) share, as their
// templates give it: the dialog's number as its objectName, its caption, its font, a fixed size
// in dialog units, its place at (47, 54) units from its owner's corner, modal for the owner only.
// The title bar offers the close box alone and the frame cannot be resized. Esc does nothing:
// only the dialog's buttons and its close box end it.
//
//   class AboutDialog : public TemplateDialog { ... };
//   AboutDialog::AboutDialog(QWidget* owner, ...)
//       : TemplateDialog(owner, ids::kAboutDialog, texts::kAboutCaption, {130, 70}) { ... }

#include "dialog_units.h"

#include <QDialog>

namespace emulator {

class TemplateDialog : public QDialog {
    Q_OBJECT

protected:
    // `size` in dialog units of the dialogs' font, MS Sans Serif 10 points.
    TemplateDialog(QWidget* owner, int id, const char* caption, QSize size);

    void keyPressEvent(QKeyEvent* event) override;
};

// The font of the small dialogs' templates.
inline constexpr const platform::DialogFont& kTemplateFont = platform::kMsSansSerif10;

}  // namespace emulator
