// The arrows and value labels of the block diagram, named as the diagram's routines and
// controls are. The enumerators' order is the order in which the idle diagram draws the
// arrows (23 bus arrows, then 14 thin ones) and in which its labels are reset.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace innerview {

enum class Arrow : std::uint8_t {
    ArrowMxToBus,
    ArrowBusToMx,
    ArrowAToBus,
    ArrowBusToA,
    ArrowBuf2ToBus,
    ArrowBusToBuf2,
    ArrowFToBus,
    ArrowBusToF,
    ArrowBusToK,
    ArrowBdToExtData,
    ArrowExtDataToBd,
    ArrowBdToBus,
    ArrowBusToBd,
    ArrowKToDecoder,
    ArrowDecoderToCU,
    ArrowPaToBa,
    ArrowBaToExtAddr,
    ArrowAToBuf1,
    ArrowBuf1ToAlu,
    ArrowBuf2ToAlu,
    ArrowAluToBus,
    ArrowMemToExtData,
    ArrowExtDataToMem,
    ArrowReset,
    ArrowInt,
    ArrowReady,
    ArrowHld,
    ArrowF2,
    ArrowF1,
    ArrowWr,
    ArrowDbin,
    ArrowInte,
    ArrowWait,
    ArrowHlda,
    ArrowSync,
    ArrowFToAlu,
    ArrowAluToF,
};

inline constexpr int kArrowCount = 37;
inline constexpr int kBusArrowCount = 23;

// The 16 register and memory labels, then the 12 signal values.
enum class Label : std::uint8_t {
    LabA,
    LabF,
    LabM,
    LabNum,
    LabRgK,
    LabW,
    LabZ,
    LabB,
    LabC,
    LabD,
    LabE,
    LabH,
    LabL,
    LabSP,
    LabPC,
    LabPA,
    LabRESET0,
    LabWR0,
    LabDBIN0,
    LabINTE0,
    LabINT0,
    LabWAIT0,
    LabREADY0,
    LabHLDA0,
    LabHLD0,
    LabSYNC0,
    LabF10,
    LabF20,
};

inline constexpr int kLabelCount = 28;

inline constexpr std::array<std::string_view, kArrowCount> kArrowNames = {
    "ArrowMxToBus",     "ArrowBusToMx",      "ArrowAToBus",       "ArrowBusToA",
    "ArrowBuf2ToBus",   "ArrowBusToBuf2",    "ArrowFToBus",       "ArrowBusToF",
    "ArrowBusToK",      "ArrowBdToExtData",  "ArrowExtDataToBd",  "ArrowBdToBus",
    "ArrowBusToBd",     "ArrowKToDecoder",   "ArrowDecoderToCU",  "ArrowPaToBa",
    "ArrowBaToExtAddr", "ArrowAToBuf1",      "ArrowBuf1ToAlu",    "ArrowBuf2ToAlu",
    "ArrowAluToBus",    "ArrowMemToExtData", "ArrowExtDataToMem", "ArrowReset",
    "ArrowInt",         "ArrowReady",        "ArrowHld",          "ArrowF2",
    "ArrowF1",          "ArrowWr",           "ArrowDbin",         "ArrowInte",
    "ArrowWait",        "ArrowHlda",         "ArrowSync",         "ArrowFToAlu",
    "ArrowAluToF",
};

inline constexpr std::array<std::string_view, kLabelCount> kLabelNames = {
    "LabA",     "LabF",      "LabM",      "LabNum",  "LabRgK",   "LabW",     "LabZ",
    "LabB",     "LabC",      "LabD",      "LabE",    "LabH",     "LabL",     "LabSP",
    "LabPC",    "LabPA",     "LabRESET0", "LabWR0",  "LabDBIN0", "LabINTE0", "LabINT0",
    "LabWAIT0", "LabREADY0", "LabHLDA0",  "LabHLD0", "LabSYNC0", "LabF10",   "LabF20",
};

constexpr std::string_view arrowName(Arrow a) { return kArrowNames[static_cast<int>(a)]; }
constexpr std::string_view labelName(Label l) { return kLabelNames[static_cast<int>(l)]; }

}  // namespace innerview
