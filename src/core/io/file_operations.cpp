#include "core/io/file_operations.h"

#include "core/text/utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace vlx {

bool tDeleteFileW(const std::wstring& path)
{
    return !path.empty() && QFile::remove(QString::fromStdWString(path));
}

bool tDeleteFile(const std::string& utf8Path)
{
    return tDeleteFileW(fromUtf8(utf8Path));
}

bool tCopyFileW(const std::wstring& source, const std::wstring& target)
{
    if (source == target)
        return true;
    const QString from = QString::fromStdWString(source);
    const QString to = QString::fromStdWString(target);
    // The target is given up only for a source that can be read and is not the same file under another name.
    if (!QFileInfo(from).isReadable())
        return false;
    if (QFileInfo(from) == QFileInfo(to))
        return true;
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return false;
    QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
    return true;
}

fileIO::FolderAccess fileIO::testFolderReadWriteAccess(const std::wstring& folder)
{
    const QByteArray line = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\n";
    // A name of its own, created only where none exists: programs started together share the folder and would
    // delete each other's probe, and in a shared folder a name may be somebody's link to a file not to overwrite.
    QTemporaryFile created(QString::fromStdWString(folder) + "/VexloraRW-XXXXXX.txt");
    created.setAutoRemove(false);
    if (!created.open())
        return FolderAccess::cannotCreate;
    created.write(line);
    created.close();

    QFile probe(created.fileName());

    FolderAccess result = FolderAccess::cannotRead;
    if (probe.open(QIODevice::ReadOnly))
        result = probe.readLine() == line ? FolderAccess::ok : FolderAccess::wrongContent;
    return probe.remove() ? result : FolderAccess::cannotDelete;
}

} // namespace vlx
