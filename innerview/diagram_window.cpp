/*
 * Shows the block diagram of the step engine and passes the user's actions to it. The handlers for
 * stepping and resetting follow one path: they call the engine, then showPicture copies the
 * engine's Picture into the labels, the status lines and the step button and has the canvas
 * repainted. No display state is kept here beyond the widgets themselves, so a change in the
 * engine stays invisible until showPicture runs. FormActivate has to run on each entry, since it
 * resets the demonstration.
 */
#include "diagram_window.h"

#include "diagram_canvas.h"
#include "fonts.h"
#include "qt_text.h"
#include "model/diagram_layout.h"
#include "model/diagram_tables.h"
#include "model/ui_texts.h"
#include "window_flow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace innerview {
namespace {

QRect qrect(Rect r) { return QRect(r.left, r.top, r.width, r.height); }

// A shape: white fill inside a black one-pixel frame.
class ShapeBox : public QWidget {
public:
    ShapeBox(std::string_view name, Rect rect, QWidget* parent) : QWidget(parent) {
        setObjectName(toQString(name));
        setGeometry(qrect(rect));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        // A one-pixel outline drawn by drawRect reaches one pixel beyond the given size, so a box
        // 40 wide is drawn with 39 to keep its right edge in column 39.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
};

// Text wraps only in a box taller than 13 pixels, the height of a single line. An opaque label
// paints itself white and covers the arrows beneath it; a label paints no background of its own
// without the auto-fill flag.
QLabel* boxLabel(QWidget* parent, std::string_view text, Rect rect, bool bold, bool opaque) {
    auto* label = new QLabel(toQString(text), parent);
    label->setGeometry(qrect(rect));
    label->setFont(courierFont(11, bold));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(rect.height > 13);
    if (opaque) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, Qt::white);
        label->setPalette(pal);
        label->setAutoFillBackground(true);
    }
    return label;
}

QPushButton* button(QWidget* parent, const char* name, std::string_view caption, int left,
                    int width) {
    auto* b = new QPushButton(toQString(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(left, 504, width, 25);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The engine is constructed before the body runs, which buildUi needs: the canvas takes a
// reference to the engine's picture. The closing showPicture replaces the placeholder texts with
// the engine's first state.
TEmulForm::TEmulForm(WindowFlow& flow, const Selection& selection)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_flow(flow),
      m_engine(selection) {
    setObjectName(QStringLiteral("EmulForm"));
    buildUi();
    showPicture();
}

void TEmulForm::buildUi() {
    setWindowTitle(toQString(texts::kEmulFormCaption));
    setFont(windowFont());
    setFixedSize(762, 535);

    // Shapes first, then the drawn arrows over them, then every label on top.
    for (const Block& b : kBlocks) {
        // Qt stacks sibling widgets in order of creation, so the order of the loops in this method
        // decides what covers what. The parent window owns the widgets and deletes them.
        auto* shape = new ShapeBox(b.name, b.rect, this);
        // An explicit hide also keeps the box hidden when the window itself is shown later.
        if (b.style == CaptionStyle::None) shape->hide();  // the ALU frame only places the figure
    }
    for (const ValueBox& v : kValueBoxes) new ShapeBox(v.shapeName, v.rect, this);
    for (const SignalBox& s : kSignals) new ShapeBox(s.shapeName, s.rect, this);

    m_canvas = new DiagramCanvas(m_engine.picture(), this);
    // The size is fixed above, so rect() is already final and the canvas never has to be resized.
    m_canvas->setGeometry(rect());

    for (const Block& b : kBlocks)
        if (b.style != CaptionStyle::None) boxLabel(this, b.caption, captionRect(b), false, true);
    QLabel* alu = boxLabel(this, kAluCaption.text, kAluCaption.rect, false, true);
    alu->setObjectName(QStringLiteral("LabALU"));

    for (int i = 0; i < kLabelCount; ++i) {
        // The enum value serves as index into m_labels, and showPicture reads the picture's labels
        // by the same index, so the two orders have to agree.
        const auto l = static_cast<Label>(i);
        m_labels[i] = boxLabel(this, zeroText(l), valueLabelRect(l), true, true);
        m_labels[i]->setObjectName(toQString(labelName(l)));
    }
    for (const SignalBox& s : kSignals) {
        // Not opaque, so what is drawn beneath a signal's name stays visible around the letters.
        QLabel* name = boxLabel(this, s.nameText, s.nameRect, true, false);
        name->setObjectName(toQString(s.nameLabel));
    }

    // Only the position is set here; the width follows the text each time showPicture fills the
    // line.
    const auto statusLine = [this](const char* name, int top) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->move(16, top);
        return l;
    };
    ComName = statusLine("ComName", 12);
    ComNum = statusLine("ComNum", 32);
    ComCur = statusLine("ComCur", 52);

    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(4, 496, 753, 2);

    NextStep = button(this, "NextStep", texts::kNextStepStart, 8, 121);
    BitBtn2 = button(this, "BitBtn2", texts::kPauseCaption, 136, 75);  // has no action
    BitBtn3 = button(this, "BitBtn3", texts::kExitCaption, 680, 75);
    NewBut = button(this, "NewBut", texts::kNewButCaption, 216, 75);
    setTabOrder(NextStep, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, NewBut);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Set up but not started; FormActivate does that.
    Timer1->setInterval(10);

    connect(NextStep, &QPushButton::clicked, this, &TEmulForm::NextStepClick);
    connect(NewBut, &QPushButton::clicked, this, &TEmulForm::NewButClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TEmulForm::BitBtn3Click);
    connect(Timer1, &QTimer::timeout, this, &TEmulForm::Timer1Timer);
}

void TEmulForm::FormActivate() {
    m_flow.hideChooser();
    // click() emits its signal at once, so NewButClick has finished the first reset before the
    // timer starts.
    NewBut->click();
    // The reset is repeated once shortly after the window has appeared.
    Timer1->start();
}

void TEmulForm::NextStepClick() {
    m_engine.NextStepClick();
    showPicture();
}

void TEmulForm::NewButClick() {
    m_engine.ResetDemo();
    showPicture();
}

// The engine is left as it stands, since the next FormActivate resets it anyway.
void TEmulForm::BitBtn3Click() {
    m_flow.showChooser();
    m_flow.hideDiagram();
}

void TEmulForm::Timer1Timer() {
    // The timer repeats by default. Without the stop it would reset the demonstration every 10 ms
    // and undo each step the user takes.
    Timer1->stop();
    m_engine.ResetDemo();
    showPicture();
}

void TEmulForm::closeEvent(QCloseEvent* event) {
    event->ignore();  // the window is left through its own buttons only
}

// Copies the whole picture, but touches a label's text or colour only where it differs, so a step
// that changes two values does not repaint the rest.
void TEmulForm::showPicture() {
    const Picture& p = m_engine.picture();
    for (int i = 0; i < kLabelCount; ++i) {
        QLabel* label = m_labels[i];
        const QString text = toQString(p.labels[i].text);
        if (label->text() != text) label->setText(text);
        const QColor colour = p.labels[i].red ? QColor(255, 0, 0) : QColor(Qt::black);
        if (label->palette().color(QPalette::WindowText) != colour) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, colour);
            label->setPalette(pal);
        }
    }
    const auto setLine = [](QLabel* label, const std::string& text) {
        label->setText(toQString(text));
        // These labels are in no layout, so a longer text would be cut off at the old width.
        label->adjustSize();
    };
    setLine(ComName, p.ComName);
    setLine(ComNum, p.ComNum);
    setLine(ComCur, p.ComCur);
    NextStep->setText(toQString(p.nextStepCaption));
    // The engine decides when no further step is possible; the button just follows it.
    NextStep->setEnabled(p.nextStepEnabled);
    // The canvas reads the same picture, so asking for a repaint is enough to bring the red arrows
    // up to date.
    m_canvas->update();
}

}  // namespace innerview
