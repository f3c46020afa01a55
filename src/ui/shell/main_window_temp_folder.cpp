/*
 * Prepares the folder for temporary images and reports when it can't be used. Start-up claims the
 * folder together with a clean-up routine, then hands it to the stream manager. A separate check
 * claims the configured folder without clean-up and tests access to it. Both keep their claims in
 * `tempFolderClaims_` and share one error message.
 */
#include "core/io/file_operations.h"
#include "core/io/file_paths.h"
#include "core/platform/shared_folder.h"
#include "core/stream/stream_manager.h"
#include "photo/options/global_config.h"
#include "ui/services/messages.h"
#include "ui/services/temp_folder.h"
#include "ui/shell/main_window.h"
#include "ui/widgets/language/formatted.h"

#include <QDir>
#include <QTimer>

using vlx::globalConfig;

namespace {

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

void VexloraQT::setUpTempFolder()
{
    if (updateTempDir()) {
        CleanUpTempDir();
    } else {
        reportUnusableFolder();
        startFailed_ = true;
    }
    // Megabytes become bytes: 4096 gives 4294967296. The cast comes before the shift because that
    // result doesn't fit into 32 bits.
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
    // The zero timer opens the preferences from the event loop, after the caller has returned.
    // Unattended runs get no dialog.
    if (openPreferences && !Messages::unattended)
        QTimer::singleShot(0, this, [this] { showPrefsDlg(/*tempPage=*/true); });
}
