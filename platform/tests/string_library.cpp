// A library that declares strings as our libraries do, for the reader's test: a short one, a
// Cyrillic one, one long enough for the compiler to align its record beyond 8 bytes and an empty
// one. The compiler lays the records out in an order of its own choosing.

#include "string_resources.h"

TRAINSET_STRING_RESOURCE constexpr auto kShort = platform::stringResource(1, "A");
TRAINSET_STRING_RESOURCE constexpr auto kName = platform::stringResource(5801, "Простейший пример");
TRAINSET_STRING_RESOURCE constexpr auto kLong = platform::stringResource(
    7, "a text of well over thirty-two bytes, which compilers like to align on a wider boundary");
TRAINSET_STRING_RESOURCE constexpr auto kEmpty = platform::stringResource(9, "");

extern "C" __attribute__((visibility("default"))) int stringLibraryEntry() { return 42; }
