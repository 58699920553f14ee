#pragma once
// Numbered texts of our shared libraries, readable from the library's file without loading it:
// a host learns a plug-in's device name (string 5801) before it runs any of the plug-in's code.
//
// A library declares each of its strings once, at namespace scope:
//   TRAINSET_STRING_RESOURCE constexpr auto kDeviceName =
//       platform::stringResource(5801, "Простейший пример");
// A host reads one from a file, or from the file a loaded library came from:
//   std::optional<std::string> name = platform::readStringResource(path, 5801, 255);
//   std::optional<std::string> same = platform::readLoadedStringResource(library, 5801, 255);
//
// The strings lie in the ELF section ".trainset_strings" as records laid end to end, each starting
// at a multiple of 8 bytes from the section's start (the compiler may align records further; the
// gap between them is zero-filled):
//   offset 0   id     32 bits, little-endian, never 0
//          4   size   32 bits: the bytes of text that follow, its closing NUL included
//          8   text   UTF-8; the string is the text up to its first NUL
// A file that is no ELF file, is cut short, has no such section, or whose section holds a record
// that runs past the section's end, has no strings: to a host it is simply not one of ours.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The attribute that puts a string record into the strings section and keeps it there although
// nothing in the library refers to it. An attribute cannot be spelt as a constant, hence the macro.
#define TRAINSET_STRING_RESOURCE [[gnu::used, gnu::section(".trainset_strings")]]

namespace platform {

inline constexpr const char kStringSection[] = ".trainset_strings";

template <std::size_t N>
struct alignas(8) StringResource {
    std::uint32_t id;
    std::uint32_t size;
    char text[N];
};

template <std::size_t N>
consteval StringResource<N> stringResource(std::uint32_t id, const char (&text)[N]) {
    static_assert(N > 0);
    if (id == 0) throw "string id 0 marks the gap between records";  // refused at compile time
    StringResource<N> record{id, static_cast<std::uint32_t>(N), {}};
    for (std::size_t i = 0; i < N; ++i) record.text[i] = text[i];
    return record;
}

// String `id` of the library file at `path`, cut to at most `maxChars` characters; nothing when the
// file is not one of ours or has no such string. An empty string is a string.
std::optional<std::string> readStringResource(const std::string& path, std::uint32_t id,
                                              std::size_t maxChars);

// The same, for a library loaded with platform::loadLibrary: read from the file it was loaded from.
std::optional<std::string> readLoadedStringResource(void* library, std::uint32_t id,
                                                    std::size_t maxChars);

}  // namespace platform
