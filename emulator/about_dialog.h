#pragma once
// Dialog 300, the about box: the program's title, who makes it and two links that open the
// project's README. Modal for the main dialog only.
//
//   AboutDialog about(mainDialog, links);
//   about.exec();

#include "desktop_services.h"
#include "template_dialog.h"

namespace emulator {

class AboutDialog : public TemplateDialog {
    Q_OBJECT

public:
    AboutDialog(QWidget* owner, platform::LinkOpener& links);
};

}  // namespace emulator
