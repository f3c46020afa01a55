/*
 * Turns file paths into the names that a project stores and back again, and finds pictures that
 * have moved. Saving goes through getImgFileName(); loading starts from expandPath(), on which
 * sourceImagePath() and checkExistence() build. The alternative folder is the state they share:
 * once checkExistence() replaces it, both look there for later names.
 */
#include "files/project/project_paths.h"

#include "core/interface/pano_interface.h"
#include "core/io/file_paths.h"
#include "core/text/utf8.h"

#include <QFileInfo>

#include <algorithm>

namespace vlx {
namespace {

QFileInfo infoOf(const std::wstring& path)
{
    return QFileInfo(QString::fromStdWString(path));
}

std::wstring inFolder(std::wstring folder, const std::wstring& path)
{
    addSeparator(folder);
    return folder + infoOf(path).fileName().toStdWString();
}

} // namespace

bool FileExists(const std::wstring& path)
{
    const QFileInfo info = infoOf(path);
    return info.isFile() && info.isReadable();
}

ProjectPaths::ProjectPaths(const std::wstring& projectFile, std::wstring alternativeFolder)
    : folder_(infoOf(projectFile).absolutePath().toStdWString()), alternativeFolder_(std::move(alternativeFolder))
{
}

std::optional<std::string> ProjectPaths::getImgFileName(const std::wstring& path) const
{
    const QFileInfo info = infoOf(path);
    const bool besideProject = info.absolutePath().toStdWString() == folder_;
    std::string name = (besideProject ? info.fileName() : info.absoluteFilePath()).toStdString();
    // The limit counts UTF-8 bytes, not characters, so a name with accents reaches it sooner.
    return name.size() <= maxStoredBytes ? std::optional(std::move(name)) : std::nullopt;
}

std::wstring ProjectPaths::expandPath(const std::string& storedName) const
{
    std::wstring path = fromUtf8(storedName);
    // One kind of separator is left for the bare-name test below. With the project in /p, a.jpg
    // becomes /p/a.jpg, while C:\x\a.jpg becomes C:/x/a.jpg.
    std::ranges::replace(path, L'\\', L'/');
    return path.find(L'/') == std::wstring::npos ? inFolder(folder_, path) : path;
}

std::wstring ProjectPaths::sourceImagePath(const std::string& storedName) const
{
    const std::wstring path = expandPath(storedName);
    return alternativeFolder_.empty() ? path : inFolder(alternativeFolder_, path);
}

std::wstring ProjectPaths::checkExistence(const std::string& storedName)
{
    if (std::wstring original = expandPath(storedName); FileExists(original))
        return original;

    std::wstring path = sourceImagePath(storedName);
    while (!FileExists(path)) {
        std::wstring answer;
        PanoInterface->panAlternativePath(path, answer);
        if (answer.empty())
            return {};
        // Only the folder changes between tries, never the file name. A folder without the file
        // leads to another question and is not remembered.
        path = inFolder(answer, path);
        if (FileExists(path))
            alternativeFolder_ = answer;
    }
    return path;
}

} // namespace vlx
