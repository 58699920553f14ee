// The texts of innerview's windows and status lines (UTF-8).
#pragma once

#include <string_view>

namespace innerview::texts {

inline constexpr std::string_view kEmulFormCaption = "Эмуляция работы процессора i8080 (КР580)";
inline constexpr std::string_view kComNamePrefix = "Выполняемая команда: ";
// Starts the number line in both outcomes; opcode 00 gives "№ 00 - Выполнение невозможно!".
inline constexpr std::string_view kComNumPrefix = "№ ";
// The opcode digits go before this text and the total after it, so the full stop and the closing
// space belong here.
inline constexpr std::string_view kComNumTotal = ". Всего тактов: ";
inline constexpr std::string_view kComCurCycle = "Текущий цикл: M=";
inline constexpr std::string_view kComCurTact = ", такт: T=";
// A whole line, not joined to kComNamePrefix, so a change of wording there has to be made here
// too.
inline constexpr std::string_view kComNameNotExecutable = "Выполняемая команда: N/A";
inline constexpr std::string_view kComNumNotExecutable = " - Выполнение невозможно!";
// Shown after construction and after each reset; the first scripted step replaces it with
// kNextStepNext.
inline constexpr std::string_view kNextStepStart = "Начать выполнение";
inline constexpr std::string_view kNextStepNext = "Следующий шаг";
inline constexpr std::string_view kPauseCaption = "Пауза";
inline constexpr std::string_view kExitCaption = "Выход";
inline constexpr std::string_view kNewButCaption = "Заново";
inline constexpr std::string_view kForm1Caption = "Главное окно";
inline constexpr std::string_view kForm1Start = "Начать";
inline constexpr std::string_view kForm1Quit = "Выйти";
inline constexpr std::string_view kForm3Caption = "Выбор команды";
inline constexpr std::string_view kForm3Prompt = "Выберите команду для демонстрации:";
inline constexpr std::string_view kDemonstrate = "Демонстрация";
inline constexpr std::string_view kStepMode = "Пошаговый режим";
inline constexpr std::string_view kAutoMode = "Автоматический режим";
inline constexpr std::string_view kPositionPrefix = "Выбранная позиция: ";
inline constexpr std::string_view kPositionSeparator = " - ";
// The chooser test compares the whole selection line, including the two spaces after the
// semicolon.
inline constexpr std::string_view kPositionCommand = ";  Команда № ";
inline constexpr std::string_view kNotApplicable = "N/A";

}  // namespace innerview::texts
