#include "viewer/page_folder.h"

#include "viewer/removal_on_interrupt.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace quorfx {
namespace {

/// What an export writes into a tiles folder; everything else there belongs to the user.
bool isExportFile(const QString& name)
{
    return name.endsWith(".jpg", Qt::CaseInsensitive) || name.startsWith("hotspot_") || name == "page.js" ||
           name == ".unfinished";
}

bool renamePath(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

/// Swaps two entries in one step. False with errno EINVAL where the file system cannot.
bool exchangePaths(const QString& first, const QString& second)
{
    return renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD, QFile::encodeName(second).constData(),
                     RENAME_EXCHANGE) == 0;
}

} // namespace

PageFolder::PageFolder(const QFileInfo& page)
    : tilesName_(page.completeBaseName() + "_tiles"), pageFolder_(page.absolutePath()),
      gathering_(pageFolder_.filePath('.' + tilesName_ + ".unfinished"))
{
}

PageFolder::~PageFolder()
{
    removeGathering();
}

bool PageFolder::open()
{
    if (!removeGathering())
        return false;
    // An interrupted export would otherwise leave the hidden folder behind until the next one.
    armRemovalOnInterrupt(gathering_.path());
    return gathering_.mkpath(gathering_.path());
}

bool PageFolder::commit()
{
    const QString fresh = gatheredTiles().path(), current = pageFolder_.filePath(tilesName_);
    const QFileInfo old(current);
    if (!old.exists() && !old.isSymLink())
        return renamePath(fresh, current);
    if (old.isSymLink() || !old.isDir())
        return false;

    if (exchangePaths(fresh, current)) {
        carryOverForeignFiles(QDir(fresh), QDir(current));
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Without the exchange there is a moment without a tiles folder; the old one stays until the new one is there, and
    // an interruption meanwhile leaves it in the hidden folder.
    const QString previous = gathering_.filePath("previous");
    disarmRemovalOnInterrupt();
    if (!renamePath(current, previous))
        return false;
    if (!renamePath(fresh, current)) {
        renamePath(previous, current);
        return false;
    }
    armRemovalOnInterrupt(gathering_.path());
    carryOverForeignFiles(QDir(previous), QDir(current));
    return true;
}

bool PageFolder::removeGathering()
{
    disarmRemovalOnInterrupt();
    return QFile::remove(gathering_.path()) || QDir(gathering_.path()).removeRecursively();
}

void PageFolder::carryOverForeignFiles(const QDir& from, const QDir& to) const
{
    for (const QString& name : from.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (!isExportFile(name) && !QFileInfo::exists(to.filePath(name)))
            renamePath(from.filePath(name), to.filePath(name));
}

} // namespace quorfx
