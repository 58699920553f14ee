/*
 * Builds the modal settings dialog with its five tab pages in code and keeps its widgets in step
 * with the OptionsCommands object it is given. A user's change travels from a widget signal
 * through the lambdas of connectControls to a command of m_options. In the other direction,
 * showControls copies m_options.controls() into the widgets with their signals blocked, so the
 * copy does not come back as a user's change. The pages must be built before anything is
 * connected, because connecting uses the member pointers the builders set and finds the spin
 * buttons by object name. Showing and finishing the dialog are passed on as FormShow and
 * FormClose, and OK adds BitBtn7Click before the close.
 */
#include "options_dialog.h"

#include "hex_edit.h"
#include "options_commands.h"
#include "options_rules.h"
#include "tool_window.h"

#include "qt_frame_watch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace standsim {

namespace {

constexpr const char* kCaption = "Настройки";
constexpr int kHelpContext = 11;
// Every position in this dialog is an absolute pixel value measured against this size. The page
// control ends at 4 + 254 = 258, the buttons run from 266 to 292, and 8 pixels stay free below
// them; a new height means moving all of these.
constexpr int kClientWidth = 371, kClientHeight = 300;

constexpr const char* kPageCompile = "Компиляция";
constexpr const char* kPageProgram = "Программа";
constexpr const char* kPageStand = "Стенд";
constexpr const char* kPageRst = "RST—адреса";
constexpr const char* kPageAutomation = "Автоматизация";

constexpr const char* kDefaultButton = "По умолчанию";
constexpr const char* kOkButton = "OK";
constexpr const char* kCancelButton = "Отмена";

// The explanations open with 19 blanks, which indent their first line.
constexpr const char* kIndent = "                   ";
constexpr const char* kCompileNote =
    "Установите адрес ОЗУ, начиная с которого  будет производиться запись проассемблированной "
    "программы.";
constexpr const char* kProgramNote =
    "Установите приоритет  пользовательской программы при ее выполнении.";
constexpr const char* kStandNote = "Выберете моделирование необходимого стенда ";
constexpr const char* kRstNote =
    "Установите адреса, по которым будет производииться передача управления для RST — команд. ";

// The speed track bar's positions 1 (top) to 7.
constexpr const char* kSpeedLevels[] = {"Наивысший", "Очень высокий", "Высокий", "Нормальный",
                                        "Низкий",    "Очень низкий",  "Низший"};

constexpr const char* kNewStand = "Моделирование нового стенда";
constexpr const char* kOldStand = "Моделирование старого стенда";

constexpr const char* kRst0Text = "Сброс";
constexpr const char* kRst0Hint = "Сброс программы";
constexpr const char* kRst1Text = "Останов";
constexpr const char* kRst1Hint = "Останов программы";
constexpr const char* kRstHint = "Адрес прерывающей программы для RST";  // + the digit and a blank
constexpr const char* kSpinHint = "+1 / -1";

constexpr const char* kAutoAsm = "Автоматическое ассемблирование мнемокодов при открытии файла.";
constexpr const char* kAutoDisAsm =
    "Автоматическое дизассемблирование HEX-кодов при открытии файла.";

// The widths add up to 356. buildStandPage repeats the three numbers when it sizes the grid, so
// change them in both places.
constexpr int kPortColumnWidths[kPortTableColumns] = {263, 47, 46};
constexpr int kPortRowHeight = 18;

// The label belongs to the parent page, which deletes it. Font and palette are fetched as copies,
// so each has to be set back on the label for its change to show.
QLabel* note(const QString& text, QWidget* parent, const QRect& at) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // keeps the leading blanks
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));  // navy
    label->setPalette(palette);
    label->setGeometry(at);
    return label;
}

// The captions above are narrow UTF-8 literals holding Cyrillic text, so they need this conversion
// before they reach a widget.
QString utf8(const char* text) { return QString::fromUtf8(text); }

// Our sans serif is wider than the stand's own font: a control whose text would not fit is
// given the same face narrowed, as far as `fits` needs and the face allows.
template <typename Fits>
void narrowUntil(QWidget* control, Fits fits) {
    QFont font = control->font();
    // Tries the widths 100, 87 and 75 percent in turn. The font is set before each test, so `fits`
    // has to measure the control as it is now. When none of them fits, the control keeps the
    // narrowest one.
    for (const int stretch : {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed}) {
        font.setStretch(stretch);
        control->setFont(font);
        if (fits()) return;
    }
}

// Every cell must already have its item and every column its width, since item(r, c) is
// dereferenced unchecked. Six pixels of each column are kept free of text: in the 47-pixel column
// a text of 41 pixels still fits and one of 42 does not.
bool textsFit(const QTableWidget& grid) {
    const QFontMetrics metrics(grid.font());
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            if (metrics.horizontalAdvance(grid.item(r, c)->text()) + 6 > grid.columnWidth(c))
                return false;
    return true;
}

// The edit must have its geometry before this call, because the spin button takes its position and
// height from it. The object name matters beyond styling: connectControls finds the button by it.
SpinButton* spinBeside(QWidget* edit, const char* name, const QString& hint) {
    auto* spin = new SpinButton(edit->parentWidget());
    spin->setObjectName(QString::fromLatin1(name));
    spin->setToolTip(hint);
    // QRect::right() is left + width - 1, so one more pixel puts the button flush against the
    // edit. The compile page's edit at 142, 56 wide, has its right at 197 and its button at 198.
    spin->setGeometry(edit->geometry().right() + 1, edit->y(), 15, edit->height());
    return spin;
}

}  // namespace

// The order of the steps counts: connecting needs the finished widgets, and the first showControls
// comes before the listener is registered. Only a reference to `options` is kept, so that object
// has to outlive the dialog's use of it.
TLForm7::TLForm7(OptionsCommands& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_options(options) {
    buildUi();
    connectControls();
    showControls();
    m_options.setListener([this] { showControls(); });
}

void TLForm7::buildUi() {
    setObjectName(QStringLiteral("LForm7"));
    setWindowTitle(utf8(kCaption));
    setProperty("helpContext", kHelpContext);
    setFont(standFont());
    setFixedSize(kClientWidth, kClientHeight);
    setModal(true);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setGeometry(4, 4, kClientWidth - 8, 254);
    m_pages->addTab(buildCompilePage(), utf8(kPageCompile));
    m_pages->addTab(buildProgramPage(), utf8(kPageProgram));
    m_pages->addTab(buildStandPage(), utf8(kPageStand));
    m_pages->addTab(buildRstPage(), utf8(kPageRst));
    m_pages->addTab(buildAutomationPage(), utf8(kPageAutomation));
    m_pages->setCurrentIndex(0);  // the first time; afterwards the page last shown
    // All five tabs in one row, as the stand shows them: less room around each caption, and
    // narrower letters if that is not enough. The tab under the mouse is highlighted.
    QTabBar* tabs = m_pages->tabBar();
    // The style sheet is set before the width is measured below, because its padding is part of
    // the tab bar's size hint.
    tabs->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 5px; } QTabBar::tab:hover { color: #0000C0; }"));
    narrowUntil(tabs, [&] { return tabs->sizeHint().width() <= m_pages->width(); });

    m_bitBtnDef = new QPushButton(utf8(kDefaultButton), this);
    m_bitBtnDef->setObjectName(QStringLiteral("BitBtnDef"));
    m_bitBtnDef->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_bitBtnDef->setGeometry(8, 266, 112, 26);
    // Push buttons in a QDialog are auto-default unless told otherwise, and one that has the focus
    // would then take Enter for itself. Switching this off here and on the cancel button leaves
    // Enter to OK.
    m_bitBtnDef->setAutoDefault(false);

    auto* ok = new QPushButton(utf8(kOkButton), this);
    ok->setObjectName(QStringLiteral("BitBtn7"));
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setGeometry(196, 266, 80, 26);
    ok->setDefault(true);  // Enter

    auto* cancel = new QPushButton(utf8(kCancelButton), this);
    cancel->setObjectName(QStringLiteral("BitBtn8"));
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cancel->setGeometry(283, 266, 80, 26);
    cancel->setAutoDefault(false);  // Esc: QDialog's own reject

    // The command must run before accept(), because accept() leads to done(), which calls
    // FormClose.
    connect(ok, &QPushButton::clicked, this, [this] {
        m_options.BitBtn7Click();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Like the other builders, this creates its page without a parent; addTab in buildUi makes it part
// of the dialog, which then owns it and can find its children by name.
QWidget* TLForm7::buildCompilePage() {
    auto* page = new QWidget;
    note(utf8(kIndent) + utf8(kCompileNote), page, QRect(8, 16, 339, 60));
    m_iniAddEdit = new HexEdit(4, HexEdit::Enter::Passes, page);
    m_iniAddEdit->setObjectName(QStringLiteral("IniAddEdit1"));
    m_iniAddEdit->setGeometry(142, 104, 56, 21);
    spinBeside(m_iniAddEdit, "IniAddSBttn", QString());
    return page;
}

QWidget* TLForm7::buildProgramPage() {
    auto* page = new QWidget;
    note(utf8(kIndent) + utf8(kProgramNote), page, QRect(8, 8, 339, 34));
    m_trackBar = new QSlider(Qt::Vertical, page);
    m_trackBar->setObjectName(QStringLiteral("TrckBar1"));
    m_trackBar->setRange(1, 7);
    m_trackBar->setSingleStep(1);
    m_trackBar->setPageStep(1);
    m_trackBar->setTickInterval(1);
    m_trackBar->setTickPosition(QSlider::TicksBothSides);
    m_trackBar->setInvertedAppearance(true);  // position 1 at the top
    m_trackBar->setInvertedControls(true);    // and the up arrow moves towards it
    m_trackBar->setGeometry(110, 48, 34, 170);
    // Each caption beside the place of its position on the bar.
    QStyleOptionSlider bar;
    // The option describes the bar only as far as the style needs it to give the handle's height.
    // initFrom copies the widget's present rectangle, so the bar's geometry has to be set first.
    bar.initFrom(m_trackBar);
    bar.orientation = Qt::Vertical;
    bar.minimum = 1;
    bar.maximum = 7;
    bar.upsideDown = false;
    const int handle =
        m_trackBar->style()
            ->subControlRect(QStyle::CC_Slider, &bar, QStyle::SC_SliderHandle, m_trackBar)
            .height();
    // The handle's centre cannot reach the ends of the bar; it travels the bar's height less one
    // handle.
    const int span = m_trackBar->height() - handle;
    // With a handle 20 pixels high the span is 170 - 20 = 150. Position 1 then has its centre at
    // 48 + 10 + 0 = 58, position 4 at 48 + 10 + 75 = 133 and position 7 at 208. Each caption is 16
    // high and starts 8 above its centre.
    for (int position = 1; position <= 7; ++position) {
        auto* label = new QLabel(utf8(kSpeedLevels[position - 1]), page);
        const int centre = m_trackBar->y() + handle / 2 +
                           QStyle::sliderPositionFromValue(1, 7, position, span, false);
        label->setGeometry(m_trackBar->geometry().right() + 8, centre - 8, 140, 16);
    }
    return page;
}

QWidget* TLForm7::buildStandPage() {
    auto* page = new QWidget;
    QLabel* heading = note(utf8(kStandNote), page, QRect(8, 8, 339, 18));
    heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_rbNew = new QRadioButton(utf8(kNewStand), page);
    m_rbNew->setObjectName(QStringLiteral("RBNew"));
    m_rbNew->setGeometry(16, 30, 300, 20);
    m_rbOld = new QRadioButton(utf8(kOldStand), page);
    m_rbOld->setObjectName(QStringLiteral("RBOld"));
    m_rbOld->setGeometry(16, 52, 300, 20);
    // The group is exclusive, so checking one button unchecks the other; showControls relies on
    // this and checks only the chosen one.
    auto* stands = new QButtonGroup(page);
    stands->addButton(m_rbNew);
    stands->addButton(m_rbOld);

    // SG1: row 0 is the grid's fixed row, drawn like a heading; nothing in it can be edited or
    // focused.
    const PortTable table = portTable();
    auto* grid = new QTableWidget(kPortTableRows, kPortTableColumns, page);
    grid->setObjectName(QStringLiteral("SG1"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < kPortTableColumns; ++c) grid->setColumnWidth(c, kPortColumnWidths[c]);
    for (int r = 0; r < kPortTableRows; ++r) {
        grid->setRowHeight(r, kPortRowHeight);
        for (int c = 0; c < kPortTableColumns; ++c) {
            auto* cell = new QTableWidgetItem(QString::fromStdString(table[r][c]));
            // Enabled alone leaves out the selectable and editable flags, yet keeps the text from
            // being drawn greyed out.
            cell->setFlags(Qt::ItemIsEnabled);
            if (r == 0) cell->setBackground(palette().button());
            grid->setItem(r, c, cell);
        }
    }
    grid->setTextElideMode(Qt::ElideNone);
    // This has to follow the loops above, since the test reads the column widths and the text of
    // every cell.
    narrowUntil(grid, [grid] { return textsFit(*grid); });
    // With both scroll bars off, anything beyond this rectangle could not be reached, so it covers
    // all columns and rows plus two pixels each way.
    grid->setGeometry(2, 80, 263 + 47 + 46 + 2, kPortTableRows * kPortRowHeight + 2);
    return page;
}

QWidget* TLForm7::buildRstPage() {
    auto* page = new QWidget;
    note(utf8(kIndent) + utf8(kRstNote), page, QRect(8, 6, 339, 48));
    // Two columns of four: RST0 .. RST3 on the left, RST4 .. RST7 on the right.
    for (int n = 0; n < 8; ++n) {
        // For n = 5 this gives left 200 and top 70 + 1 * 34 = 104, so the edit stands at 238 and
        // its spin button at 238 + 64 = 302.
        const int left = n < 4 ? 40 : 200;
        const int top = 70 + (n % 4) * 34;
        auto* name = new QLabel(QStringLiteral("RST%1").arg(n), page);
        name->setGeometry(left, top + 2, 36, 17);
        // RST 0 and RST 1 have fixed meanings, reset and halt, shown as plain read-only texts.
        QLineEdit* edit =
            n < 2 ? new QLineEdit(page) : new HexEdit(4, HexEdit::Enter::Passes, page);
        edit->setObjectName(QStringLiteral("Edit%1").arg(n));
        edit->setGeometry(left + 38, top, 64, 21);
        // The temporary Latin-1 bytes live until the end of this statement, which is long enough
        // because spinBeside makes its own QString from them.
        SpinButton* spin = spinBeside(edit, QStringLiteral("SBtn%1").arg(n).toLatin1().constData(),
                                      utf8(kSpinHint));
        if (n < 2) {
            edit->setText(utf8(n == 0 ? kRst0Text : kRst1Text));
            edit->setToolTip(utf8(n == 0 ? kRst0Hint : kRst1Hint));
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
            QPalette grey = edit->palette();
            grey.setColor(QPalette::Base, grey.color(QPalette::Button));
            edit->setPalette(grey);
            spin->setEnabled(false);
        } else {
            edit->setToolTip(utf8(kRstHint) + QString::number(n) + QLatin1Char(' '));
            // The cast holds because the same test, n < 2, decided above that this edit was
            // created as a HexEdit. Entries 0 and 1 are not filled here, which is why the loops
            // over m_rstEdits run from 2 to 7.
            m_rstEdits[n] = static_cast<HexEdit*>(edit);
        }
    }
    return page;
}

QWidget* TLForm7::buildAutomationPage() {
    auto* page = new QWidget;
    m_ckBoxAsm = new QCheckBox(utf8(kAutoAsm), page);
    m_ckBoxAsm->setObjectName(QStringLiteral("CkBoxAsm"));
    m_ckBoxAsm->setGeometry(8, 40, 347, 20);
    m_ckBoxDisAsm = new QCheckBox(utf8(kAutoDisAsm), page);
    m_ckBoxDisAsm->setObjectName(QStringLiteral("CkBoxDisAsm"));
    m_ckBoxDisAsm->setGeometry(8, 76, 347, 20);
    // The boxes need their geometry first: the test compares the wanted width with the 347 pixels
    // each was given.
    for (QCheckBox* box : {m_ckBoxAsm, m_ckBoxDisAsm})
        narrowUntil(box, [box] { return box->sizeHint().width() <= box->width(); });
    return page;
}

// Must run once only, as a second call would connect everything again and send each command twice.
// The names passed to findChild must match those given by the page builders; a button not found
// gives a null pointer, and its arrows would then do nothing.
void TLForm7::connectControls() {
    connect(m_iniAddEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_options.IniAddEdit1Change(text.toStdString()); });
    connect(m_iniAddEdit, &HexEdit::left, this, [this] { m_options.IniAddEdit1Exit(); });
    auto* iniSpin = findChild<SpinButton*>(QStringLiteral("IniAddSBttn"));
    connect(iniSpin, &SpinButton::upClicked, this, [this] { m_options.IniAddSBttnClick(true); });
    connect(iniSpin, &SpinButton::downClicked, this, [this] { m_options.IniAddSBttnClick(false); });

    // RST 0 and RST 1 are left out: their edits are read-only and their spin buttons disabled.
    // Both leaving an edit and clicking in it lead to RstEditExit for that number.
    for (int n = 2; n <= 7; ++n) {
        HexEdit* edit = m_rstEdits[n];
        connect(edit, &QLineEdit::textChanged, this,
                [this, n](const QString& text) { m_options.RstEditChange(n, text.toStdString()); });
        connect(edit, &HexEdit::left, this, [this, n] { m_options.RstEditExit(n); });
        connect(edit, &HexEdit::clicked, this, [this, n] { m_options.RstEditExit(n); });
        auto* spin = findChild<SpinButton*>(QStringLiteral("SBtn%1").arg(n));
        connect(spin, &SpinButton::upClicked, this, [this, n] { m_options.RstSBtnClick(n, true); });
        connect(spin, &SpinButton::downClicked, this,
                [this, n] { m_options.RstSBtnClick(n, false); });
    }

    connect(m_trackBar, &QSlider::valueChanged, this,
            [this](int position) { m_options.TrckBar1Change(position); });
    // A switch between the stands toggles both buttons, one off and one on. Reacting only to the
    // one that became checked sends a single StandSelected for it.
    connect(m_rbNew, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) m_options.StandSelected(true);
    });
    connect(m_rbOld, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) m_options.StandSelected(false);
    });
    connect(m_ckBoxAsm, &QCheckBox::toggled, this,
            [this](bool ticked) { m_options.CkBoxAsmClick(ticked); });
    connect(m_ckBoxDisAsm, &QCheckBox::toggled, this,
            [this](bool ticked) { m_options.CkBoxDisAsmClick(ticked); });
    connect(m_bitBtnDef, &QPushButton::clicked, this, [this] { m_options.BitBtnDefClick(); });
}

// Rewrites every control, whichever value changed. It serves both for the first filling and as the
// listener of m_options, so it may run at any time after construction. A control added to the
// dialog needs a line here and, if it reports changes, a blocker below; the blockers last until
// the method returns.
void TLForm7::showControls() {
    const OptionsControls& c = m_options.controls();
    // The controls' own signals report the user's changes; these writes are not the user's.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(m_iniAddEdit),  QSignalBlocker(m_rstEdits[2]),
        QSignalBlocker(m_rstEdits[3]), QSignalBlocker(m_rstEdits[4]),
        QSignalBlocker(m_rstEdits[5]), QSignalBlocker(m_rstEdits[6]),
        QSignalBlocker(m_rstEdits[7]), QSignalBlocker(m_trackBar),
        QSignalBlocker(m_rbNew),       QSignalBlocker(m_rbOld),
        QSignalBlocker(m_ckBoxAsm),    QSignalBlocker(m_ckBoxDisAsm)};
    m_iniAddEdit->rewrite(QString::fromStdString(c.IniAddEdit1));
    for (int n = 2; n <= 7; ++n) m_rstEdits[n]->rewrite(QString::fromStdString(c.RstEdit[n]));
    m_trackBar->setValue(c.TrckBar1);
    (c.RBNew ? m_rbNew : m_rbOld)->setChecked(true);
    m_ckBoxAsm->setChecked(c.CkBoxAsm);
    m_ckBoxDisAsm->setChecked(c.CkBoxDisAsm);
    // This button has no blocker because enabling or disabling it does not emit clicked, the one
    // signal connected here.
    m_bitBtnDef->setEnabled(c.BitBtnDef);
}

// FormShow runs each time the dialog is shown, not just after construction, and comes before the
// base class handles the event.
void TLForm7::showEvent(QShowEvent* event) {
    platform::centreByFrame(*this);
    m_options.FormShow();
    QDialog::showEvent(event);
}

// OK, the cancel button, Esc and the title bar's close button all end here, since QDialog's
// accept() and reject() both call done(). FormClose therefore needs no other call. It runs before
// the base class hides the dialog, and it is not told the result; only OK has called BitBtn7Click
// beforehand.
void TLForm7::done(int result) {
    m_options.FormClose();
    QDialog::done(result);
}

}  // namespace standsim
