#include "registers_window.h"

#include "bit_legend.h"
#include "hex_edit.h"
#include "model_state.h"
#include "register_rules.h"
#include "stand_host.h"
#include "text_helpers.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <optional>

namespace standsim {

namespace {

constexpr const char* kCaption = "Регистры и флаги";
constexpr int kHelpContext = 21;
// A larger window would only show empty space; it is cut back to the design size.
constexpr int kMaxWidth = 198;
constexpr int kMaxHeight = 311;
constexpr const char* kSpinHint = "+1 / -1";
constexpr const char* kBitsAbove = "S  Z  0  AC 0  P  1  C";
constexpr const char* kBitsBelow = " 7  6  5   4  3   2  1  0";
constexpr const char* kBitsAtStart = "0  0  0   0   0  0  1  0";

// The byte registers in the order ReWriteForm writes them: edit, spin button, label, design
// hint and the register. A sits beside the M[H.L] box; the others go in pairs.
struct ByteRegister {
    const char* edit;
    const char* spin;
    const char* label;
    const char* hint;
    std::uint8_t ModelState::*reg;
};
constexpr std::array<ByteRegister, 7> kRegisters = {{
    {"RAEdit", "RASBttn", " A=", "Аккумулятор", &ModelState::RegA},
    {"RBEdit", "RBSBttn", "B=", "Регистр B", &ModelState::RegB},
    {"RCEdit", "RCSBttn", "C=", "Регистр C", &ModelState::RegC},
    {"RDEdit", "RDSBttn", "D=", "Регистр D", &ModelState::RegD},
    {"REEdit", "RESBttn", "E=", "Регистр E", &ModelState::RegE},
    {"RHEdit", "RHSBttn", "H=", "Регистр H", &ModelState::RegH},
    {"RLEdit", "RLSBttn", "L=", "Регистр L", &ModelState::RegL},
}};

constexpr int kRowHeight = 20;  // an edit and its spin button

// The window's fields in the order connectEdits adds them: FL=, the bit string, PC=, SP=, the
// seven registers A to L, the M[H.L] box.
constexpr std::size_t kFlagField = 0;
constexpr std::size_t kPCField = 2;
constexpr std::size_t kSPField = 3;
constexpr std::size_t kFirstRegisterField = 4;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

void compact(QGridLayout* grid) {
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
}

QLabel* label(const char* caption, QWidget* parent) {
    auto* l = new QLabel(text(caption), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

HexEdit* hexEdit(const char* name, int maxChars, const char* hint, QWidget* parent) {
    auto* edit = new HexEdit(maxChars, HexEdit::Enter::Refused, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(text(hint));
    // Room for the digits and no more, so the rows stay as narrow as the window.
    edit->setFixedSize(edit->fontMetrics().horizontalAdvance(QString(maxChars, u'D')) + 12,
                       kRowHeight);
    return edit;
}

SpinButton* spinButton(const char* name, QWidget* parent) {
    auto* spin = new SpinButton(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setToolTip(text(kSpinHint));
    spin->setFixedSize(15, kRowHeight);
    return spin;
}

// The blue flag and bit-number rows over and under the bit string, each letter and number
// over its bit.
BitLegend* bitLegend(const char* caption, QLineEdit& bits, QWidget* parent) {
    auto* legend = new BitLegend(text(caption), kBitStringPlaces, bits, parent);
    QPalette blue = legend->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    legend->setPalette(blue);
    return legend;
}

}  // namespace

TLForm5::TLForm5(ModelState& state, StandHost& host, QWidget* main)
    : ToolWindow(main, "LForm5", text(kCaption), kHelpContext), m_state(state), m_host(host) {
    buildUi();
    connectEdits();
    const WindowRect at = arrangeForms(mainWindowFrame(*main), outerSizeOf(*this)).registers;
    placeFrameAt(at.left, at.top);
}

void TLForm5::buildUi() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 3);
    layout->setSpacing(2);

    // "Регистр признаков": FL= and its spin, then the bit string between its two legends.
    auto* flags = new QGroupBox(text("Регистр признаков"), this);
    flags->setObjectName(QStringLiteral("GroupRgFl"));
    auto* flagGrid = new QGridLayout(flags);
    compact(flagGrid);
    flagGrid->setVerticalSpacing(0);
    m_flagEdit = hexEdit("FLEdit1", 2, "Регистр флагов", flags);
    flagGrid->addWidget(label("FL=", flags), 0, 0);
    flagGrid->addWidget(m_flagEdit, 0, 1);
    flagGrid->addWidget(spinButton("FlSBttn", flags), 0, 2, Qt::AlignLeft);
    flagGrid->setColumnStretch(3, 1);
    m_bits = new QLineEdit(text(kBitsAtStart), flags);
    m_bits->setObjectName(QStringLiteral("FLEdit2"));
    m_bits->setToolTip(text("Регистр флагов"));
    m_bits->setMaxLength(25);
    m_bits->setReadOnly(true);
    m_bits->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    m_bits->setFixedHeight(kRowHeight);
    flagGrid->addWidget(bitLegend(kBitsAbove, *m_bits, flags), 1, 0, 1, 4);
    flagGrid->addWidget(m_bits, 2, 0, 1, 4);
    flagGrid->addWidget(bitLegend(kBitsBelow, *m_bits, flags), 3, 0, 1, 4);
    layout->addWidget(flags);

    // "Указатели": PC= and SP=.
    auto* pointers = new QGroupBox(text("Указатели"), this);
    pointers->setObjectName(QStringLiteral("GroupPtr"));
    auto* pointerGrid = new QGridLayout(pointers);
    compact(pointerGrid);
    m_pcEdit = hexEdit("PCEdit", 4, "Счетчик команд", pointers);
    m_spEdit = hexEdit("SPEdit", 4, "Указатель стека", pointers);
    pointerGrid->addWidget(label("PC=", pointers), 0, 0);
    pointerGrid->addWidget(m_pcEdit, 0, 1);
    pointerGrid->addWidget(spinButton("PCSBttn", pointers), 0, 2);
    pointerGrid->addWidget(label("SP=", pointers), 1, 0);
    pointerGrid->addWidget(m_spEdit, 1, 1);
    pointerGrid->addWidget(spinButton("SPSBttn", pointers), 1, 2);
    pointerGrid->setColumnStretch(3, 1);
    layout->addWidget(pointers);

    // "Регистры РОН": A= with M[H.L]=, then B= C=, D= E=, H= L=.
    auto* registers = new QGroupBox(text("Регистры РОН"), this);
    registers->setObjectName(QStringLiteral("GroupReg"));
    auto* regGrid = new QGridLayout(registers);
    compact(regGrid);
    regGrid->setColumnMinimumWidth(3, 6);
    for (std::size_t i = 0; i < kRegisters.size(); ++i) {
        const ByteRegister& r = kRegisters[i];
        const int row = static_cast<int>(i + 1) / 2;
        const int column = i == 0 ? 0 : (i % 2 == 1 ? 0 : 4);
        regGrid->addWidget(label(r.label, registers), row, column);
        regGrid->addWidget(hexEdit(r.edit, 2, r.hint, registers), row, column + 1);
        regGrid->addWidget(spinButton(r.spin, registers), row, column + 2);
    }
    m_memEdit = new QLineEdit(registers);
    m_memEdit->setObjectName(QStringLiteral("MemEdit"));
    m_memEdit->setToolTip(text("Ячейка ОЗУ с адресом в H.L"));
    m_memEdit->setMaxLength(2);
    m_memEdit->setReadOnly(true);
    m_memEdit->setFocusPolicy(Qt::ClickFocus);
    m_memEdit->setFixedSize(m_flagEdit->size());
    QPalette grey = m_memEdit->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    m_memEdit->setPalette(grey);
    regGrid->addWidget(label("M[H.L]=", registers), 0, 4);
    regGrid->addWidget(m_memEdit, 0, 5);
    regGrid->setColumnStretch(7, 1);
    layout->addWidget(registers);
    layout->addStretch(1);

    setMaximumSize(kMaxWidth, kMaxHeight);
    resize(sizeHint().boundedTo(maximumSize()));

    // Tab walks the editable values in their rows.
    QWidget* previous = m_flagEdit;
    for (QWidget* next : std::initializer_list<QWidget*>{m_pcEdit, m_spEdit}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (const ByteRegister& r : kRegisters) {
        QWidget* next = findChild<HexEdit*>(QString::fromLatin1(r.edit));
        setTabOrder(previous, next);
        previous = next;
    }
}

// Every edit of the window with the text it shows. QLineEdit::setText lays the text out, which
// costs more than an instruction: during a free run the texts reach the edits once a frame,
// while the change rules run at once with each new text, as for any write. A refresh compares
// the model value as a number first: after most instructions most values are as they were, and
// making their texts anew would cost more than the instruction.
struct TLForm5::Field {
    static constexpr int kUnknown = -1;  // the text is not known to be that of a model value

    QLineEdit* edit = nullptr;
    QString text;                              // what the edit shows, or shows with the next frame
    bool pending = false;                      // text not yet in the edit
    std::function<int()> value;                // the model value, whose text model() gives
    std::function<QString()> model;            // the model value's text; none for FLEdit2
    std::function<void(const QString&)> rule;  // the change rule; none for FLEdit2 and MemEdit
    int shownValue = kUnknown;                 // the value whose text `text` is
    bool typing = false;        // the edit holds what the user typed, not a model text
    int typedOver = kUnknown;   // the model value when the user last typed
};

TLForm5::~TLForm5() = default;

TLForm5::Field& TLForm5::field(const QObject* edit) {
    for (Field& f : m_fields)
        if (f.edit == edit) return f;
    return m_fields.front();  // every edit of the window has its field
}

void TLForm5::connectEdits() {
    const auto spin = [this](const char* name) {
        return findChild<SpinButton*>(QString::fromLatin1(name));
    };
    const auto hex = [](std::string digits) { return QString::fromStdString(digits); };
    // Each edit starts showing its model value, so that the first ReWriteForm finds the same
    // texts and runs no change rule: the PC rule would otherwise show a fetch on the front
    // panel's bus over the start-up state that the panel shows.
    const auto add = [this](QLineEdit* edit, std::function<int()> value,
                            std::function<QString()> model,
                            std::function<void(const QString&)> rule) {
        if (model) {
            const QSignalBlocker quiet(edit);
            edit->setText(model());
        }
        m_fields.push_back(
            {edit, edit->text(), false, std::move(value), std::move(model), std::move(rule)});
        edit->installEventFilter(this);  // hints
        if (auto* typed = qobject_cast<HexEdit*>(edit)) {
            connect(typed, &QLineEdit::textEdited, this,
                    [this, typed] { field(typed).typing = true; });
            connect(typed, &QLineEdit::textChanged, this, [this, typed](const QString& text) {
                Field& f = field(typed);
                f.text = text;
                f.shownValue = Field::kUnknown;  // typed, or written by a rule
                f.pending = false;
                f.rule(text);
                if (f.typing) f.typedOver = f.value();
            });
            connect(typed, &HexEdit::left, this, [this, typed] { rewrite(field(typed)); });
        }
    };

    add(
        m_flagEdit, [this] { return m_state.RegF; },
        [this, hex] { return hex(ByteToHex(m_state.RegF)); },
        [this](const QString& text) { flagChanged(text); });
    // The bit string has no model text of its own: Flags() rewrites its flag characters from
    // RegF and keeps the others.
    add(m_bits, {}, {}, {});
    add(
        m_pcEdit, [this] { return m_state.RegPC; },
        [this, hex] { return hex(wordToHex(m_state.RegPC)); },
        [this](const QString& text) { pcChanged(text); });
    add(
        m_spEdit, [this] { return m_state.RegSP; },
        [this, hex] { return hex(wordToHex(m_state.RegSP)); },
        [this](const QString& text) { spChanged(text); });
    for (const ByteRegister& r : kRegisters) {
        std::uint8_t& reg = m_state.*r.reg;
        const bool hl = r.reg == &ModelState::RegH || r.reg == &ModelState::RegL;
        add(
            findChild<HexEdit*>(QString::fromLatin1(r.edit)), [&reg] { return reg; },
            [&reg, hex] { return hex(ByteToHex(reg)); },
            [this, &reg, hl](const QString& text) {
                commitRegisterText(reg, text.toStdString());
                if (hl) refreshMemBox();
            });
    }
    // The box shows the cell at H.L, or nothing when H.L lies outside RAM.
    constexpr int kNoCell = 0x100;
    add(
        m_memEdit,
        [this] {
            const std::uint16_t hl = pairHL(m_state);
            return hl < kRamFirst || hl > kRamLast ? kNoCell : m_state.Ram.read(ramIndex(hl));
        },
        [this] { return QString::fromStdString(memBoxText(m_state)); }, {});
    Q_ASSERT(m_fields[kFlagField].edit == m_flagEdit && m_fields[kPCField].edit == m_pcEdit &&
             m_fields[kSPField].edit == m_spEdit && m_fields.back().edit == m_memEdit);

    connect(m_pcEdit, &HexEdit::clicked, this, [this] { rewrite(field(m_pcEdit)); });
    connect(m_spEdit, &HexEdit::clicked, this, [this] { rewrite(field(m_spEdit)); });
    connect(spin("FlSBttn"), &SpinButton::upClicked, this, [this] { spinFlags(true); });
    connect(spin("FlSBttn"), &SpinButton::downClicked, this, [this] { spinFlags(false); });
    connect(spin("PCSBttn"), &SpinButton::upClicked, this, [this] { spinPC(true); });
    connect(spin("PCSBttn"), &SpinButton::downClicked, this, [this] { spinPC(false); });
    connect(spin("SPSBttn"), &SpinButton::upClicked, this, [this] { spinSP(true); });
    connect(spin("SPSBttn"), &SpinButton::downClicked, this, [this] { spinSP(false); });
    for (const ByteRegister& r : kRegisters) {
        std::uint8_t& reg = m_state.*r.reg;
        Field* f = &field(findChild<HexEdit*>(QString::fromLatin1(r.edit)));
        const auto step = [this, &reg, f](bool up) {
            reg = registerSpin(reg, up);
            rewrite(*f);
        };
        connect(spin(r.spin), &SpinButton::upClicked, this, [step] { step(true); });
        connect(spin(r.spin), &SpinButton::downClicked, this, [step] { step(false); });
    }

    connect(&m_frame, &FrameTimer::timeout, this, &TLForm5::showPendingTexts);
}

// --- the view refresh ----------------------------------------------------------------------------

void TLForm5::show(Field& f, const QString& text) {
    if (f.text == text) return;  // an identical text runs no change rule
    f.text = text;
    f.shownValue = Field::kUnknown;
    f.typing = false;
    if (m_state.Running) {
        f.pending = true;
        m_frame.request();
        if (f.rule) f.rule(text);
        return;
    }
    f.pending = false;
    if (f.edit->text() != text)
        f.edit->setText(text);  // textChanged runs the change rule
    else if (f.rule)
        f.rule(text);  // the edit still showed this text while another one was on its way
}

void TLForm5::showPendingTexts() {
    for (Field& f : m_fields) {
        if (!f.pending) continue;
        f.pending = false;
        f.typing = false;
        const QSignalBlocker quiet(f.edit);  // the rule ran with the text already
        f.edit->setText(f.text);
    }
}

void TLForm5::rewrite(Field& f) {
    if (!f.model) return;  // the bit string: Flags() shows it
    const int value = f.value();
    if (value == f.shownValue) return;  // the same text again: nothing to show, no rule to run
    const QString text = f.model();
    show(f, text);
    // Unless the rule that ran changed the text or the value, the field now shows this value.
    if (f.shownValue == Field::kUnknown && f.text == text && f.value() == value)
        f.shownValue = value;
}

void TLForm5::refresh(Field& f) {
    // The digits the user is typing stay while the model keeps the value they were typed over:
    // a refresh after every instruction of a run would otherwise put the old value back between
    // two keys.
    if (f.typing && f.edit->hasFocus() && f.value() == f.typedOver) return;
    rewrite(f);
}

void TLForm5::ReWriteForm() {
    const bool outer = !m_inReWriteForm;  // a change rule may refresh the window again
    m_inReWriteForm = true;
    refresh(m_fields[kFlagField]);
    Flags();
    refresh(m_fields[kPCField]);
    refresh(m_fields[kSPField]);
    for (std::size_t i = 0; i < kRegisters.size(); ++i) refresh(m_fields[kFirstRegisterField + i]);
    if (outer) m_inReWriteForm = false;
}

void TLForm5::Flags() {
    Field& bits = field(m_bits);
    if (bits.shownValue == m_state.RegF) return;  // its flag characters show RegF already
    show(bits, QString::fromStdString(standsim::Flags(bits.text.toStdString(), m_state.RegF)));
    bits.shownValue = m_state.RegF;
}

void TLForm5::refreshMemBox() { rewrite(field(m_memEdit)); }

void TLForm5::memCellShown(int offset) {
    const std::uint16_t hl = pairHL(m_state);
    if (hl >= kRamFirst && hl <= kRamLast && ramIndex(hl) == offset) refreshMemBox();
}

void TLForm5::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    ReWriteForm();
    showPendingTexts();
}

// --- change rules and spins ----------------------------------------------------------------------

void TLForm5::flagChanged(const QString& text) {
    switch (commitFlagText(m_state, text.toStdString())) {
        case EditVerdict::Stored: Flags(); break;
        case EditVerdict::Refused: rewrite(field(m_flagEdit)); break;
        case EditVerdict::Ignored: break;
    }
}

void TLForm5::pcChanged(const QString& text) {
    if (commitPCText(m_state, text.toStdString()) == EditVerdict::Refused) rewrite(field(m_pcEdit));
    // In a free run the interpreter refreshes this window after every instruction and then marks
    // the PC row and shows the fetch itself: doing both here as well would double the cost of an
    // instruction and show nothing new.
    if (m_inReWriteForm && m_state.Running) return;
    showTypedPC(m_state, m_host);
}

void TLForm5::spChanged(const QString& text) {
    const EditVerdict verdict = commitSPText(m_state, text.toStdString());
    if (verdict == EditVerdict::Stored) m_host.SetSP();
    if (verdict != EditVerdict::Ignored) rewrite(field(m_spEdit));
}

void TLForm5::spinFlags(bool up) {
    m_state.RegF = flagSpin(m_state.RegF, up);
    rewrite(field(m_flagEdit));
    Flags();
}

void TLForm5::spinPC(bool up) {
    // The PC rule marks the new row and shows the fetch.
    if (standsim::spinPC(m_state, up)) rewrite(field(m_pcEdit));
}

void TLForm5::spinSP(bool up) {
    if (!standsim::spinSP(m_state, up)) return;
    rewrite(field(m_spEdit));
    m_host.SetSP();
}

// --- hints ---------------------------------------------------------------------------------------

std::optional<QString> TLForm5::hintOf(const QObject* edit) const {
    if (edit == m_memEdit)
        return QString::fromStdString(memBoxHint(m_state, m_fields.back().text.isEmpty()));
    if (edit == m_flagEdit) return QString::fromStdString(byteHint(m_state.RegF));
    if (edit == m_pcEdit) return QString::fromStdString(wordHint(m_state.RegPC));
    if (edit == m_spEdit) return QString::fromStdString(wordHint(m_state.RegSP));
    for (const ByteRegister& r : kRegisters)
        if (edit->objectName() == QLatin1String(r.edit))
            return QString::fromStdString(byteHint(m_state.*r.reg));
    return std::nullopt;  // the bit string keeps its own hint
}

bool TLForm5::eventFilter(QObject* watched, QEvent* event) {
    // The hint is computed from the model each time it is about to show.
    if (event->type() == QEvent::ToolTip)
        if (auto* w = qobject_cast<QWidget*>(watched))
            if (const std::optional<QString> hint = hintOf(watched)) w->setToolTip(*hint);
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace standsim
