#pragma once
// A small INI file: sections of named values, every value a string stored exactly as given. The
// suite keeps its settings this way (sections "Integer", "Boolean", "Strings"), in the file
// settingsFilePath() names.
//
//   platform::IniFile ini = platform::IniFile::parse(bytes);
//   int pos = ini.readInteger("Integer", "Trck_Pos", 1);   // "3", "0x3" and "$3" all read as 3
//   ini.writeBool("Boolean", "Decoding", true);            // stored as "1"
//   std::string bytes = ini.text();                        // "[Boolean]\nDecoding=1\n..."
//
// Section and value names compare without regard to ASCII case ("Trck_Pos" is "TRCK_POS"). A line
// "[name]" opens a section, a line "name=value" sets a value (the value is everything after the
// first "="), other lines are ignored; a UTF-8 byte-order mark before the first line is skipped
// (editors on other systems write one). Reading, looking up and writing take time in step with
// the file's size, however many values it holds. Not handled: a value with a line break, which no
// line can hold; writing one is refused.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// $TRAINSET_CONFIG when it is set and not empty; otherwise Trainset.ini in $XDG_CONFIG_HOME, or
// in ~/.config when that is not set.
std::string settingsFilePath();

// The integer a settings text stands for: optional blanks and sign, then decimal digits, or
// hexadecimal digits after "0x" or "$". Nothing for any other text or a value beyond 32 bits.
std::optional<int> parseInteger(std::string_view text);

class IniFile {
public:
    static IniFile parse(std::string_view text);
    // Sections and values in the order they were first set; lines end with "\n".
    std::string text() const;

    std::optional<std::string> value(std::string_view section, std::string_view name) const;
    // Whether a line of the file can hold the value: not with a line break (CR or LF).
    static bool canHold(std::string_view value);
    // False, changing nothing, for a value that no line can hold.
    bool setValue(std::string_view section, std::string_view name, std::string_view value);

    // The value as an integer (parseInteger), or `fallback` when it is missing or no number.
    int readInteger(std::string_view section, std::string_view name, int fallback) const;
    // True when the integer is not 0.
    bool readBool(std::string_view section, std::string_view name, bool fallback) const;
    std::string readString(std::string_view section, std::string_view name,
                           std::string_view fallback) const;

    void writeInteger(std::string_view section, std::string_view name, int value);
    void writeBool(std::string_view section, std::string_view name, bool value);
    bool writeString(std::string_view section, std::string_view name, std::string_view value);

private:
    // Names in lower case, to positions in the lists, which keep the order things were first set.
    using Index = std::unordered_map<std::string, std::size_t>;
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
        Index index;
    };
    const Section* findSection(std::string_view name) const;

    std::vector<Section> m_sections;
    Index m_index;
};

}  // namespace platform
