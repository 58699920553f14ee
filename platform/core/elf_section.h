#pragma once
// One named section of an ELF file, read from the file itself: the file is neither loaded nor run,
// so a library's data can be looked at before anyone decides to trust its code.
//
//   if (auto bytes = platform::readElfSection(path, ".trainset_strings", 64 * 1024)) ...
//
// Both classes (32- and 64-bit), little-endian. A file that is no such ELF file, whose headers or
// section would reach past its end, or whose section is larger than `maxSize`, has no section as
// far as this reader goes: the answer is nothing, never a partial read. Only a regular file is
// opened (file_store.h): a named pipe or a device has no sections, and is answered at once.
//
// Not handled: big-endian files (none of our targets) and compressed sections (SHF_COMPRESSED),
// whose bytes would need inflating first; both count as missing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The section's bytes, or nothing.
std::optional<std::vector<std::uint8_t>> readElfSection(const std::string& path,
                                                        std::string_view name, std::size_t maxSize);

}  // namespace platform
