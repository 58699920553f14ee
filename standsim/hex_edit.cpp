#include "hex_edit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace standsim {

namespace {

class HexKeyFilter : public QObject {
public:
    HexKeyFilter(QLineEdit* edit, HexKeys keys) : QObject(edit), m_keys(keys) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty()) return false;
        const char32_t typed = text.toUcs4().value(0);
        const std::optional<char32_t> passed = filterHexKey(typed, m_keys);
        if (!passed) return true;  // refused: the edit never sees it
        if (*passed == typed) return false;
        // Qt cannot rewrite a key event: send the upper-case one in its place.
        const QString upper = QString::fromUcs4(&*passed, 1);
        QKeyEvent replaced(key->type(), key->key(), key->modifiers(), upper, key->isAutoRepeat(),
                           static_cast<ushort>(key->count()));
        QCoreApplication::sendEvent(watched, &replaced);
        return true;
    }

private:
    HexKeys m_keys;
};

}  // namespace

void installHexKeys(QLineEdit* edit, HexKeys keys) {
    edit->installEventFilter(new HexKeyFilter(edit, keys));
}

void setTextIfChanged(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

void setTextIfChanged(QLineEdit* edit, const std::string& utf8) {
    setTextIfChanged(edit, QString::fromStdString(utf8));
}

}  // namespace standsim
