#include "core/io/file_operations.h"
#include "core/io/file_paths.h"
#include "core/platform/shared_folder.h"
#include "core/stream/stream_manager.h"
#include "photo/options/global_config.h"
#include "ui/services/messages.h"
#include "ui/shell/main_window.h"
#include "ui/widgets/language/formatted.h"

#include <QDir>
#include <QStandardPaths>
#include <QTimer>

using vlx::globalConfig;
using vlx::PrivateFolder;

namespace {

PrivateFolder workBelow(std::wstring base)
{
    vlx::addSeparator(base);
    globalConfig.tempBaseDir = base;
    globalConfig.tempPath = base + globalConfig.tempSubDir;
    if (base.empty() || !QDir().mkpath(QString::fromStdWString(base)))
        return PrivateFolder::failed;
    return vlx::makePrivateFolder(globalConfig.tempPath);
}

/// Where all users share the base, somebody else may have taken the name.
bool workBelowOrInOwnCache(const std::wstring& base)
{
    PrivateFolder result = workBelow(base);
    if (result == PrivateFolder::foreign)
        result = workBelow(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdWString());
    return result == PrivateFolder::ready;
}

void deleteLeftOverImages()
{
    QDir folder(QString::fromStdWString(globalConfig.tempPath));
    for (const QString& name : folder.entryList({"*.bmp", "*.jpg"}, QDir::Files, QDir::Unsorted))
        folder.remove(name);
}

void reportUnusableFolder()
{
    Messages::error(formatted(QObject::tr("Lesen/Schreiben in den temporären Ordner\n %ls nicht möglich!\n Bitte "
                                          "prüfen oder anderen Ordner auswählen!"),
                              globalConfig.tempPath));
}

} // namespace

bool VexloraQT::UpdateTempDir(bool* fellBack)
{
    const std::wstring systemFolder = QDir::tempPath().toStdWString();
    // The current folder changes as the user opens and saves.
    const std::wstring configured =
        globalConfig.tempDir.empty()
            ? std::wstring()
            : QDir(QString::fromStdWString(globalConfig.tempDir)).absolutePath().toStdWString();
    if (workBelowOrInOwnCache(globalConfig.useWinTemp ? systemFolder : configured))
        return true;
    if (fellBack)
        *fellBack = true;
    return workBelowOrInOwnCache(systemFolder);
}

void VexloraQT::setUpTempFolder()
{
    if (UpdateTempDir()) {
        CleanUpTempDir();
    } else {
        reportUnusableFolder();
        startFailed_ = true;
    }
    vlx::VxRenderer::DiskStreamImgManager::setMemoryLimit(int64_t(globalConfig.memoryLimitMB) << 20);
    vlx::VxRenderer::DiskStreamImgManager::global_init(globalConfig.tempPath);
}

void VexloraQT::CleanUpTempDir()
{
    tempFolderClaims_.push_back(std::make_unique<vlx::FolderClaim>(globalConfig.tempPath, deleteLeftOverImages));
}

void VexloraQT::checkTempFolderAccess(bool openPreferences)
{
    tempFolderChecked_ = true;
    tempFolderClaims_.push_back(std::make_unique<vlx::FolderClaim>(globalConfig.tempPath));
    if (vlx::fileIO::testFolderReadWriteAccess(globalConfig.tempPath) == vlx::fileIO::FolderAccess::ok)
        return;
    reportUnusableFolder();
    if (openPreferences && !Messages::unattended)
        QTimer::singleShot(0, this, [this] { showPrefsDlg(/*tempPage=*/true); });
}
