// The layout of the block-diagram window: shapes with their captions, value boxes and the
// signal row, in pixels of the client area (left, top, width, height).
#pragma once

#include "diagram_types.h"

namespace innerview {

// clang-format off
inline constexpr Block kBlocks[] = {
    {"ShShMP", {20, 104, 729, 21}, "Внутренняя шина данных", CaptionStyle::FullWidth},
    {"ShShD", {532, 16, 217, 21}, "Внешняя шина данных", CaptionStyle::FullWidth},
    {"ShShA", {532, 380, 217, 21}, "Внешняя шина адреса", CaptionStyle::FullWidth},
    {"ShBD", {580, 60, 121, 21}, "Буфер данных", CaptionStyle::Inset},
    {"ShBA", {580, 332, 121, 21}, "Буфер адреса", CaptionStyle::Inset},
    {"ShMX", {532, 148, 217, 21}, "Мультиплексор", CaptionStyle::Inset},
    {"ShBuf1", {28, 200, 93, 37}, "Буферный регистр", CaptionStyle::TwoLines},
    {"ShBuf2", {140, 148, 93, 37}, "Буферный регистр", CaptionStyle::TwoLines},
    {"ShDshK", {400, 200, 109, 37}, "Дешифратор команд", CaptionStyle::TwoLines},
    {"ShUUS", {20, 332, 489, 21}, "Устройство управления и синхронизации", CaptionStyle::Inset},
    {"ShALU", {252, 216, 93, 89}, {}, CaptionStyle::None},
    {"", {20, 352, 69, 49}, "Управ. счетч. команд", CaptionStyle::ControlTall},
    {"", {88, 352, 69, 49}, "Чтение --- Запись", CaptionStyle::ControlTall},
    {"", {156, 352, 101, 49}, "Прерывания", CaptionStyle::ControlLow},
    {"", {256, 352, 85, 49}, "Ожидание", CaptionStyle::ControlLow},
    {"", {340, 352, 69, 49}, "Обмен", CaptionStyle::ControlLow},
    {"", {408, 352, 101, 49}, "Синхрониз.", CaptionStyle::ControlLow},
};

// Kept apart from kBlocks because ShALU has the style None, for which captionRect returns an empty
// rectangle. The place is absolute and not derived from ShALU, so moving or resizing that block
// means changing these numbers as well. They fit the text into the solid part of the figure: the
// notch of aluPolygon ends at x = 252 + 30 = 282, and the caption spans 296 to 327, short of the
// right side at 345. Its rows, 248 to 273, lie around the notch's height, y = 216 + half(89) =
// 260.
inline constexpr Caption kAluCaption = {"АЛУ (8)", {296, 248, 32, 26}};

// The register and memory boxes; each value label sits 4 pixels inside its box.
inline constexpr ValueBox kValueBoxes[] = {
    {"ShA", {20, 148, 109, 21}, Label::LabA, "A:0000 0000"},
    {"ShF", {244, 148, 109, 21}, Label::LabF, "F:0000 0010"},
    {"ShRgK", {400, 148, 109, 21}, Label::LabRgK, "K:0000 0000"},
    {"", {532, 168, 109, 21}, Label::LabW, "W:0000 0000"},
    {"", {640, 168, 109, 21}, Label::LabZ, "Z:0000 0000"},
    {"", {532, 188, 109, 21}, Label::LabB, "B:0000 0000"},
    {"", {640, 188, 109, 21}, Label::LabC, "C:0000 0000"},
    {"", {532, 208, 109, 21}, Label::LabD, "D:0000 0000"},
    {"", {640, 208, 109, 21}, Label::LabE, "E:0000 0000"},
    {"", {532, 228, 109, 21}, Label::LabH, "H:0000 0000"},
    {"", {640, 228, 109, 21}, Label::LabL, "L:0000 0000"},
    {"", {532, 248, 217, 21}, Label::LabSP, "SP:0000 0000 0000 0000"},
    {"", {532, 268, 217, 21}, Label::LabPC, "PC:0000 0000 0000 0000"},
    {"ShPA", {532, 288, 217, 21}, Label::LabPA, "PA:0000 0000 0000 0000"},
    {"ShM", {396, 60, 109, 21}, Label::LabM, "0000 0000"},
    {"", {348, 60, 49, 21}, Label::LabNum, "0000"},
};

// The signal row: box, value label and the signal's name below the row.
inline constexpr SignalBox kSignals[] = {
    {"Sh0", {20, 400, 69, 21}, Label::LabRESET0, {24, 404, 61, 13}, "0", "LabRESET", "RESET", {33, 452, 46, 13}, true},
    {"", {88, 400, 35, 21}, Label::LabWR0, {92, 404, 29, 13}, "0", "LabWR", "__ WR", {95, 456, 21, 25}, false},
    {"", {122, 400, 35, 21}, Label::LabDBIN0, {124, 404, 29, 13}, "0", "LabDBIN", "DBIN", {122, 452, 37, 13}, false},
    {"", {156, 400, 51, 21}, Label::LabINTE0, {168, 404, 29, 13}, "0", "LabINTE", "INTE", {164, 468, 37, 13}, false},
    {"", {206, 400, 51, 21}, Label::LabINT0, {216, 404, 29, 13}, "0", "LabINT", "INT", {217, 452, 28, 13}, true},
    {"", {256, 400, 43, 21}, Label::LabWAIT0, {260, 404, 33, 13}, "0", "LabWAIT", "WAIT", {260, 468, 37, 13}, false},
    {"", {298, 400, 43, 21}, Label::LabREADY0, {304, 404, 33, 13}, "0", "LabREADY", "READY", {297, 452, 46, 13}, true},
    {"", {340, 400, 35, 21}, Label::LabHLDA0, {344, 404, 29, 13}, "0", "LabHLDA", "HLDA", {342, 468, 37, 13}, false},
    {"", {374, 400, 35, 21}, Label::LabHLD0, {376, 404, 29, 13}, "0", "LabHLD", "HLD", {378, 452, 28, 13}, true},
    {"", {408, 400, 37, 21}, Label::LabSYNC0, {412, 404, 29, 13}, "0", "LabSYNC", "SYNC", {408, 468, 37, 13}, false},
    {"", {444, 400, 33, 21}, Label::LabF10, {448, 404, 25, 13}, "0", "LabF1", "F1", {452, 452, 19, 13}, true},
    {"", {476, 400, 33, 21}, Label::LabF20, {480, 404, 25, 13}, "0", "LabF2", "F2", {484, 452, 19, 13}, true},
};
// clang-format on

}  // namespace innerview
