#pragma once
// The lines a test recorder writes, one per call it receives, and what the tests ask of them.
// A recorder derives from it beside the interface it records:
//
//   class RecordingHost : public StandHost, public RecordedLines { ... record("SetSP"); ... };
//   EXPECT_EQ(host.take(), (Lines{"SetSP", "ReWriteForm"}));

#include <string>
#include <utility>
#include <vector>

namespace standsim::testing {

using Lines = std::vector<std::string>;

class RecordedLines {
public:
    // The recorded lines, and the same cleared afterwards.
    const Lines& lines() const { return m_lines; }
    Lines take() { return std::exchange(m_lines, {}); }
    // Only the recorded lines that start with prefix.
    Lines linesStartingWith(const std::string& prefix) const {
        Lines found;
        for (const std::string& line : m_lines)
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }

protected:
    void record(std::string line) { m_lines.push_back(std::move(line)); }

private:
    Lines m_lines;
};

}  // namespace standsim::testing
