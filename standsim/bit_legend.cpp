/*
 * Creates one child label per caption word and moves each one so that its centre lies over the
 * middle of its character. Positioning goes through placeLabels(), which runs when the legend is
 * shown or resized and when the event filter sees the edit move, resize or change font. It asks
 * middleOf() for each x afresh, so no position is kept between layouts.
 */
#include "bit_legend.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace standsim {

BitLegend::BitLegend(const QString& caption, std::span<const std::size_t> places,
                     QLineEdit& edit, QWidget* parent)
    : QWidget(parent), m_edit(edit), m_places(places.begin(), places.end()) {
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        auto* label = new QLabel(word, this);
        label->setAlignment(Qt::AlignCenter);
        m_labels.push_back(label);
    }
    m_edit.installEventFilter(this);
}

QSize BitLegend::sizeHint() const {
    int height = 0;
    for (const QLabel* label : m_labels) height = qMax(height, label->sizeHint().height());
    // Width 0 asks for no room of its own: the labels' x comes from the edit, not from this
    // widget's size.
    return {0, height};
}

bool BitLegend::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_edit && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                               event->type() == QEvent::FontChange))
        placeLabels();
    return QWidget::eventFilter(watched, event);
}

void BitLegend::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeLabels();
}

void BitLegend::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeLabels();
}

// The edit puts the caret before a character when a click falls left of its middle and after
// it when right of it: the middle is where the caret position steps past the character.
int BitLegend::middleOf(std::size_t place) const {
    const int y = m_edit.height() / 2;
    // Steps pixel by pixel to the first x whose caret position exceeds `place`: for place 3, the
    // first x that gives position 4.
    for (int x = 0; x < m_edit.width(); ++x)
        if (static_cast<std::size_t>(m_edit.cursorPositionAt({x, y})) > place) return x;
    // Text too short to hold `place` gives the right edge.
    return m_edit.width();
}

void BitLegend::placeLabels() {
    const QWidget* common = window();
    // Goes through the window because mapTo() needs an ancestor, and the edit need not be inside
    // the legend.
    const int editLeft = mapFrom(common, m_edit.mapTo(common, QPoint(0, 0))).x();
    for (std::size_t i = 0; i < m_labels.size() && i < m_places.size(); ++i) {
        QLabel* label = m_labels[i];
        const QSize size = label->sizeHint();
        const int middle = editLeft + middleOf(m_places[i]);
        label->setGeometry(middle - size.width() / 2, (height() - size.height()) / 2,
                           size.width(), size.height());
    }
}

}  // namespace standsim
