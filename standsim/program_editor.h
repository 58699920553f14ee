#pragma once
// The editor column of the main window: the header strip HdrMnemo (label, mnemonic, comment),
// the program editor RchEdtMnemo with its pop-up menu REditPMenu1, and the template list
// LstCom1 that floats over the editor and inserts an instruction template as a new line.
//
//   auto* column = new ProgramEditor(parent);
//   column->setTemplates(templates);                  // one item per instruction
//   connect(column, &ProgramEditor::userChanged, ...); // the program now differs from its file
//   column->setText("");                              // no userChanged for the program's own
//   writes
//
// The editor is plain text without wrapping, one program line per block.

#include <QPlainTextEdit>
#include <QWidget>

class QHeaderView;
class QListWidget;
class QMenu;

namespace standsim {

// RchEdtMnemo: reports every key with a character and where its caret is.
class MnemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MnemoEdit(QWidget* parent = nullptr);

    // The program's text, every character as it stands, lines separated by '\n'. Unlike
    // toPlainText it keeps a no-break space (A0h of a program file) rather than making it a
    // blank, so a program goes through the editor unchanged.
    QString text() const;

Q_SIGNALS:
    void keyTyped();
    void caretMoved();  // a mouse press, a key press or release, a change of the text

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

class ProgramEditor : public QWidget {
    Q_OBJECT
public:
    explicit ProgramEditor(QWidget* parent = nullptr);

    MnemoEdit* editor() const { return m_edit; }
    QListWidget* templateList() const { return m_templates; }

    // The program's own writes of the text (new program, open, disassembly): not a user change.
    void setText(const QString& text);
    // The zero-based line of the caret.
    int caretLine() const;
    // Lines as the program counts them: none for an empty text, no extra line for a final break.
    int lineCount() const;

    // The items of LstCom1; shown sorted.
    void setTemplates(const QStringList& items);

    // The pop-up menu's commands (REditPMenu1), also reachable by their shortcuts.
    void REditPMenu1Popup();
    void RECutClick();
    void RECopyClick();
    void REPasteClick();
    void RESelAllClick();
    void REDelStrClick();
    void REClearClick();
    void InsComClick();

Q_SIGNALS:
    // The user changed the text: typing, cut, paste, line and text removal, a template.
    void userChanged();
    void caretLineChanged(int line);  // one-based, for the status bar

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPopup();
    void insertTemplate();
    void hideTemplates();
    void placeTemplates();
    void reportCaret();

    QHeaderView* m_header = nullptr;
    MnemoEdit* m_edit = nullptr;
    QMenu* m_popup = nullptr;
    QListWidget* m_templates = nullptr;
    bool m_programWrite = false;
};

}  // namespace standsim
