#pragma once
// What a program asks of the desktop: open a link or a document with the user's own application,
// and show a program's help file. Windows implement the link opener with the desktop's handler
// (platform/qt); tests install recorders that keep each request.
//
//   platform::FileHelp help{links, platform::programFolder()};
//   help.showContents("orbel.hlp", window);   // opens the file if it lies beside the program
//
// No help viewer exists on our platform: a help file beside the program is opened like any
// document, and a missing one is no error, so nothing visible happens.

#include <mutex>
#include <string>
#include <vector>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // A URL ("https://...", "mailto:...") or an absolute file path. False when nothing opened it.
    virtual bool open(const std::string& target) = 0;
};

class HelpService {
public:
    virtual ~HelpService() = default;
    // The help file `fileName` at its contents, for the window `owner`.
    virtual void showContents(const std::string& fileName, void* owner) = 0;
};

// Help files beside the program, opened through the link opener when they exist.
class FileHelp : public HelpService {
public:
    FileHelp(LinkOpener& links, std::string folder);
    void showContents(const std::string& fileName, void* owner) override;

private:
    LinkOpener& m_links;
    std::string m_folder;
};

// For tests: keeps every link that was asked for and opens nothing.
class RecordedLinks : public LinkOpener {
public:
    bool open(const std::string& target) override;
    std::vector<std::string> opened() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_opened;
};

// For tests: keeps the file name of every help request.
class RecordedHelp : public HelpService {
public:
    void showContents(const std::string& fileName, void* owner) override;
    std::vector<std::string> requested() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requested;
};

}  // namespace platform
