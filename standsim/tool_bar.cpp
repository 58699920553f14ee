/*
 * Fills the given tool bar from a table, row by row, and then adds a progress gauge and a text
 * label. A row's name does three jobs: it decides whether a separator comes first, it selects the
 * painted icon, and it becomes the object name by which the button can be found. The bar is the
 * parent of all these widgets, so it also deletes them.
 */
#include "tool_bar.h"

#include "tool_icons.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>

namespace standsim {

namespace {

// The name is read as Latin-1 and also serves as the icon key; the hint is Russian text and must
// be stored as UTF-8.
struct Button {
    const char* name;
    const char* hint;
    bool enabledAtStart;
};

// Rows appear on the bar in this order. Separators follow names, not positions, so a new first
// button of a group must also be entered in startsGroup.
constexpr Button kButtons[] = {
    {"SBttnNew", "Новый (Alt+N)", true},
    {"SBttnOpen", "Открыть (Alt+O)", true},
    {"SBttnClose", "Закрыть (Alt+F3)", false},
    {"SBttnSave", "Сохранить (Alt+S)", false},
    {"SBttnView", "Смотреть все (Ctrlt+L)", true},
    {"SBttnUnAsm", "Дизассемблирование программы (Ctrl+F9)", false},
    {"SBttnAsm", "Ассемблирование программы (Alt+F9)", false},
    {"SBttnAbout", "Сброс процессора", true},
    {"SBttnStop", "Останов программы (Shift+Ctrl+C)", false},
    {"SBttnRun", "Запуск программы (F9)", false},
    {"SBttnMCycle", "Машинный цикл (F8)", false},
    {"SBttnStep", "Шаг команды (F7)", false},
    {"SBttnHelp", "Помощь (F1)", true},
    {"SBttnExit", "Выход (Alt+X)", true},
};

// A separator goes before these buttons: files, views, translation, processor, run, help, exit.
bool startsGroup(const QString& name) {
    static const QStringList kFirsts = {"SBttnView", "SBttnUnAsm", "SBttnAbout",
                                        "SBttnStop", "SBttnHelp",  "SBttnExit"};
    return kFirsts.contains(name);
}

}  // namespace

void buildToolBar(QToolBar& bar) {
    bar.setObjectName(QStringLiteral("ToolBar"));
    bar.setMovable(false);
    bar.setFloatable(false);
    bar.setIconSize(QSize(16, 16));
    for (const Button& b : kButtons) {
        const QString name = QString::fromLatin1(b.name);
        if (startsGroup(name)) bar.addSeparator();
        auto* button = new QToolButton(&bar);
        button->setObjectName(name);
        button->setToolTip(QString::fromUtf8(b.hint));
        button->setIcon(toolIcon(name));
        button->setAutoRaise(true);  // flat until the mouse is over it
        button->setFixedSize(25, 24);
        button->setEnabled(b.enabledAtStart);
        // Keeps the buttons out of the Tab order, so the keyboard focus stays with other widgets.
        button->setFocusPolicy(Qt::NoFocus);
        bar.addWidget(button);
    }
    bar.addSeparator();
    auto* gauge = new QProgressBar(&bar);
    gauge->setObjectName(QStringLiteral("Proc1"));
    gauge->setFixedSize(150, 16);
    gauge->setTextVisible(false);
    gauge->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: blue; }"));
    // A tool bar shows and hides the action of a widget, not the widget itself.
    QAction* gaugeAction = bar.addWidget(gauge);
    gaugeAction->setObjectName(QStringLiteral("Proc1Action"));
    gaugeAction->setVisible(false);
    auto* label = new QLabel(&bar);
    label->setObjectName(QStringLiteral("LabTB1"));
    bar.addWidget(label);
}

}  // namespace standsim
