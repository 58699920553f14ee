#pragma once
// A row of labels over or under a line edit, each centred over one character of the edit's text:
// the flag letters and the bit numbers over and under the registers window's bit string FLEdit2.
// The words of the caption stand over the characters in order, wherever the edit's font puts
// them, so a letter stays over its bit whatever the widths of the font's blanks and digits.
//
//   auto* letters = new BitLegend(QString::fromUtf8("S  Z  0  AC 0  P  1  C"),
//                                 {0, 3, 6, 10, 14, 17, 20, 23}, *bits, parent);
//
// The labels follow the edit when it moves or is resized; they are laid out for the text the
// edit shows then (the bit string's digits all have one width in the fonts we use).

#include <QWidget>

#include <span>
#include <vector>

class QLabel;
class QLineEdit;

namespace standsim {

class BitLegend : public QWidget {
    Q_OBJECT
public:
    // `caption`'s words over the characters at `places` (counted from 0) of `edit`'s text, one
    // word for each place.
    BitLegend(const QString& caption, std::span<const std::size_t> places, QLineEdit& edit,
              QWidget* parent);

    // The labels, in the order of their places.
    const std::vector<QLabel*>& labels() const { return m_labels; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeLabels();
    // The x of the middle of character `place` of the edit's text, in the edit.
    int middleOf(std::size_t place) const;

    QLineEdit& m_edit;
    std::vector<std::size_t> m_places;
    std::vector<QLabel*> m_labels;
};

}  // namespace standsim
