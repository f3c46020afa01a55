/*
 * Tries base folders in turn until one takes a private working folder: the chosen base, the user's
 * cache if the name there is foreign, then the system's folder with the same detour. Each try
 * overwrites the paths in globalConfig, so after a failure they hold the last one tried.
 */
#include "ui/services/temp_folder.h"

#include "core/io/file_paths.h"
#include "core/platform/shared_folder.h"
#include "photo/options/global_config.h"

#include <QDir>
#include <QStandardPaths>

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

} // namespace

bool updateTempDir(bool* fellBack)
{
    const std::wstring systemFolder = QDir::tempPath().toStdWString();
    // The current folder changes as the user opens and saves.
    const std::wstring configured =
        globalConfig.tempDir.empty()
            ? std::wstring()
            : QDir(QString::fromStdWString(globalConfig.tempDir)).absolutePath().toStdWString();
    // An empty tempDir was kept empty above, because QDir would have turned it into the current
    // folder.
    if (workBelowOrInOwnCache(globalConfig.useWinTemp ? systemFolder : configured))
        return true;
    // Nothing here sets the flag to false, so the caller has to start with that.
    if (fellBack)
        *fellBack = true;
    return workBelowOrInOwnCache(systemFolder);
}
