/*
 * Shows the program text under a three-section header and edits it through the keyboard, a pop-up
 * menu and a list of command templates. MnemoEdit is the text widget and signals typing and caret
 * moves; ProgramEditor turns the caret moves into line numbers counted from 1. Text changes go out
 * as userChanged, except while setText holds m_programWrite. The template list lies over the
 * editor outside the layout, takes the focus while open, and hides once it loses it.
 */
#include "program_editor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QVBoxLayout>

namespace standsim {

namespace {

// One menu row. The name becomes the action's objectName, by which REditPMenu1Popup finds it
// again, so a rename has to be made in both places. An empty shortcut means the command is reached
// from the menu alone.
struct PopupItem {
    const char* name;
    const char* caption;
    const char* shortcut;
    void (ProgramEditor::*command)();
};

constexpr PopupItem kPopup[] = {
    {"RECut", "Вырезать", "Ctrl+X", &ProgramEditor::RECutClick},
    {"RECopy", "Копировать", "Ctrl+C", &ProgramEditor::RECopyClick},
    {"REPaste", "Вставить", "Ctrl+V", &ProgramEditor::REPasteClick},
    {"RESelAll", "Выделить все", "Ctrl+A", &ProgramEditor::RESelAllClick},
    {"REDelStr", "Удалить Строку", "Ctrl+Y", &ProgramEditor::REDelStrClick},
    {"InsCom", "Вставить Команду", "Ctrl+J", &ProgramEditor::InsComClick},
    {"REClear", "Удалить все", "", &ProgramEditor::REClearClick},
};

constexpr const char* kTemplatesHint = "Лист команд";

// The editor's tab stops line the text up under the header's sections.
constexpr int kLabelWidth = 72;
// Two tab stops of 72, so the comment section begins at 72 + 144 = 216, the third stop. A width
// that is no multiple of kLabelWidth would put the comments out of line with their caption.
constexpr int kMnemonicWidth = 144;

}  // namespace

// --- RchEdtMnemo ---------------------------------------------------------------------------------

MnemoEdit::MnemoEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("RchEdtMnemo"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::CustomContextMenu);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(15);
    font.setBold(true);
    setFont(font);
    setTabStopDistance(kLabelWidth);
}

QString MnemoEdit::text() const {
    // The raw text keeps non-breaking spaces, which toPlainText would turn into plain ones. The
    // separators are then replaced one for one, so offsets in the result match document positions.
    QString text = document()->toRawText();
    // The document separates its blocks, and a line break typed with Shift+Enter, with
    // separators of its own.
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    return text;
}

bool MnemoEdit::event(QEvent* event) {
    // Where the desktop's keys make Ctrl+Y the editor's own redo, the pop-up menu's "Удалить
    // Строку" still gets it.
    if (event->type() == QEvent::ShortcutOverride) {
        // An accepted ShortcutOverride claims the key for the widget. Returning here with the
        // event ignored keeps the base class from accepting it, and Qt goes on to look for a
        // matching shortcut.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void MnemoEdit::keyPressEvent(QKeyEvent* event) {
    // Sent before the base class handles the key, so a receiver still sees the old text, while
    // caretMoved follows when the caret has its new place. Arrow keys carry no text and give
    // caretMoved alone.
    if (!event->text().isEmpty()) Q_EMIT keyTyped();
    QPlainTextEdit::keyPressEvent(event);
    Q_EMIT caretMoved();
}

void MnemoEdit::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    Q_EMIT caretMoved();
}

void MnemoEdit::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    Q_EMIT caretMoved();
}

// --- the editor column ---------------------------------------------------------------------------

ProgramEditor::ProgramEditor(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new QHeaderView(Qt::Horizontal, this);
    m_header->setObjectName(QStringLiteral("HdrMnemo"));
    // No rows are needed: the model exists only to give the header its three captions.
    auto* captions = new QStandardItemModel(0, 3, m_header);
    captions->setHorizontalHeaderLabels({QString::fromUtf8("Метка"), QString::fromUtf8("Мнемоника"),
                                         QString::fromUtf8("Комментарий")});
    m_header->setModel(captions);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_header->setSectionsClickable(false);
    m_header->setStretchLastSection(true);
    m_header->resizeSection(0, kLabelWidth);
    m_header->resizeSection(1, kMnemonicWidth);
    m_header->setFixedHeight(m_header->fontMetrics().height() + 6);
    layout->addWidget(m_header);

    m_edit = new MnemoEdit(this);
    layout->addWidget(m_edit);

    // Not added to the layout, so showing it leaves the editor's size alone; placeTemplates sets
    // its geometry.
    m_templates = new QListWidget(this);
    m_templates->setObjectName(QStringLiteral("LstCom1"));
    m_templates->setToolTip(QString::fromUtf8(kTemplatesHint));
    m_templates->setSortingEnabled(true);
    QFont listFont = m_templates->font();
    listFont.setPixelSize(13);
    m_templates->setFont(listFont);
    m_templates->setStyleSheet(QStringLiteral("QListWidget::item { height: 16px; }"));
    m_templates->hide();
    m_templates->installEventFilter(this);
    connect(m_templates, &QListWidget::itemDoubleClicked, this, [this] { insertTemplate(); });

    buildPopup();

    connect(m_edit, &MnemoEdit::caretMoved, this, &ProgramEditor::reportCaret);
    connect(m_edit->document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) {
                if (!m_programWrite && (removed || added)) Q_EMIT userChanged();
            });
    // Menu commands and setText change the text without a key or mouse press in the editor, so the
    // line number is reported from here as well.
    connect(m_edit, &QPlainTextEdit::textChanged, this, &ProgramEditor::reportCaret);
    connect(m_edit, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        REditPMenu1Popup();
        m_popup->popup(m_edit->mapToGlobal(at));  // no event loop of its own: a run goes on
    });
}

void ProgramEditor::buildPopup() {
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("REditPMenu1"));
    for (const PopupItem& item : kPopup) {
        QAction* action = m_popup->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        if (*item.shortcut) {
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            action->setShortcutContext(Qt::WidgetShortcut);
            m_edit->addAction(action);  // the shortcut works while the editor has the focus
        }
        connect(action, &QAction::triggered, this, item.command);
    }
}

void ProgramEditor::setText(const QString& text) {
    if (text == m_edit->text()) return;  // the same text is no change
    // setPlainText emits contentsChange before it returns, so the flag covers just this write. The
    // early return above also spares the caret and the undo history, which setPlainText resets.
    m_programWrite = true;
    m_edit->setPlainText(text);
    m_programWrite = false;
}

int ProgramEditor::caretLine() const { return m_edit->textCursor().blockNumber(); }

// A final line break ends the last line and starts no new one: "A\nB\n" has three blocks but
// counts 2, as "A\nB" does. An empty document still has one block, hence the separate answer 0.
int ProgramEditor::lineCount() const {
    const QString text = m_edit->text();
    if (text.isEmpty()) return 0;
    return m_edit->document()->blockCount() - (text.endsWith(QLatin1Char('\n')) ? 1 : 0);
}

void ProgramEditor::setTemplates(const QStringList& items) {
    m_templates->clear();
    m_templates->addItems(items);
    m_templates->sortItems();
}

void ProgramEditor::reportCaret() { Q_EMIT caretLineChanged(caretLine() + 1); }

// Runs before each opening of the menu to match the actions to the text, selection and clipboard
// of that moment. InsCom is not touched, as a template can go into an empty program too.
void ProgramEditor::REditPMenu1Popup() {
    const bool hasLines = lineCount() > 0;
    const bool selected = m_edit->textCursor().hasSelection();
    const QClipboard* clipboard = QApplication::clipboard();
    for (QAction* action : m_popup->actions()) {
        const QString name = action->objectName();
        if (name == QLatin1String("RESelAll") || name == QLatin1String("REDelStr") ||
            name == QLatin1String("REClear"))
            action->setEnabled(hasLines);
        else if (name == QLatin1String("RECut") || name == QLatin1String("RECopy"))
            action->setEnabled(selected);
        else if (name == QLatin1String("REPaste"))
            action->setEnabled(!clipboard->text().isEmpty());
    }
}

void ProgramEditor::RECutClick() { m_edit->cut(); }

void ProgramEditor::RECopyClick() { m_edit->copy(); }

void ProgramEditor::REPasteClick() { m_edit->paste(); }

void ProgramEditor::RESelAllClick() { m_edit->selectAll(); }

void ProgramEditor::REDelStrClick() {
    if (lineCount() == 0) return;
    QTextCursor cursor = m_edit->textCursor();
    const QTextBlock line = cursor.block();
    // The line with its line break, so the lines below move up; the last line takes the break
    // before it instead.
    if (line.next().isValid()) {
        // In "A\nB\nC" with the caret on B this selects positions 2 to 4, and "A\nC" remains.
        cursor.setPosition(line.position());
        cursor.setPosition(line.next().position(), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(line.previous().isValid() ? line.position() - 1 : line.position());
        // A block's length counts its separator, even for the last block, where it can't be
        // selected, hence the - 1. In "A\nB" the last line has position 2 and length 2, so 1 to 3
        // is removed and "A" remains. A sole line has no break before it and is just emptied.
        cursor.setPosition(line.position() + line.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    m_edit->setTextCursor(cursor);
}

// Counts as the user's change, since m_programWrite is not set. Qt's clear() also drops the undo
// history, so undo can't bring the text back.
void ProgramEditor::REClearClick() { m_edit->clear(); }

void ProgramEditor::InsComClick() {
    placeTemplates();
    m_templates->show();
    m_templates->raise();
    // Needed for the list to work: eventFilter gets Enter and Esc only while the list has the
    // focus, and closes it when the focus leaves.
    m_templates->setFocus();
    // The focus makes the first item current without selecting it; the item shown as current
    // (the first one, or the one of the last use) is the one Enter inserts, so it is selected.
    if (m_templates->count() > 0) m_templates->setCurrentRow(qMax(0, m_templates->currentRow()));
}

void ProgramEditor::placeTemplates() {
    // Over the editor, beside its left edge, as tall as the editor allows.
    const QRect area = m_edit->geometry();
    // The width is what remains right of the label column, held between 120 and 200: an editor 500
    // wide gives 200, one of 232 gives 160, one of 150 gives 120.
    m_templates->setGeometry(area.left() + kLabelWidth, area.top(),
                             qMin(200, qMax(120, area.width() - kLabelWidth)), area.height());
}

void ProgramEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A hidden list can wait, because InsComClick places it anew before showing it.
    if (m_templates->isVisible()) placeTemplates();
}

void ProgramEditor::insertTemplate() {
    QListWidgetItem* item = m_templates->currentItem();
    // The current item may have been deselected, and then nothing is inserted.
    const bool selected = item && item->isSelected();
    hideTemplates();
    if (selected) {
        QTextCursor cursor = m_edit->textCursor();
        cursor.movePosition(QTextCursor::StartOfBlock);
        // The leading tab leaves the label column empty, and the line break pushes the caret's
        // line down whole. The cursor ends at the start of that line, so a second template lands
        // below the first.
        cursor.insertText(QLatin1Char('\t') + item->text() + QLatin1Char('\n'));
        m_edit->setTextCursor(cursor);
    }
    m_edit->setFocus();
}

void ProgramEditor::hideTemplates() { m_templates->hide(); }

bool ProgramEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_templates) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                insertTemplate();
                // Returning true keeps the key from the list's own handling. The loss of focus
                // below is passed on, since the list must still process it.
                return true;
            }
            if (key == Qt::Key_Escape) {
                hideTemplates();
                m_edit->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            hideTemplates();
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace standsim
