/*
 * Builds the text of an error line and shows it in the host's error pane. Numbered errors and
 * errors with their own message take separate ways to a line, then meet in showError, which also
 * stops a free run. GotoLine stands apart: it turns a line number into a caret position in the
 * editor's text.
 */
#include "error_reporter.h"

#include "model_state.h"
#include "stand_host.h"
#include "text_helpers.h"

#include <array>

namespace standsim {

namespace {

// Indexed by error type; 0 is no error.
constexpr std::array<std::string_view, 16> kErrorTexts = {
    "",
    "Мнемокод написан неправильно.",                     // 1 ErrBadMnemonic
    "Некорректный операнд.",                             // 2 ErrBadOperand
    "Лишний операнд.",                                   // 3 ErrExtraOperand
    "Отсутствует операнд.",                              // 4 ErrNoOperand
    "Отсутствуют операнды.",                             // 5 ErrNoOperands
    "Команда ссылается на несуществующую метку.",        // 6 ErrNoLabel
    "Команда с таким машинным кодом отсутствует.",       // 7 ErrNoOpcode
    "Неверно заданно новое значение.",                   // 8 ErrBadValue
    "Обращение за область ОЗУ при выполнении команды.",  // 9 ErrOutOfRam
    "Не полный код команды.",                            // 10 ErrIncomplete
    "Переход в область стека.",                          // 11 ErrJumpToStack
    "Невозможно изменить значение указателя стека.",     // 12 ErrSetSP
    "Нет данных в стеке.",                               // 13 ErrStackEmpty
    "Невозможно изменить значение счетчика команд.",     // 14 ErrSetPC
    "Переполнение стека.",                               // 15 ErrStackOverflow
};

// errorTarget reads the number back from the digits before the first colon. So a prefix must hold
// no colon and must not end in 0-9 or A-F; the closing blank sees to that.
constexpr std::string_view kLinePrefix = "Ошибка в строке ";
constexpr std::string_view kOffsetPrefix = "Ошибка по адресу ";
constexpr std::string_view kRunPrefix = "Ошибка при выполнении программы по адресу ";

}  // namespace

std::string_view errorText(unsigned type) {
    return type < kErrorTexts.size() ? kErrorTexts[type] : std::string_view{};
}

std::optional<std::string> errorLine(unsigned type, int n) {
    if (type == 0 || type >= kErrorTexts.size()) return std::nullopt;
    std::string line;
    // The form is chosen by ranges of the type number, so a new or renumbered type has to stay
    // within its group.
    if (type <= ErrNoLabel) {
        // Widened before adding 1, so that the largest int does not overflow.
        line = std::string(kLinePrefix) + std::to_string(static_cast<long long>(n) + 1);
    } else if (type <= ErrBadValue) {
        // As a 32-bit value, the way a negative offset would print; callers pass 0..944.
        line = std::string(kOffsetPrefix) + hexDigits(static_cast<std::uint32_t>(n) + kRamFirst, 4);
    } else {
        // Padding to four digits gives a RAM address its leading 0, as in 0BB0, by which
        // errorTarget tells it from a line number.
        line = std::string(kRunPrefix) + hexDigits(static_cast<std::uint16_t>(n), 4);
    }
    // Without a colon in the line of type 6, errorTarget finds no number to follow.
    line += type == ErrNoLabel ? "  \"" : ": \"";
    line += kErrorTexts[type];
    line += '"';
    return line;
}

namespace {

// An empty line is passed on too, so an error type above 15 still stops a free run.
void showError(ModelState& state, StandHost& host, const std::optional<std::string>& line) {
    host.ShowErrorLine(line);
    if (state.Running) host.StopRun();
}

}  // namespace

bool ErrorMes(ModelState& state, StandHost& host, unsigned type, int n) {
    if (type == 0) return false;
    showError(state, host, errorLine(type, n));
    return true;
}

std::string lineErrorLine(int n, std::string_view message) {
    // The colon after the number lets errorTarget find the line; later colons in the message do no
    // harm, as only the first counts.
    return std::string(kLinePrefix) + std::to_string(static_cast<long long>(n) + 1) + ": \"" +
           std::string(message) + '"';
}

void ErrorMesText(ModelState& state, StandHost& host, int n, std::string_view message) {
    showError(state, host, lineErrorLine(n, message));
}

std::optional<int> GotoLine(std::string_view text, int line) {
    if (line < 0) return std::nullopt;
    int position = 0;  // in UTF-16 units
    int current = 0;   // the line that starts at `position`
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (current == line) return position;
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte of a UTF-8 sequence
        // A Cyrillic letter takes two bytes in UTF-8 but counts as 1 here, as its second byte was
        // skipped above.
        position += byte >= 0xF0 ? 2 : 1;     // a four-byte sequence is a surrogate pair
        if (byte == '\n') ++current;
    }
    return std::nullopt;  // past the end: no line starts there
}

}  // namespace standsim
