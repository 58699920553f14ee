/*
 * Builds the instruction chooser and keeps the shared Selection in step with it. A change of the
 * grid's current cell, by mouse or keyboard, goes through ComGridClick into the selection and the
 * line below the grid, while the radio buttons write AutoMode. The cells stay empty until
 * FormActivate fills them, so it has to run whenever the chooser is entered; it also returns the
 * selection and mode to their starting values. Moves to another window go through WindowFlow, as
 * the form does not know the other windows.
 */
#include "chooser_window.h"

#include "com_grid_model.h"
#include "fonts.h"
#include "qt_text.h"
#include "model/chooser_model.h"
#include "model/ui_texts.h"
#include "window_flow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace innerview {
namespace {

// Left edges of the column headings, placed by hand over columns 47 pixels wide. The steps are 48
// with an occasional 44, which keeps the headings from drifting: column 15 begins near 20 + 15 *
// 47 = 725 and its heading stands at 744.
constexpr int kColumnHeadingLefts[kGridSize] = {36,  84,  132, 180, 228, 272, 320, 368,
                                                416, 464, 508, 556, 604, 648, 696, 744};

}  // namespace

// Both arguments are kept as references and have to outlive the form. The window hints ask for a
// title bar without a close button.
TForm3::TForm3(WindowFlow& flow, Selection& selection)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_flow(flow),
      m_selection(selection) {
    setObjectName(QStringLiteral("Form3"));
    buildUi();
}

void TForm3::buildUi() {
    setWindowTitle(toQString(texts::kForm3Caption));
    setFont(windowFont());
    setFixedSize(780, 543);

    auto* prompt = new QLabel(toQString(texts::kForm3Prompt), this);
    prompt->setObjectName(QStringLiteral("Label34"));
    prompt->setGeometry(4, 8, 757, 13);
    prompt->setAlignment(Qt::AlignCenter);

    // Column headings Label2 .. Label17, row headings Label18 .. Label33.
    for (int i = 0; i < kGridSize; ++i) {
        auto* column = new QLabel(toQString(hexDigit(i)), this);
        column->setObjectName(QStringLiteral("Label%1").arg(2 + i));
        column->setFont(courierFont(16, true));
        column->move(kColumnHeadingLefts[i], 32);
        column->adjustSize();
        auto* row = new QLabel(toQString(hexDigit(i)), this);
        row->setObjectName(QStringLiteral("Label%1").arg(18 + i));
        row->setFont(courierFont(16, true));
        // The step of 28 equals the row height set for the grid below, so each heading stays
        // beside its row.
        row->move(4, 60 + 28 * i);
        row->adjustSize();
    }

    m_grid = new ComGridModel(this);
    ComGrid = new QTableView(this);
    ComGrid->setObjectName(QStringLiteral("ComGrid"));
    // Has to come before the connection to selectionModel() further down, because setModel gives
    // the view a new selection model.
    ComGrid->setModel(m_grid);
    // Sixteen columns of 47 make 752 and sixteen rows of 28 make 448; the four extra pixels each
    // way leave room for the frame. The whole grid fits, so the scroll bars can stay off.
    ComGrid->setGeometry(20, 52, 756, 452);
    ComGrid->horizontalHeader()->hide();
    ComGrid->verticalHeader()->hide();
    // A cell of 46 x 27 plus its one-pixel grid line.
    ComGrid->horizontalHeader()->setMinimumSectionSize(1);
    ComGrid->verticalHeader()->setMinimumSectionSize(1);
    ComGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ComGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ComGrid->horizontalHeader()->setDefaultSectionSize(47);
    ComGrid->verticalHeader()->setDefaultSectionSize(28);
    ComGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ComGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ComGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ComGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ComGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control in the order set below instead of moving from cell
    // to cell.
    ComGrid->setTabKeyNavigation(false);
    ComGrid->setFont(gridFont());
    ComGrid->setWordWrap(false);
    ComGrid->setTextElideMode(Qt::ElideNone);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(408, 516);

    BitBtn1 = new QPushButton(toQString(texts::kDemonstrate), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(300, 512, 99, 25);
    BitBtn2 = new QPushButton(toQString(texts::kExitCaption), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(696, 512, 75, 25);
    RB1 = new QRadioButton(toQString(texts::kStepMode), this);
    RB1->setObjectName(QStringLiteral("RB1"));
    RB1->setGeometry(12, 516, 121, 17);
    // Checked before the toggled signals are connected, so no handler touches the selection while
    // the form is being built.
    RB1->setChecked(true);
    RB2 = new QRadioButton(toQString(texts::kAutoMode), this);
    RB2->setObjectName(QStringLiteral("RB2"));
    RB2->setGeometry(144, 516, 145, 17);
    setTabOrder(BitBtn1, ComGrid);
    setTabOrder(ComGrid, BitBtn2);
    setTabOrder(BitBtn2, RB1);
    setTabOrder(RB1, RB2);

    // The grid's click event is raised whenever its current cell changes, by mouse or keyboard.
    connect(ComGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TForm3::ComGridClick);
    connect(ComGrid, &QTableView::doubleClicked, this, &TForm3::ComGridDblClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    // toggled is also emitted by the button being switched off; only the one switched on may set
    // the mode.
    connect(RB1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RB1Click();
    });
    connect(RB2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RB2Click();
    });
}

void TForm3::FormActivate() {
    RB1->setChecked(true);
    // Set directly as well, because setChecked emits nothing when RB1 is already on.
    m_selection.AutoMode = 0;
    m_flow.hideMain();
    // Goes to the first column of the old row, then to the top left cell. From row 3, column 5
    // this raises ComGridClick twice; from row 0, column 0 not at all, which is why the selection
    // and the line are also set by hand below.
    const int row = ComGrid->currentIndex().isValid() ? ComGrid->currentIndex().row() : 0;
    ComGrid->setCurrentIndex(m_grid->index(row, 0));
    ComGrid->setCurrentIndex(m_grid->index(0, 0));
    m_selection.SelHi = "0";
    m_selection.SelLo = "0";
    const QModelIndex current = ComGrid->currentIndex();
    Label1->setText(toQString(positionText(m_selection, current.row(), current.column())));
    Label1->adjustSize();
    // Repeating this on each activation is cheap: setCell ignores a text that has not changed.
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) m_grid->setCell(r, c, toQString(cellText(r, c)));
}

// The selection is updated first, because positionText builds the line from it. Without a current
// cell the old selection stays.
void TForm3::ComGridClick() {
    const QModelIndex current = ComGrid->currentIndex();
    if (!current.isValid()) return;
    selectCell(m_selection, current.row(), current.column());
    Label1->setText(toQString(positionText(m_selection, current.row(), current.column())));
    Label1->adjustSize();
}

// The first press of the double click has already made the cell current, so the selection is up to
// date here.
void TForm3::ComGridDblClick() { m_flow.showDiagram(); }

void TForm3::BitBtn1Click() { m_flow.showDiagram(); }

// The main window is asked for before the chooser goes, so that there is no moment without either.
void TForm3::BitBtn2Click() {
    m_flow.showMain();
    m_flow.hideChooser();
}

void TForm3::RB1Click() { m_selection.AutoMode = 0; }

void TForm3::RB2Click() { m_selection.AutoMode = 1; }

void TForm3::closeEvent(QCloseEvent* event) {
    event->ignore();  // the chooser is left through its own buttons only
}

}  // namespace innerview
