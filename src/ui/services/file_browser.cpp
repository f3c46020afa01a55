/*
 * Hands a file's folder to the desktop as a local URL. Relative paths start from the current
 * folder.
 */
#include "ui/services/file_browser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void showFileInExplorer(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}
