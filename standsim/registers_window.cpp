#include "registers_window.h"

#include "hex_edit.h"
#include "model_state.h"
#include "register_rules.h"
#include "stand_host.h"
#include "text_helpers.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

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

// The blue flag and bit-number rows over and under the bit string, starting where the edit's
// text starts. Their blanks line up with the bits in the window's proportional font, whose blank
// is half as wide as a digit, as the stand's windows had it.
QLabel* bitsLabel(const char* caption, int indent, QWidget* parent) {
    auto* l = new QLabel(text(caption), parent);
    l->setIndent(indent);
    QPalette blue = l->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(blue);
    return l;
}

}  // namespace

TLForm5::TLForm5(ModelState& state, StandHost& host, QWidget* main)
    : ToolWindow(main, "LForm5", text(kCaption), kHelpContext), m_state(state), m_host(host) {
    buildUi();
    connectEdits();
    const WindowRect at = arrangeForms(mainWindowFrame(*main), {width(), height()}).registers;
    move(at.left, at.top);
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
    const int indent = m_bits->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    flagGrid->addWidget(bitsLabel(kBitsAbove, indent, flags), 1, 0, 1, 4);
    flagGrid->addWidget(m_bits, 2, 0, 1, 4);
    flagGrid->addWidget(bitsLabel(kBitsBelow, indent, flags), 3, 0, 1, 4);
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

void TLForm5::connectEdits() {
    const auto spin = [this](const char* name) {
        return findChild<SpinButton*>(QString::fromLatin1(name));
    };
    const auto watch = [this](HexEdit* edit) {
        edit->installEventFilter(this);  // hints
        connect(edit, &HexEdit::left, this, [this, edit] { rewrite(edit); });
    };

    connect(m_flagEdit, &QLineEdit::textChanged, this, &TLForm5::flagChanged);
    connect(spin("FlSBttn"), &SpinButton::upClicked, this, [this] { spinFlags(true); });
    connect(spin("FlSBttn"), &SpinButton::downClicked, this, [this] { spinFlags(false); });
    watch(m_flagEdit);

    connect(m_pcEdit, &QLineEdit::textChanged, this, &TLForm5::pcChanged);
    connect(m_pcEdit, &HexEdit::clicked, this, [this] { rewrite(m_pcEdit); });
    connect(spin("PCSBttn"), &SpinButton::upClicked, this, [this] { spinPC(true); });
    connect(spin("PCSBttn"), &SpinButton::downClicked, this, [this] { spinPC(false); });
    watch(m_pcEdit);

    connect(m_spEdit, &QLineEdit::textChanged, this, &TLForm5::spChanged);
    connect(m_spEdit, &HexEdit::clicked, this, [this] { rewrite(m_spEdit); });
    connect(spin("SPSBttn"), &SpinButton::upClicked, this, [this] { spinSP(true); });
    connect(spin("SPSBttn"), &SpinButton::downClicked, this, [this] { spinSP(false); });
    watch(m_spEdit);

    for (const ByteRegister& r : kRegisters) {
        HexEdit* edit = findChild<HexEdit*>(QString::fromLatin1(r.edit));
        std::uint8_t& reg = m_state.*r.reg;
        const bool hl = r.reg == &ModelState::RegH || r.reg == &ModelState::RegL;
        connect(edit, &QLineEdit::textChanged, this, [this, &reg, hl](const QString& typed) {
            commitRegisterText(reg, typed.toStdString());
            if (hl) refreshMemBox();
        });
        const auto step = [this, &reg, edit](bool up) {
            reg = registerSpin(reg, up);
            rewrite(edit);
        };
        connect(spin(r.spin), &SpinButton::upClicked, this, [step] { step(true); });
        connect(spin(r.spin), &SpinButton::downClicked, this, [step] { step(false); });
        watch(edit);
    }
    m_memEdit->installEventFilter(this);
}

// --- the view refresh ----------------------------------------------------------------------------

void TLForm5::rewrite(HexEdit* edit) {
    if (edit == m_flagEdit)
        edit->rewrite(QString::fromStdString(ByteToHex(m_state.RegF)));
    else if (edit == m_pcEdit)
        edit->rewrite(QString::fromStdString(wordToHex(m_state.RegPC)));
    else if (edit == m_spEdit)
        edit->rewrite(QString::fromStdString(wordToHex(m_state.RegSP)));
    else
        for (const ByteRegister& r : kRegisters)
            if (edit->objectName() == QLatin1String(r.edit))
                edit->rewrite(QString::fromStdString(ByteToHex(m_state.*r.reg)));
}

void TLForm5::ReWriteForm() {
    rewrite(m_flagEdit);
    Flags();
    rewrite(m_pcEdit);
    rewrite(m_spEdit);
    for (const ByteRegister& r : kRegisters)
        rewrite(findChild<HexEdit*>(QString::fromLatin1(r.edit)));
}

void TLForm5::Flags() {
    const QString bits =
        QString::fromStdString(standsim::Flags(m_bits->text().toStdString(), m_state.RegF));
    if (m_bits->text() != bits) m_bits->setText(bits);
}

void TLForm5::refreshMemBox() {
    const QString box = QString::fromStdString(memBoxText(m_state));
    if (m_memEdit->text() != box) m_memEdit->setText(box);
}

void TLForm5::memCellShown(int offset) {
    const std::uint16_t hl = pairHL(m_state);
    if (hl >= kRamFirst && hl <= kRamLast && ramIndex(hl) == offset) refreshMemBox();
}

void TLForm5::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    ReWriteForm();
}

// --- change rules and spins ----------------------------------------------------------------------

void TLForm5::flagChanged() {
    switch (commitFlagText(m_state, m_flagEdit->text().toStdString())) {
        case EditVerdict::Stored: Flags(); break;
        case EditVerdict::Refused: rewrite(m_flagEdit); break;
        case EditVerdict::Ignored: break;
    }
}

void TLForm5::pcChanged() {
    if (commitPCText(m_state, m_pcEdit->text().toStdString()) == EditVerdict::Refused)
        rewrite(m_pcEdit);
    showTypedPC(m_state, m_host);
}

void TLForm5::spChanged() {
    const EditVerdict verdict = commitSPText(m_state, m_spEdit->text().toStdString());
    if (verdict == EditVerdict::Stored) m_host.SetSP();
    if (verdict != EditVerdict::Ignored) rewrite(m_spEdit);
}

void TLForm5::spinFlags(bool up) {
    m_state.RegF = flagSpin(m_state.RegF, up);
    rewrite(m_flagEdit);
    Flags();
}

void TLForm5::spinPC(bool up) {
    if (standsim::spinPC(m_state, up)) rewrite(m_pcEdit);  // the PC rule marks and shows it
}

void TLForm5::spinSP(bool up) {
    if (!standsim::spinSP(m_state, up)) return;
    rewrite(m_spEdit);
    m_host.SetSP();
}

// --- hints ---------------------------------------------------------------------------------------

QString TLForm5::hintOf(const QObject* edit) const {
    if (edit == m_memEdit)
        return QString::fromStdString(memBoxHint(m_state, m_memEdit->text().isEmpty()));
    if (edit == m_flagEdit) return QString::fromStdString(byteHint(m_state.RegF));
    if (edit == m_pcEdit) return QString::fromStdString(wordHint(m_state.RegPC));
    if (edit == m_spEdit) return QString::fromStdString(wordHint(m_state.RegSP));
    for (const ByteRegister& r : kRegisters)
        if (edit->objectName() == QLatin1String(r.edit))
            return QString::fromStdString(byteHint(m_state.*r.reg));
    return {};
}

bool TLForm5::eventFilter(QObject* watched, QEvent* event) {
    // The hint is computed from the model each time it is about to show.
    if (event->type() == QEvent::ToolTip)
        if (auto* w = qobject_cast<QWidget*>(watched)) w->setToolTip(hintOf(watched));
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace standsim
