#include "string_resources.h"

#include "elf_section.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace platform {
namespace {

// A library's strings take a few hundred bytes; a larger section is not one of ours.
constexpr std::size_t kMaxSectionSize = 64 * 1024;
constexpr std::size_t kRecordAlignment = 8;
constexpr std::size_t kRecordHeader = 8;

std::uint32_t word(const std::uint8_t* at) {
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);  // little-endian, as the host that reads it
    return value;
}

// The text of record `id`: nothing when the table is malformed anywhere or lacks the id, so that a
// damaged file never yields a name by chance of where the damage lies.
std::optional<std::string> findRecord(const std::vector<std::uint8_t>& table, std::uint32_t id) {
    std::optional<std::string> found;
    std::size_t at = 0;
    while (table.size() - at >= kRecordHeader) {
        const std::uint32_t recordId = word(&table[at]);
        const std::uint32_t size = word(&table[at + 4]);
        if (recordId == 0 && size == 0) {  // the zero gap the compiler's alignment left
            at += kRecordAlignment;
            continue;
        }
        if (recordId == 0 || size == 0 || size > table.size() - at - kRecordHeader)
            return std::nullopt;
        const char* text = reinterpret_cast<const char*>(&table[at + kRecordHeader]);
        if (recordId == id && !found) found.emplace(text, strnlen(text, size));
        const std::size_t length = kRecordHeader + size;
        at += (length + kRecordAlignment - 1) / kRecordAlignment * kRecordAlignment;
        if (at > table.size()) at = table.size();  // the last record's padding may be cut off
    }
    // Left-over bytes too few for a header must be padding.
    for (; at < table.size(); ++at)
        if (table[at] != 0) return std::nullopt;
    return found;
}

// At most `maxChars` UTF-8 characters, never cutting one in two.
void cutToCharacters(std::string& text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation) continue;
        if (chars == maxChars) {
            text.resize(i);
            return;
        }
        ++chars;
    }
}

}  // namespace

std::optional<std::string> readStringResource(const std::string& path, std::uint32_t id,
                                              std::size_t maxChars) {
    const auto table = readElfSection(path, kStringSection, kMaxSectionSize);
    if (!table) return std::nullopt;
    auto text = findRecord(*table, id);
    if (text) cutToCharacters(*text, maxChars);
    return text;
}

std::optional<std::string> readLoadedStringResource(void* library, std::uint32_t id,
                                                    std::size_t maxChars) {
    link_map* map = nullptr;
    if (!library || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
        return std::nullopt;
    return readStringResource(map->l_name, id, maxChars);
}

}  // namespace platform
