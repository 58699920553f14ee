/*
 * Builds the two hexadecimal fields and their buttons, then takes the typed range through check,
 * save and close. accept() either shows a refusal and leaves the fields for correction, or starts
 * the shell's save and returns with the dialog still open. The callback given to the shell is what
 * ends it. Between the two, m_saving blocks both a second accept() and a reject().
 */
#include "save_dump_dialog.h"

#include "control_ids.h"
#include "hex_input.h"
#include "texts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace emulator {
SaveDumpDialog::SaveDumpDialog(QWidget* owner, EmulatorShell& shell,
                               platform::MessageService& messages)
    : TemplateDialog(owner, ids::kSaveDumpDialog, texts::kSaveCaption, {120, 70}),
      m_shell(shell),
      m_messages(messages) {
    constexpr const platform::DialogFont& kFont = kTemplateFont;

    auto label = [this](const char* text, int x, int y, int w, Qt::Alignment align = {}) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(platform::dialogRect(kFont, x, y, w, 8));
        l->setAlignment(align | Qt::AlignVCenter);
    };
    label(texts::kHexHint, 5, 5, 110, Qt::AlignHCenter);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    QRect lineArea = platform::dialogRect(kFont, 2, 15, 116, 1);
    // Height is set in pixels, since a sunken line needs two of them however many one dialog unit
    // gives.
    lineArea.setHeight(2);
    line->setGeometry(lineArea);
    label(texts::kLabelStart, 5, 20, 70);
    label(texts::kLabelLength, 5, 30, 70);

    auto field = [this](int id, const char* text, int y) {
        auto* edit = new QLineEdit(QString::fromUtf8(text), this);
        edit->setObjectName(QString::number(id));
        edit->setGeometry(platform::dialogRect(kFont, 80, y, 35, 8));
        edit->setFrame(false);
        edit->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
        return edit;
    };
    m_start = field(ids::kStartField, texts::kInitialValue, 20);
    m_length = field(ids::kLengthField, texts::kInitialLength, 30);

    auto button = [this](int id, const char* text, int x) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::number(id));
        b->setGeometry(platform::dialogRect(kFont, x, 50, 40, 14));
        return b;
    };
    m_ok = button(ids::kOk, texts::kButtonOk, 10);
    m_ok->setDefault(true);
    m_cancel = button(ids::kCancel, texts::kButtonCancel, 70);
    connect(m_ok, &QPushButton::clicked, this, &SaveDumpDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &SaveDumpDialog::reject);
}

void SaveDumpDialog::accept() {
    if (m_saving) return;
    const auto checked =
        checkSaveRange(m_start->text().toStdString(), m_length->text().toStdString());
    if (const auto* refusal = std::get_if<const char*>(&checked)) {
        m_messages.show({*refusal, texts::kCaptionError, platform::MessageIcon::None,
                         platform::MessageButtons::Ok, this});
        return;
    }
    // Set before the shell is called, so it holds whether the callback runs inside saveDump or
    // later; set afterwards, an immediate callback would leave it true for good.
    m_saving = true;
    m_ok->setEnabled(false);
    m_cancel->setEnabled(false);
    m_shell.saveDump(this, std::get<SaveRange>(checked), [this] {
        m_saving = false;
        // The qualified call closes the dialog; a plain accept() would enter the override above
        // and start another save.
        QDialog::accept();
    });
}

// QDialog sends the close box here too, so ignoring the call keeps the dialog open during a save.
// The callback holds `this` and must not outlive it.
void SaveDumpDialog::reject() {
    if (!m_saving) QDialog::reject();
}

}  // namespace emulator
