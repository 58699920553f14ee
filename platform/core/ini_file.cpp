/*
 * Turns INI text into sections of named values and back, and reads values as integers, booleans or
 * strings. parse() feeds each usable line to setValue(), as the write methods do, so both follow
 * the same rules. Each list of sections or values has an index from lower-case name to position:
 * lookups go through the index, while text() walks the lists and so keeps their order. The typed
 * readers all go through value() and fall back when it finds nothing.
 */
#include "ini_file.h"

#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

// The key a name is looked up by: names compare without regard to ASCII case.
std::string lowerName(std::string_view name) {
    std::string key(name);
    // Only A to Z change ('A' is 65, 'a' is 97); the bytes of other UTF-8 letters stay as they
    // are, so those letters compare exactly.
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return key;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // For "  a b " the first kept position is 2 and the last is 4, so 3 characters remain: "a b".
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string settingsFilePath() {
    if (const char* path = std::getenv("TRAINSET_CONFIG"); path && *path) return path;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/Trainset.ini";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config/Trainset.ini";
}

std::optional<int> parseInteger(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    bool negative = false;
    // Either sign is stepped over; only '-' sets the flag.
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16, ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16, i += 2;
    }
    // A sign or prefix with no digits after it, such as "-", "$" or "0x", is not a number.
    if (i == text.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i]);
        // This also refuses trailing blanks and a letter in a decimal number: "12 " and "1f" give
        // nothing, "$1f" gives 31.
        if (d < 0 || d >= base) return std::nullopt;
        value = value * base + d;
        // Checked after every digit, so `value` is at most 32 bits wide before the next
        // multiplication and cannot wrap in 64 bits, however long the text is.
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    // Hexadecimal takes all 32 bits ("$FFFFFFFF" is -1); decimal must fit an int.
    if (base == 10 && value > (negative ? 0x80000000u : 0x7FFFFFFFu)) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(value);
    // Negating as unsigned avoids signed overflow: "-2147483648" has the bits 0x80000000, which
    // negate to themselves and give the smallest int.
    const auto result = static_cast<std::int32_t>(negative ? 0u - bits : bits);
    return result;
}

// A section that appears twice is merged into its first appearance, and a name set twice in it
// keeps the later value. Ignored lines, comments among them, are not stored, so text() does not
// give them back.
IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    std::string section;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line break is still read; `start` then lies past the end and the
        // loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view bare = trimmed(line);
        if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']') {
            // "[]" leaves the section name empty, so the values after it are skipped until a named
            // section opens.
            section = trimmed(bare.substr(1, bare.size() - 2));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || section.empty()) continue;
        const std::string_view name = trimmed(line.substr(0, equals));
        // The name is trimmed but the value is not: "a = b" stores " b" under "a".
        if (!name.empty()) ini.setValue(section, name, line.substr(equals + 1));
    }
    return ini;
}

std::string IniFile::text() const {
    std::string text;
    for (const Section& s : m_sections) {
        // Puts an empty line between sections, with none before the first.
        if (!text.empty()) text += '\n';
        text.append("[").append(s.name).append("]\n");
        for (const auto& [name, value] : s.values)
            text.append(name).append("=").append(value).append("\n");
    }
    return text;
}

// The pointer leads into m_sections, so it must not be kept across a setValue() that may add a
// section.
const IniFile::Section* IniFile::findSection(std::string_view name) const {
    const auto found = m_index.find(lowerName(name));
    return found == m_index.end() ? nullptr : &m_sections[found->second];
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view name) const {
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    const auto found = s->index.find(lowerName(name));
    if (found == s->index.end()) return std::nullopt;
    return s->values[found->second].second;
}

bool IniFile::canHold(std::string_view value) {
    return value.find_first_of("\r\n") == std::string_view::npos;
}

bool IniFile::setValue(std::string_view section, std::string_view name, std::string_view value) {
    if (!canHold(value)) return false;
    // The size is the position a new section is about to take. If the name is already indexed,
    // try_emplace changes nothing and gives the old position, so index and list stay in step.
    const auto [sectionAt, newSection] = m_index.try_emplace(lowerName(section), m_sections.size());
    if (newSection) m_sections.push_back(Section{std::string(section), {}, {}});
    Section& s = m_sections[sectionAt->second];
    const auto [valueAt, newValue] = s.index.try_emplace(lowerName(name), s.values.size());
    // An existing value is replaced in place, keeping its position and the spelling its name was
    // first given.
    if (newValue)
        s.values.emplace_back(std::string(name), std::string(value));
    else
        s.values[valueAt->second].second = value;
    return true;
}

int IniFile::readInteger(std::string_view section, std::string_view name, int fallback) const {
    const std::optional<std::string> text = value(section, name);
    const std::optional<int> number = text ? parseInteger(*text) : std::nullopt;
    return number.value_or(fallback);
}

bool IniFile::readBool(std::string_view section, std::string_view name, bool fallback) const {
    // "2" reads as true, while "true" is no number and gives the fallback.
    return readInteger(section, name, fallback ? 1 : 0) != 0;
}

std::string IniFile::readString(std::string_view section, std::string_view name,
                                std::string_view fallback) const {
    return value(section, name).value_or(std::string(fallback));
}

void IniFile::writeInteger(std::string_view section, std::string_view name, int value) {
    setValue(section, name, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view name, bool value) {
    setValue(section, name, value ? "1" : "0");
}

bool IniFile::writeString(std::string_view section, std::string_view name, std::string_view value) {
    return setValue(section, name, value);
}

}  // namespace platform
