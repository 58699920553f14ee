/*
 * Supplies constant strings by name, some of them working data rather than wording. kByteFormat
 * and kWordFormat drive the snprintf calls behind the register and memory texts, kHexDigits is
 * ParseHex's digit table, and kMutexName is what start-up hands to its instance lock. As inline
 * constexpr arrays they last as long as the program, so checkSaveRange can return bare pointers to
 * them.
 */
#pragma once
// The emulator's own texts, byte for byte as the user sees them: captions, labels, menu items and
// messages. Windows and the core take every text from here, so a text is never typed twice.

namespace emulator::texts {

// Start-up and exit
inline constexpr const char kMutexName[] = "GlobalMutex";
// In printf style, at least three digits: 7 gives command007.
inline constexpr const char kCommandNameFormat[] = "command%03d";
inline constexpr const char kSecondCopy[] =
    "Одна копия приложения уже запущена.\nДанная программа завершает свою работу";
inline constexpr const char kInitFailed[] = "Ошибка инициализации эмулятора";
inline constexpr const char kFreeFailed[] = "Ошибка освобождения ресурсов";
inline constexpr const char kCaptionFailure[] = "Ошибка";
// Start-up's own failures use kCaptionFailure with a warning icon; system errors and a failed port
// connection use this one with the information icon.
inline constexpr const char kCaptionError[] = "ERROR";

// Main dialog 100 and menu 200
inline constexpr const char kMainCaption[] = "Эмулятор КР580";
inline constexpr const char kGroupRegisters[] = "Регистры общего назначения";
inline constexpr const char kLabelAccumulator[] = "Аккуммулятор:";
inline constexpr const char kLabelRegisterFile[] = "РОН";
inline constexpr const char kLabelB[] = "B";
inline constexpr const char kLabelC[] = "C";
inline constexpr const char kLabelD[] = "D";
inline constexpr const char kLabelE[] = "E";
inline constexpr const char kLabelH[] = "H";
inline constexpr const char kLabelL[] = "L";
inline constexpr const char kLabelPc[] = "Счетчик команд:";
inline constexpr const char kLabelSp[] = "Указатель стека:";
inline constexpr const char kLabelFlags[] = "Флаги";
// IP here is the record's pc: registerTexts fills the value from memory[pc].
inline constexpr const char kLabelMemoryAtPc[] = "Память по IP:";
inline constexpr const char kLabelMemoryAtSp[] = "Память по SP:";
// The Run button and its menu item read differently (see kItemRun), while Step, Stop and Reset
// match theirs.
inline constexpr const char kButtonRun[] = "Пуск";
inline constexpr const char kButtonStep[] = "Шаг";
inline constexpr const char kButtonStop[] = "Стоп";
inline constexpr const char kButtonReset[] = "Сброс";
inline constexpr const char kInitialValue[] = "0";
inline constexpr const char kMenuProgram[] = "&Программа";
inline constexpr const char kItemExit[] = "Выход";
inline constexpr const char kMenuDump[] = "&Дамп";
inline constexpr const char kItemLoad[] = "Загрузить";
inline constexpr const char kItemSave[] = "Сохранить";
// In a Qt menu title the letter after & is its Alt key; here it is the second letter, as
// kMenuProgram already uses П.
inline constexpr const char kMenuPorts[] = "П&орты";
inline constexpr const char kItemConnect[] = "Подключить";
inline constexpr const char kItemDisconnect[] = "Отключить";
inline constexpr const char kMenuCpu[] = "&CPU";
inline constexpr const char kItemStep[] = "Шаг";
inline constexpr const char kItemRun[] = "Запуск";
inline constexpr const char kItemStop[] = "Стоп";
inline constexpr const char kItemReset[] = "Сброс";
inline constexpr const char kMenuHelp[] = "&?";
inline constexpr const char kItemHelp[] = "Справка";
inline constexpr const char kItemAbout[] = "О программе...";
inline constexpr const char kHelpFile[] = "orbel.hlp";
// This and kWordFormat print into 8-byte buffers, so a result over 7 characters would be cut; 10
// gives 0A as a byte and 000A as a word.
inline constexpr const char kByteFormat[] = "%02X";
inline constexpr const char kWordFormat[] = "%04X";
inline constexpr const char kOffsetColumn[] = "Off";
inline constexpr const char kStepFailed[] = "Ошибка выполнения команды";
inline constexpr const char kRunFailed[] = "Кривая команда";

// About box 300
inline constexpr const char kAboutCaption[] = "О программе";
inline constexpr const char kLabelMail[] = "E-mail:";
inline constexpr const char kLabelHomePage[] = "Home Page:";
inline constexpr const char kButtonOk[] = "OK";

// Memory dumps and dialog 700
inline constexpr const char kDumpFilterText[] = "orbel Dump (*.bin)";
inline constexpr const char kDumpFilterPattern[] = "*.bin";
inline constexpr const char kAllFilesText[] = "All Files (*.*)";
inline constexpr const char kAllFilesPattern[] = "*.*";
inline constexpr const char kSaveCaption[] = "Сохранить дамп. Параметры";
inline constexpr const char kHexHint[] = "Числа вводятся в HEX формате";
inline constexpr const char kLabelStart[] = "Начало фрагмента:";
inline constexpr const char kLabelLength[] = "Длина фрагмента:";
// Parsed, this is 65535: accepted with start 0 or 1, refused from start 2 on, where fewer bytes
// remain.
inline constexpr const char kInitialLength[] = "FFFF";
inline constexpr const char kButtonCancel[] = "Отмена";
// A digit's index is its value, A being 10, so the order matters; upper case suffices because
// ParseHex raises letters first.
inline constexpr const char kHexDigits[] = "0123456789ABCDEF";
// The kNo texts answer an empty field, the kBad ones a text that is not hexadecimal or is out of
// range; start is checked before length.
inline constexpr const char kNoStart[] = "Ошибка получения начального адреса";
inline constexpr const char kBadStart[] = "Ошибка при вводе начального адреса";
inline constexpr const char kNoLength[] = "Ошибка получения длины фрагмента";
inline constexpr const char kBadLength[] = "Ошибка при вводе длины фрагмента";
inline constexpr const char kOpenCaption[] = "Open file";
inline constexpr const char kSaveFileCaption[] = "Save file";
inline constexpr const char kOpenFailed[] = "Ошибка открытия файла";
inline constexpr const char kFileTooLarge[] = "Размер файла больше чем доступная память";
inline constexpr const char kReadFailed[] = "Ошибка чтения файла";
inline constexpr const char kWriteFailed[] = "Ошибка записи файла";

// Port host, dialog 600
inline constexpr const char kPortCaption[] = "Устройства ввода-вывода";
// Comes after the system's own box when loading or InitPort failed, and alone when all 32 slots
// are taken.
inline constexpr const char kPortLoadFailed[] = "Ошибка загрузки порта";
// A connect-list entry: device name + kEntryFileOpen + file name + kEntryFileClose.
inline constexpr const char kEntryFileOpen[] = " (";
inline constexpr const char kEntryFileClose[] = ")";

}  // namespace emulator::texts
