/*
 * Builds the about dialog once, in its constructor, out of child widgets placed at absolute pixel
 * positions in a window that can't be resized. Small helpers make the fonts and labels, and a
 * custom widget paints the processor picture whenever Qt asks for it. The child widgets belong to
 * the dialog, which deletes them with itself. Each showing centres the window first, and the OK
 * button, Enter and Esc all end in accept().
 */
#include "about_box.h"

#include "qt_frame_watch.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace standsim {

namespace {

constexpr const char* kCaption = "О программе";
constexpr int kHelpContext = 2;
// The pixel positions in the constructor are laid out for this size; those written with
// kClientWidth follow the width, the others have to be moved by hand.
constexpr int kClientWidth = 353, kClientHeight = 268;

constexpr const char* kModelLine = "Программная модель стенда ";
constexpr const char* kStandName = "УМПК-80";
constexpr const char* kBasedOn = "на базе микропроцессора";
constexpr const char* kProcessor = "К580ВМ80";
constexpr const char* kSystems = "для Windows 9x/ NT";
constexpr const char* kVersion = "Версия 2.0";
constexpr const char* kOk = "OK";

// Who makes the program: this project.
constexpr const char* kMaker = "Проект Trainset";
constexpr const char* kMakerPart = "Модель учебного стенда Standsim";
constexpr const char* kAuthors = "Разработчики проекта Trainset, 2026";

// Image1: the processor in its 40-pin package, drawn on a transparent ground.
class ChipPicture : public QWidget {
public:
    explicit ChipPicture(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Image1"));
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = width(), h = height();
        // The picture scales with the widget: at 57 by 57 pixels the body starts at x 12.5 and is
        // about 32 wide and 52 high, which leaves some 9 pixels for the pins on either side.
        const QRectF body(w * 0.22, h * 0.04, w * 0.56, h * 0.92);
        p.setPen(QPen(QColor(170, 170, 170), 1.5));
        for (int i = 0; i < 10; ++i) {  // the pins, ten a side as the picture has room for
            // The added 0.5 puts each pin in the middle of its tenth of the body, so half a gap
            // stays free at both ends.
            const qreal y = body.top() + body.height() * (i + 0.5) / 10;
            p.drawLine(QPointF(w * 0.06, y), QPointF(body.left(), y));
            p.drawLine(QPointF(body.right(), y), QPointF(w * 0.94, y));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(35, 35, 40));
        p.drawRoundedRect(body, 2, 2);
        p.setBrush(QColor(90, 90, 95));
        p.drawEllipse(QPointF(body.center().x(), body.top() + 5), 3, 3);  // the notch
        p.save();
        p.translate(body.center());
        p.rotate(-90);
        QFont f = font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        // Text is drawn with the pen, which the filled shapes above had switched off.
        p.setPen(QColor(230, 230, 230));
        // After the turn x runs up the body, so the rectangle swaps height and width and is
        // centred on the moved origin; the text reads from bottom to top.
        p.drawText(QRectF(-body.height() / 2, -body.width() / 2, body.height(), body.width()),
                   Qt::AlignCenter, QStringLiteral("580"));
        p.restore();
    }
};

// "Arial" and "Impact" are not on our systems: a sans-serif face of the same pixel size, and
// for Impact a bold, narrow one.
QFont arial(int pixels) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    return f;
}

QFont impact(int pixels) {
    QFont f(QStringLiteral("Impact"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setStretch(QFont::Condensed);
    return f;
}

QLabel* label(QWidget* parent, const char* name, const char* text, const QFont& font,
              const QRect& at, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    // The captions hold Cyrillic and need UTF-8 decoding; the parent owns the label, so callers
    // may drop the returned pointer.
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setAlignment(align);
    l->setGeometry(at);
    return l;
}

}  // namespace

// CustomizeWindowHint drops the default window decorations, which leaves just the title and close
// button named here.
TFAbout::TFAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FAbout"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setProperty("helpContext", kHelpContext);
    setFixedSize(kClientWidth, kClientHeight);
    setModal(true);

    auto* picture = new ChipPicture(this);
    picture->setGeometry(10, 10, 57, 57);

    label(this, "Label2", kModelLine, arial(13), QRect(80, 8, 265, 18));
    label(this, "Label1", kStandName, impact(48), QRect(80, 24, 265, 58));
    label(this, "Label3", kBasedOn, arial(13), QRect(80, 82, 265, 18));
    label(this, "Label4", kProcessor, impact(21), QRect(80, 100, 265, 28));
    label(this, "Label5", kSystems, arial(11), QRect(80, 130, 265, 16));

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Bevel1"));
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(10, 168, kClientWidth - 20, 2);
    // Right-aligned to x 343, where the rule ends: 353 - 110 + 100 = 10 + 353 - 20.
    label(this, "Label6", kVersion, arial(11), QRect(kClientWidth - 110, 150, 100, 16),
          Qt::AlignRight | Qt::AlignVCenter);

    label(this, "Label7", kMaker, arial(11), QRect(10, 178, kClientWidth - 20, 16),
          Qt::AlignHCenter | Qt::AlignVCenter);
    label(this, "Label8", kMakerPart, arial(11), QRect(10, 194, kClientWidth - 20, 16),
          Qt::AlignHCenter | Qt::AlignVCenter);
    label(this, "Label9", kAuthors, arial(11), QRect(10, 210, kClientWidth - 20, 16),
          Qt::AlignHCenter | Qt::AlignVCenter);

    auto* ok = new QPushButton(QString::fromUtf8(kOk), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry((kClientWidth - 75) / 2, 234, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFAbout::showEvent(QShowEvent* event) {
    platform::centreByFrame(*this);
    QDialog::showEvent(event);
}

// QDialog by itself would reject on Esc; here exec() returns Accepted for it as for OK.
void TFAbout::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc close the box wherever the focus is; other keys do nothing here.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: accept(); return;
        default: QDialog::keyPressEvent(event);
    }
}

}  // namespace standsim
