#pragma once
// Opens links and documents with the desktop's own handler (the shell's "open").
//
//   platform::QtLinkOpener links;
//   links.open("/path/README.md");     // absolute paths open as files, anything else as a URL

#include "desktop_services.h"

namespace platform {

class QtLinkOpener : public LinkOpener {
public:
    bool open(const std::string& target) override;
};

}  // namespace platform
