/*
 * Works out the program's folders and keeps them in globals, and offers small helpers for paths
 * and the current folder. initPaths() has to run before the globals are read.
 */
#include "ui/services/folders.h"

#include "core/io/file_paths.h"
#include "photo/options/global_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

std::wstring ExeDir;
std::wstring AppDataDir;
std::wstring OwnFilesDir;

namespace {

std::wstring withSeparator(std::wstring folder)
{
    vlx::addSeparator(folder);
    return folder;
}

} // namespace

void initPaths()
{
    ExeDir = withSeparator(QCoreApplication::applicationDirPath().toStdWString());
    AppDataDir = withSeparator(getAppDataPath()) + L"Vexlora3Pro/";
    QDir().mkpath(QString::fromStdWString(AppDataDir));
    OwnFilesDir = withSeparator(getOwnFilesPath());
    // Overwrites any earlier value, so a saved choice has to be loaded after initPaths().
    vlx::globalConfig.saveImgDir = OwnFilesDir;
}

std::wstring getAppDataPath()
{
    // Made only to learn where Qt would put the ini file, whose folder is then returned. The
    // organisation and application names must be set before.
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
    return QFileInfo(settings.fileName()).absolutePath().toStdWString();
}

std::wstring getOwnFilesPath()
{
    return QDir::homePath().toStdWString();
}

std::wstring ExtractFileName(const std::wstring& path)
{
    // Without a "/", rfind() gives npos, and npos + 1 wraps to 0, so the whole path is returned.
    // "a/b.txt" gives "b.txt" and "a/" gives an empty string.
    return path.substr(path.rfind(L'/') + 1);
}

CurrentFolder::CurrentFolder(const std::wstring& folder) : previous_(QDir::currentPath().toStdWString())
{
    if (!folder.empty())
        QDir::setCurrent(QString::fromStdWString(folder));
}

CurrentFolder::~CurrentFolder()
{
    // Runs for an empty folder too, so it also undoes changes others made meanwhile.
    QDir::setCurrent(QString::fromStdWString(previous_));
}
