#pragma once

#include <QDir>
#include <QString>

class QFileInfo;

namespace quorfx {

/// Gathers a new export of a page in a folder beside it and puts that in the place of the page's tiles folder in one
/// step, so that an export that fails or is killed on its way leaves the previous one whole. The page itself only
/// loads what lies in its tiles folder, so it stays the same from one export to the next.
class PageFolder {
public:
    /// For the page file `page`, whose tiles folder is NAME_tiles beside it.
    explicit PageFolder(const QFileInfo& page);
    PageFolder(const PageFolder&) = delete;
    PageFolder& operator=(const PageFolder&) = delete;
    /// Removes what was gathered and not committed.
    ~PageFolder();

    /// Makes the gathering folder, after clearing away what a killed export has left. False when it cannot.
    bool open();

    /// Where the new export goes: its tiles folder will be NAME_tiles in here.
    QString gatheringPath() const { return gathering_.path(); }
    /// The new tiles folder.
    QDir gatheredTiles() const { return QDir(gathering_.filePath(tilesName_)); }

    /// Puts the gathered tiles folder in the place of the old one and removes the old one. Files in the old folder
    /// that no export writes are moved into the new one. False when nothing was replaced.
    bool commit();

private:
    /// A link of that name goes itself; it is not followed.
    bool removeGathering();
    void carryOverForeignFiles(const QDir& from, const QDir& to) const;

    const QString tilesName_;
    const QDir pageFolder_;
    const QDir gathering_;
};

} // namespace quorfx
