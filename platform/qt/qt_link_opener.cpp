/*
 * Turns the target into a URL, hands it to the desktop and returns whether Qt could pass it on.
 */
#include "qt_link_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {

bool QtLinkOpener::open(const std::string& target) {
    const QString text = QString::fromStdString(target);
    // fromLocalFile() keeps a # or ? as part of the file name.
    const QUrl url = text.startsWith(u'/') ? QUrl::fromLocalFile(text) : QUrl(text);
    return QDesktopServices::openUrl(url);
}

}  // namespace platform
