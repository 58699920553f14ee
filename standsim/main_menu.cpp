/*
 * Builds the menu bar from one constant table, read from top to bottom in a single pass. A Menu
 * row opens a menu and the Item rows after it fill that menu, so a row's place in the table
 * decides where it appears. The items get no handlers here; their object names are the link to the
 * window, so a renamed row also needs its lookups changed.
 */
#include "main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace standsim {

namespace {

enum class Kind { Menu, Item };
// Bits that combine in one row: kOff | kTicked is 1 | 4 = 5, an item that starts disabled and
// ticked. kTicked alone already makes an item checkable; kTickItem is for one that starts without
// its tick.
enum : unsigned {
    kOff = 1,       // disabled at start
    kTickItem = 2,  // carries a tick
    kTicked = 4,    // a tick item, ticked at start
    kSeparatorBefore = 8,
    kSeparatorAfter = 16,
};

// Captions are read as UTF-8, names and shortcuts as Latin-1. A row without a shortcut holds ""
// and not null, since the first character is read to test for it. The flags count for Item rows
// only.
struct Entry {
    Kind kind;
    const char* name;
    const char* caption;
    const char* shortcut;
    unsigned flags = 0;
};

// In menu order; a Menu row starts a menu, the Item rows that follow are its items. A menu
// without items ("&Настройки") is a command of the bar itself.
// clang-format off
constexpr Entry kMenu[] = {
    {Kind::Menu, "File1", "&Файл", "Alt+F"},
    {Kind::Item, "New1", "&Новый", "Alt+N", 0},
    {Kind::Item, "Open1", "&Открыть", "Alt+O", 0},
    {Kind::Item, "Reopen1", "Открыть &вновь", "", kSeparatorAfter},
    {Kind::Item, "Save1", "&Сохранить", "Alt+S", kOff},
    {Kind::Item, "SaveAsTxt1", "Сохранить как *.asm", "Ctrl+F2", kOff},
    {Kind::Item, "SaveAsCod1", "Сохранить как *.cod", "Alt+F2", kOff | kSeparatorAfter},
    {Kind::Item, "Close1", "&Закрыть", "Alt+F3", kOff | kSeparatorAfter},
    {Kind::Item, "Exit1", "В&ыход", "Alt+X", 0},
    {Kind::Menu, "View1", "&Просмотр", ""},
    {Kind::Item, "Registers1", "&Регистры и флаги", "Ctrl+R", 0},
    {Kind::Item, "Data1", "&ОЗУ стенда", "Ctrl+M", 0},
    {Kind::Item, "Stack1", "&Стек", "Ctrl+S", 0},
    {Kind::Item, "Ports1", "&Порты ", "Ctrl+P", 0},
    {Kind::Item, "Display1", "Средства c&тенда", "Ctrl+I", kOff | kSeparatorAfter},
    {Kind::Item, "All1", "&Все", "Ctrl+L", kSeparatorAfter},
    {Kind::Item, "Tools1", "Панель &инструментов", "", kTicked},
    {Kind::Item, "Decoder1", "&Дешифрация кодов", "", kOff | kTicked},
    {Kind::Item, "MesBox1", "Прос&мотр сообщений", "", kOff | kTickItem},
    {Kind::Menu, "Run1", "П&уск", ""},
    {Kind::Item, "Run2", "&Выполнить", "F9", kOff | kSeparatorAfter},
    {Kind::Item, "Asm1", "&Ассемблирование", "Alt+F9", kOff},
    {Kind::Item, "UnAsm1", "&Дизассемблирование", "Ctrl+F9", kOff | kSeparatorAfter},
    {Kind::Item, "Reset1", "Сброс &процессора", "", 0},
    {Kind::Menu, "Debug1", "&Отладка", ""},
    {Kind::Item, "StepCom1", "&Шаг комманды", "F7", kOff},
    {Kind::Item, "MCycle", "&Машинный цикл", "F8", kOff | kSeparatorAfter},
    {Kind::Item, "Breakpoints1", "&Точка останова", "Ctrl+F8", kOff},
    {Kind::Item, "Deleteall1", "&Удалить все точки", "", kOff},
    {Kind::Item, "Stop1", "&Останов программы", "Shift+Ctrl+C", kOff},
    {Kind::Menu, "Options1", "&Настройки", ""},
    {Kind::Menu, "Window1", "О&кно", ""},
    {Kind::Item, "CloseAll1", "&Закрыть все", "Ctrl+F4", kOff},
    {Kind::Menu, "Help1", "По&мощь", ""},
    {Kind::Item, "HowtoUseHelp1", "Инструкция пользователя", "F1", 0},
    {Kind::Item, "StandDescription1", "Описание стенда УМПК-80", "Shift+F1", 0},
    {Kind::Item, "CommandSystem1", "Система команд МП К580ВМ80", "Ctrl+F1", 0},
    {Kind::Item, "ErrorMessage1", "Сообщения об ошибках", "", 0},
    {Kind::Item, "About1", "&О программе", "", kSeparatorBefore},
};
// clang-format on

}  // namespace

void buildMainMenu(QMenuBar& bar) {
    QMenu* menu = nullptr;
    for (const Entry& e : kMenu) {
        const QString caption = QString::fromUtf8(e.caption);
        if (e.kind == Kind::Menu) {
            // A menu has items when the next row is an Item: "File1" is followed by "New1", but
            // "Options1" by the Menu row "Window1". The last row is ruled out first, so the table
            // is not read past its end.
            const bool hasItems = &e != std::end(kMenu) - 1 && (&e + 1)->kind == Kind::Item;
            if (!hasItems) {
                QAction* command = bar.addAction(caption);
                command->setObjectName(QString::fromLatin1(e.name));
                menu = nullptr;
                continue;
            }
            menu = bar.addMenu(caption);
            menu->setObjectName(QString::fromLatin1(e.name) + QLatin1String("Menu"));
            // The menu's action bears the plain name, as the items' actions do; the QMenu itself
            // has the suffixed one.
            menu->menuAction()->setObjectName(QString::fromLatin1(e.name));
            if (*e.shortcut) {
                // A shortcut that opens the menu, beside the caption's own accelerator letter.
                auto* open = new QShortcut(QKeySequence(QString::fromLatin1(e.shortcut)),
                                           bar.parentWidget() ? bar.parentWidget() : &bar);
                // The bar is the context object, so the connection ends with it and the captured
                // reference is not used afterwards.
                QObject::connect(open, &QShortcut::activated, &bar,
                                 [&bar, menu] { bar.setActiveAction(menu->menuAction()); });
            }
            continue;
        }
        // menu is not null here: the table starts with a Menu row, and a command of the bar has no
        // Item after it.
        if (e.flags & kSeparatorBefore) menu->addSeparator();
        QAction* item = nullptr;
        if (QString::fromLatin1(e.name) == QLatin1String("Reopen1")) {
            // The recent files hang under it; at start it holds one empty placeholder.
            QMenu* recent = menu->addMenu(caption);
            recent->setObjectName(QStringLiteral("Reopen1Menu"));
            recent->addAction(QString())->setObjectName(QStringLiteral("Reopen1Placeholder"));
            // The submenu's own action stands for the row, so the name and flags below apply to it
            // as to a plain item.
            item = recent->menuAction();
        } else {
            item = menu->addAction(caption);
        }
        item->setObjectName(QString::fromLatin1(e.name));
        if (*e.shortcut) item->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
        item->setEnabled(!(e.flags & kOff));
        // "MesBox1" (1 | 2 = 3) can be ticked but starts clear; "Tools1" (4) starts ticked.
        if (e.flags & (kTickItem | kTicked)) {
            item->setCheckable(true);
            item->setChecked(e.flags & kTicked);
        }
        if (e.flags & kSeparatorAfter) menu->addSeparator();
    }
}

}  // namespace standsim
