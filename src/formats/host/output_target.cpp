/*
 * Finds out whether a save could succeed by examining the target and then opening a trial file
 * beside it.
 */
#include "formats/host/output_target.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <system_error>

namespace vlx {
namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error).c_str());
}

} // namespace

QString outputProblem(const QString& path)
{
    if (path.isEmpty())
        return systemText(ENOENT);
    const QFileInfo target(path);
    if (target.isDir())
        return systemText(EISDIR);
    if (target.exists() && !target.isFile())
        return QStringLiteral("Not a regular file");
    if (target.exists() && !target.isWritable())
        return systemText(EACCES);

    // A link is resolved first, so the trial happens in the folder of the real file.
    QSaveFile trial(target.exists() ? target.canonicalFilePath() : path);
    if (!trial.open(QIODevice::WriteOnly))
        return trial.errorString();
    // Makes QSaveFile discard its temporary file; the target stays untouched.
    trial.cancelWriting();
    return {};
}

} // namespace vlx
