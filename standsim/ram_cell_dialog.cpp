/*
 * Runs the modal editor for one RAM cell, with RamCellEdit holding the address and value and the
 * widgets only showing them. The edit method sets the address, fills the dialog through openCell
 * and then blocks in exec. Each command acts on m_cell first and then calls showCell to copy the
 * result into the labels and the edit field. In the other direction, a change of the field's text
 * reaches m_cell through textChanged, so the field and EditValue stay together. The close button
 * and the close box both end in closeClick.
 */
#include "ram_cell_dialog.h"

#include "hex_edit.h"
#include "model_state.h"
#include "text_helpers.h"
#include "tool_window.h"

#include "qt_frame_watch.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace standsim {

namespace {

constexpr const char* kCaption = "Редактирование памяти";
constexpr int kHelpContext = 26;
// A minimum in pixels: buildUi takes the larger of this and the layout's hint in each dimension,
// so a hint of 300 by 80 gives a dialog of 300 by 88.
constexpr int kClientWidth = 260;
constexpr int kClientHeight = 88;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// The hint may be empty but not null, since its first character is read. Object names are Latin-1,
// captions and hints UTF-8.
QLabel* label(const char* name, const char* caption, const char* hint, QWidget* parent) {
    auto* l = new QLabel(text(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    if (*hint) l->setToolTip(text(hint));
    return l;
}

QPushButton* button(const char* name, const char* caption, const char* hint, QWidget* parent) {
    auto* b = new QPushButton(text(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(text(hint));
    return b;
}

// The new value's edit: every typed letter goes in upper case and no character is refused;
// the change rule keeps only a valid byte.
class UpperCaseEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        // Only single letters a-z are changed: 'f' arrives as 'F', while other characters, and
        // text pasted from the context menu, go in as they are.
        if (typed.size() == 1 && typed.front() >= QLatin1Char('a') &&
            typed.front() <= QLatin1Char('z')) {
            QKeyEvent upper(event->type(), event->key(), event->modifiers(), typed.toUpper(),
                            event->isAutoRepeat(), static_cast<ushort>(event->count()));
            QLineEdit::keyPressEvent(&upper);
            // The line edit judged the copy, so its verdict is carried back; Qt uses the original
            // event to decide whether the parent gets the key too.
            event->setAccepted(upper.isAccepted());
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

}  // namespace

// The three references are kept for the dialog's whole life, so the state, the host and the grid
// must outlive it.
TFrmDataEdit1::TFrmDataEdit1(ModelState& state, StandHost& host, ProgramGrid& programGrid,
                             QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_state(state),
      m_host(host),
      m_programGrid(programGrid) {
    setObjectName(QStringLiteral("FrmDataEdit1"));
    setWindowTitle(text(kCaption));
    setProperty("helpContext", kHelpContext);
    setModal(true);
    setFont(standFont());
    buildUi();
}

void TFrmDataEdit1::buildUi() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    // The top panel: the address and the cell's present value.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* panelRow = new QHBoxLayout(panel);
    panelRow->setContentsMargins(6, 2, 6, 2);
    m_address = label("L2", "", "Текущий адрес", panel);
    m_value = label("L4", "", "Текущее значение", panel);
    QFont bold = m_address->font();
    bold.setBold(true);
    m_address->setFont(bold);
    m_value->setFont(bold);
    panelRow->addWidget(label("L1", "Адрес ОЗУ: ", "", panel));
    panelRow->addWidget(m_address);
    panelRow->addStretch(1);
    panelRow->addWidget(label("L3", "Значение: ", "", panel));
    panelRow->addWidget(m_value);
    layout->addWidget(panel);

    // The new value with its spin button, and the four commands.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    m_edit = new UpperCaseEdit(this);
    m_edit->setObjectName(QStringLiteral("DataEdit1"));
    m_edit->setToolTip(text("Новое значение"));
    m_edit->setMaxLength(2);
    m_edit->setFixedWidth(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("DDD")) + 8);
    auto* spin = new SpinButton(this);
    spin->setObjectName(QStringLiteral("SpinButton1"));
    spin->setToolTip(text("Увеличить/Уменьшить"));
    spin->setFixedSize(15, 21);
    spin->setFocusPolicy(Qt::TabFocus);
    m_save = button("BBtnSave", "Зап.+Увел.", "Записать в ячейку ОЗУ и увеличить адрес", this);
    // Enter in the value field presses this button. Push buttons in a QDialog are auto-default, so
    // another one that has the focus takes Enter itself.
    m_save->setDefault(true);
    auto* back = button("BBtnBack", "Назад", "Уменьшить адрес", this);
    auto* forward = button("BBtnForward", "Вперед", "Увеличить адрес", this);
    auto* closeButton = button("BBtnClose", "Закрыть", "Закрыть окно", this);

    auto* valueRow = new QHBoxLayout;
    valueRow->setSpacing(4);
    valueRow->addWidget(label("L5", "Новое значение:", "", this));
    valueRow->addWidget(m_edit);
    valueRow->addWidget(spin);
    valueRow->addStretch(1);
    grid->addLayout(valueRow, 0, 0, 1, 2);
    grid->addWidget(m_save, 0, 2);
    grid->addWidget(back, 1, 0);
    grid->addWidget(forward, 1, 1);
    grid->addWidget(closeButton, 1, 2);
    layout->addLayout(grid);

    // The chain puts the spin button last; in order of creation it would come straight after the
    // edit field.
    setTabOrder(m_edit, m_save);
    setTabOrder(m_save, back);
    setTabOrder(back, forward);
    setTabOrder(forward, closeButton);
    setTabOrder(closeButton, spin);

    // Fires for setText as well as for typing, which lets showCell set EditValue merely by filling
    // the field.
    connect(m_edit, &QLineEdit::textChanged, this,
            [this](const QString& typed) { m_cell.typed(typed.toStdString()); });
    // EditValue is stepped first and then written to the field as hexadecimal; the resulting
    // textChanged hands the same value back to m_cell.
    const auto step = [this](bool up) {
        m_cell.spin(up);
        m_edit->setText(QString::fromStdString(ByteToHex(m_cell.EditValue)));
    };
    connect(spin, &SpinButton::upClicked, this, [step] { step(true); });
    connect(spin, &SpinButton::downClicked, this, [step] { step(false); });
    spin->installEventFilter(this);  // with the focus, Up and Down press it
    connect(m_save, &QPushButton::clicked, this, &TFrmDataEdit1::saveClick);
    connect(forward, &QPushButton::clicked, this, &TFrmDataEdit1::forwardClick);
    connect(back, &QPushButton::clicked, this, &TFrmDataEdit1::backClick);
    connect(closeButton, &QPushButton::clicked, this, &TFrmDataEdit1::closeClick);

    setFixedSize(sizeHint().expandedTo(QSize(kClientWidth, kClientHeight)));
}

void TFrmDataEdit1::edit(int offset) {
    // exec runs a nested event loop, so a window can call this again while the dialog is up.
    // Returning here keeps EditAdr on the cell being shown.
    if (isVisible()) return;  // already open on a cell
    m_cell.EditAdr = offset;
    openCell();
    exec();
}

void TFrmDataEdit1::openCell() {
    // Has to come before showCell, which displays what m_cell holds.
    m_cell.open(m_state);
    showCell();
    m_save->setEnabled(!m_state.FileName.empty());  // only while a program is open
    platform::centreByFrame(*this);
    m_edit->setFocus();
    selectValue();
}

// The value is read at this moment. If a running program writes the cell afterwards, the label
// keeps the old byte until the next call.
void TFrmDataEdit1::showCell() {
    m_address->setText(QString::fromStdString(m_cell.addressText()));
    const QString value = QString::fromStdString(m_cell.valueText(m_state));
    m_value->setText(value);
    m_edit->setText(value);  // EditValue follows through the change rule
}

// The field takes at most two characters, so with "3F" in it and nothing selected a further digit
// would be refused. With the text selected, typing 5 replaces it and leaves "5".
void TFrmDataEdit1::selectValue() { m_edit->selectAll(); }

void TFrmDataEdit1::saveClick() {
    m_cell.save(m_state, m_host);  // the grids and the M[H.L] box show the byte
    // Saving also moves to the next address, so both labels and the field are filled again. With
    // the focus back in the field, bytes can be entered in a row: type, Enter, type, Enter.
    showCell();
    m_edit->setFocus();
    selectValue();
}

void TFrmDataEdit1::forwardClick() {
    // When the step is refused, the display and any text typed so far stay. After a successful
    // step the typed text is replaced by the new cell's value and is not written.
    if (!m_cell.forward(m_state)) return;
    showCell();
    selectValue();
}

void TFrmDataEdit1::backClick() {
    if (!m_cell.back(m_state)) return;
    showCell();
    selectValue();
}

void TFrmDataEdit1::closeClick() {
    // Hides the dialog and tells exec to end, but exec returns only after this slot has, so m_cell
    // is closed before edit returns to its caller.
    QDialog::done(QDialog::Accepted);
    m_cell.close(m_state, m_host, m_programGrid);
}

// QDialog's close event calls this and ignores the close if the dialog is still visible
// afterwards; closeClick has hidden it by then.
void TFrmDataEdit1::reject() { closeClick(); }

bool TFrmDataEdit1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* spin = qobject_cast<SpinButton*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The spin button takes the focus by Tab only. Its arrow keys are turned into clicks on
        // its two halves and go no further.
        if (spin && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            (key == Qt::Key_Up ? spin->upButton() : spin->downButton())->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmDataEdit1::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Esc with reject, which here means closeClick.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace standsim
