/*
 * Takes paths apart, orders them for listing and converts their text. The path functions leave the
 * parsing to QFileInfo, so what counts as an extension is Qt's decision, and both
 * getFileExtensionLA() and changeFileExtension() build on getFileExtension(). listedBefore()
 * compares the characters itself, without Qt.
 */
#include "core/text/file_names.h"

#include "core/text/utf8.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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
    // The extra 1 is the dot: for "photo.jpg", 9 - 3 - 1 keeps the 5 characters of "photo", and
    // `extension` brings its own dot.
    return (oldLength == 0 ? path : path.substr(0, path.size() - oldLength - 1)) + extension;
}

std::wstring extractFilePath(const std::wstring& path)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(QString::fromStdWString(path)).path());
    // QFileInfo gives "." as the folder of a bare name.
    if (folder.isEmpty() || folder == ".")
        return {};
    return (folder.endsWith('/') ? folder : folder + '/').toStdWString();
}

bool listedBefore(std::wstring_view a, std::wstring_view b)
{
    const auto isDigit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    // The digits of a run from its first one that is not a zero, which makes it as long as its value needs.
    const auto takeRun = [&](std::wstring_view& text) {
        size_t end = 0;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        std::wstring_view run = text.substr(0, end);
        text.remove_prefix(end);
        // A run of nothing but zeros has no such digit; min() then removes all of it, so that
        // "000" counts as the empty, shortest run.
        run.remove_prefix(std::min(run.find_first_not_of(L'0'), run.size()));
        return run;
    };
    std::wstring_view restA = a;
    std::wstring_view restB = b;
    while (!restA.empty() && !restB.empty()) {
        if (isDigit(restA.front()) && isDigit(restB.front())) {
            const std::wstring_view runA = takeRun(restA);
            const std::wstring_view runB = takeRun(restB);
            // Without leading zeros the longer run has the larger value, so "2" comes before "10"
            // and no run can overflow a number type.
            if (runA.size() != runB.size())
                return runA.size() < runB.size();
            if (runA != runB)
                return runA < runB;
            continue;
        }
        // A digit and another character never tie, and every digit stands on the same side of the other one.
        if (restA.front() != restB.front())
            return restA.front() < restB.front();
        restA.remove_prefix(1);
        restB.remove_prefix(1);
    }
    // A text that is the beginning of the other one comes first.
    if (restA.empty() != restB.empty())
        return restA.empty();
    return a < b;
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
