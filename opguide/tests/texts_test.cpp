// The description texts line by line, compared in code page 1251 as the caller receives them.

#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "cp1251.h"
#include "expected_texts.h"
#include "opguide_library.h"

namespace {

std::string withoutTrailingSpaces(const std::string& line) {
    // For an empty or all-space line the search gives npos, and npos + 1 wraps to 0, so the result
    // is empty.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

bool onlySpaces(const std::string& line) {
    // An empty line does not count: the layout tells E, no characters at all, from B, a run of
    // spaces.
    return !line.empty() && line.find_first_not_of(' ') == std::string::npos;
}

void expectFixedLine(const std::string& line, const std::string& utf8) {
    // Padding at the end is ignored, but indent at the front must match. The comparison is made in
    // code page 1251, and both sides are turned to UTF-8 only for the message.
    const std::string visible = withoutTrailingSpaces(line);
    EXPECT_EQ(visible, platform::utf8ToCp1251(utf8))
        << "got:  " << platform::cp1251ToUtf8(visible) << "\nwant: " << utf8;
}

// Walks the layout over the lines: each line must be of the kind the layout gives there, and the
// fixed kinds must hold the expected words in order.
void expectLayout(const ExpectedText& text, const std::vector<std::string>& lines) {
    std::istringstream tokens(text.layout);
    std::string token;
    // at runs over all lines, while the other counters each run over one kind, so the second T
    // line is held against transfer[1] wherever it stands.
    std::size_t at = 0, heading = 0, transfer = 0, condition = 0, formats = 0;
    while (tokens >> token) {
        const char kind = token[0];
        // "P4" stands for four P lines and a bare "B" for one, so "H2 B F B T2 B P4" covers
        // 2+1+1+1+2+1+4 = 12 lines.
        const int repeat = token.size() > 1 ? std::stoi(token.substr(1)) : 1;
        for (int k = 0; k < repeat; ++k, ++at) {
            // Must come before lines[at] is read. A failed ASSERT leaves only this function, so
            // the caller goes on with the next text.
            ASSERT_LT(at, lines.size()) << "layout longer than the text";
            SCOPED_TRACE("line " + std::to_string(at + 1) + " (" + kind + ")");
            const std::string& line = lines[at];
            switch (kind) {
                case 'H':
                    ASSERT_LT(heading, text.heading.size());
                    expectFixedLine(line, text.heading[heading++]);
                    break;
                case 'F':
                    // The count is compared before it is raised: the first F sees 0 and passes, a
                    // second sees 1 and stops the walk.
                    ASSERT_EQ(formats++, 0u) << "one format line per text";
                    expectFixedLine(line, text.format);
                    break;
                case 'T':
                    ASSERT_LT(transfer, text.transfer.size());
                    expectFixedLine(line, text.transfer[transfer++]);
                    break;
                case 'L':
                    ASSERT_LT(condition, text.conditions.size());
                    expectFixedLine(line, text.conditions[condition++]);
                    break;
                case 'B':
                    EXPECT_TRUE(onlySpaces(line)) << "[" << line << "]";
                    // Sizes are in bytes, which in code page 1251 are also characters, so a blank
                    // line is 37 to 58 spaces wide.
                    EXPECT_GE(line.size(), 37u);
                    EXPECT_LE(line.size(), 58u);
                    break;
                case 'E': EXPECT_EQ(line, ""); break;
                case 'P': {
                    const std::string visible = withoutTrailingSpaces(line);
                    EXPECT_FALSE(visible.empty()) << "an explanation line holds words";
                    EXPECT_LE(visible.size(), 60u) << platform::cp1251ToUtf8(visible);
                    break;
                }
                default: FAIL() << "unknown line kind " << kind;
            }
        }
    }
    // The walk itself stops only on too many lines of a kind; these checks catch too few, such as
    // a heading the layout never reached.
    EXPECT_EQ(at, lines.size()) << "text longer than its layout";
    EXPECT_EQ(heading, text.heading.size());
    EXPECT_EQ(formats, 1u);
    EXPECT_EQ(transfer, text.transfer.size());
    EXPECT_EQ(condition, text.conditions.size());
}

class OpguideTexts : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can take the
    // module as loaded.
    void SetUp() override { ASSERT_TRUE(m_lib.loaded()) << m_lib.error(); }

    std::vector<std::string> linesOfEntry(const std::string& name) {
        const OpguideEntry entry = m_lib.entry(name);
        if (!entry) {
            // ASSERT macros cannot be used in a function that returns a value, so a missing name
            // is recorded here and an empty list goes back to the caller.
            ADD_FAILURE() << name << " not exported";
            return {};
        }
        return takeLines(entry());
    }

    OpguideLibrary m_lib;
};

TEST_F(OpguideTexts, EveryLineIsOfItsKindWithTheFixedLinesWordForWord) {
    for (const ExpectedText& text : expectedTexts()) {
        SCOPED_TRACE(text.name + " " + text.layout);
        expectLayout(text, linesOfEntry(text.name));
    }
}

TEST_F(OpguideTexts, EveryLineIsPrintableCodePage1251WithinItsWidth) {
    for (const ExpectedText& text : expectedTexts()) {
        int number = 0;
        for (const std::string& line : linesOfEntry(text.name)) {
            SCOPED_TRACE(text.name + " line " + std::to_string(++number));
            // The first limit includes the padding, the second only what is left without it.
            EXPECT_LE(line.size(), 90u);
            EXPECT_LE(withoutTrailingSpaces(line).size(), 64u);
            for (const char c : line) {
                // Where char is signed, Cyrillic bytes are negative: C0h would read as -64 and
                // fail the control character test.
                const auto byte = static_cast<unsigned char>(c);
                EXPECT_GE(byte, 0x20) << "control character";
                EXPECT_NE(byte, 0x98) << "byte without a character";
                EXPECT_NE(byte, '?') << "stands for a character the code page lacks";
            }
        }
    }
}

// Reads a condition list as a student would: each mnemonic with the flag test that follows it on
// its own line or the next, in the order the list gives them.
TEST_F(OpguideTexts, ConditionListsPairEachMnemonicWithItsFlagTest) {
    // In code page 1251 this letter is the byte D1h, which looks like the Latin C, 43h, but does
    // not equal it.
    const std::string cyrillicEs = platform::utf8ToCp1251("С");  // the lists write C so
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"C", "C=1"}, {"NC", "C=0"}, {"Z", "Z=1"},  {"NZ", "Z=0"},
        {"P", "S=0"}, {"M", "S=1"},  {"PE", "P=1"}, {"PO", "P=0"},
    };
    for (const char* name : {"_J", "_C", "_R"}) {
        SCOPED_TRACE(name);
        const char prefix = name[1];
        const std::vector<std::string> lines = linesOfEntry(name);
        std::vector<std::pair<std::string, std::string>> found;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const std::size_t space = line.find(" (");
            // Keeps lines that open with the group's letter and have " (" within the first five
            // characters, as "JNZ (" has at 3; longer first words are passed over as prose.
            if (line.empty() || line[0] != prefix || space == std::string::npos || space > 4)
                continue;
            // A line without an arrow has its test on the next line. The last line has no next
            // one, so it is used itself and the arrow check below reports it.
            std::string test =
                line.find("<-") != std::string::npos || i + 1 == lines.size() ? line : lines[i + 1];
            test = withoutTrailingSpaces(test);
            // The last arrow is taken, and from + 2 steps over its two characters.
            const std::size_t from = test.rfind("<-");
            ASSERT_NE(from, std::string::npos) << line;
            test = test.substr(from + 2);
            // Only a leading Cyrillic letter is replaced, so that the carry test can equal the
            // Latin "C=1" and "C=0" of the expected list.
            if (test.compare(0, cyrillicEs.size(), cyrillicEs) == 0)
                test.replace(0, cyrillicEs.size(), "C");
            ASSERT_EQ(test.back(), ';') << line;
            test.pop_back();
            // Drops the group's letter: for "JNZ (" space is 3, so two characters from index 1
            // give "NZ", paired with "Z=0".
            found.emplace_back(line.substr(1, space - 1), test);
        }
        // Comparing whole vectors makes a missing, repeated or misplaced condition fail as well as
        // a wrong test.
        EXPECT_EQ(found, expected);
    }
}

}  // namespace
