#include "core/text/file_names.h"

#include "core/text/utf8.h"

#include <QDir>
#include <QFileInfo>

std::wstring getFileExtension(const std::wstring& path)
{
    return QFileInfo(QString::fromStdWString(path)).suffix().toStdWString();
}

std::string getFileExtensionLA(const std::wstring& path)
{
    return QString::fromStdWString(getFileExtension(path)).toLower().toStdString();
}

std::wstring changeFileExtension(const std::wstring& path, const std::wstring& extension)
{
    const size_t oldLength = getFileExtension(path).size();
    return (oldLength == 0 ? path : path.substr(0, path.size() - oldLength - 1)) + extension;
}

std::wstring extractFilePath(const std::wstring& path)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(QString::fromStdWString(path)).path());
    if (folder.isEmpty() || folder == ".")
        return {};
    return (folder.endsWith('/') ? folder : folder + '/').toStdWString();
}

std::string WStringToUtf8(const std::wstring& text)
{
    return vlx::toUtf8(text.c_str());
}

std::wstring Utf8ToWString(const std::string& bytes)
{
    return vlx::fromUtf8(bytes.c_str());
}

std::wstring Latin1ToWString(const std::string& bytes)
{
    return QString::fromLatin1(bytes.c_str()).toStdWString();
}
