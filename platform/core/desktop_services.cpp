/*
 * Passes a help request to the link opener when the named file exists, and keeps mutex-guarded
 * lists of requests for tests. The recorders hand out copies, so a caller can look through one
 * while other threads add more.
 */
#include "desktop_services.h"

#include <filesystem>
#include <system_error>

namespace platform {

FileHelp::FileHelp(LinkOpener& links, std::string folder)
    : m_links(links), m_folder(std::move(folder)) {}

void FileHelp::showContents(const std::string& fileName, void*) {
    const std::filesystem::path path = std::filesystem::path(m_folder) / fileName;
    std::error_code error;
    // The error_code overload makes a failed lookup count as no file instead of throwing.
    if (std::filesystem::is_regular_file(path, error)) m_links.open(path.string());
}

bool RecordedLinks::open(const std::string& target) {
    std::lock_guard lock(m_mutex);
    m_opened.push_back(target);
    return true;
}

std::vector<std::string> RecordedLinks::opened() const {
    std::lock_guard lock(m_mutex);
    return m_opened;
}

void RecordedHelp::showContents(const std::string& fileName, void*) {
    std::lock_guard lock(m_mutex);
    m_requested.push_back(fileName);
}

std::vector<std::string> RecordedHelp::requested() const {
    std::lock_guard lock(m_mutex);
    return m_requested;
}

}  // namespace platform
