/*
 * Keeps the batch queue and converts it to and from a JSON array with one object per project.
 * Enumerations are stored by name, through tables indexed by their values. Loading checks every
 * entry against the disk: a vanished project is dropped, and one with a different file time loses
 * its former result. Output settings and statistics are not stored, so they have to be read from
 * the project again.
 */
#include "files/batch/batch_list.h"

#include "core/io/atomic_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <span>
#include <sstream>

namespace vlx {
namespace {

// By value.
constexpr const char* statusNames[] = {"imported", "stitched", "preparedToRender"};
// A new enumerator needs its name at the same position in these tables, or saving picks a wrong
// name or reads past the end.
constexpr const char* resultNames[] = {"notStarted", "rendering", "finished"};
// Lack of memory and of temporary space, values 1 and 2, share the name of unspecifiedError, value
// 6, and come back from a stored list as 6.
constexpr const char* errorNames[] = {"noError",          "unspecifiedError",  "unspecifiedError", "userAbort",
                                      "noValidPanorama",  "noValidOutput",     "unspecifiedError", "saveError",
                                      "notReadyToRender", "inptuImagesMissing"};

// A missing key leaves the value alone; an unknown name, or JSON that is no string, gives the
// fallback.
template <class Enum>
void readName(const QJsonValue& json, std::span<const char* const> names, Enum fallback, Enum& value)
{
    if (json.isUndefined())
        return;
    const auto name = std::ranges::find_if(names, [&](const char* known) { return json.toString() == known; });
    // The search stops at the first match, which for "unspecifiedError" is index 1,
    // notEnoughMemory. Comparing with the fallback's own name, names[6], gives 6 instead.
    value = name == names.end() || json.toString() == names[int(fallback)] ? fallback : Enum(name - names.begin());
}

QJsonObject batchRenderEntryToJson(const BatchRenderEntry& entry)
{
    return {{"fileName", QString::fromStdWString(entry.fileName)},
            {"status", statusNames[int(entry.status)]},
            {"result", resultNames[int(entry.result)]},
            {"errorCode", errorNames[int(entry.errorCode)]},
            {"lastModified", entry.lastModified}};
}

bool batchRenderEntryFromJson(const QJsonObject& json, BatchRenderEntry& entry)
{
    const QString fileName = json["fileName"].toString();
    if (!QFileInfo::exists(fileName))
        return false;

    entry.fileName = fileName.toStdWString();
    readName(json["status"], statusNames, tBatchStatus::imported, entry.status);
    readName(json["result"], resultNames, tBatchResult::notStarted, entry.result);
    readName(json["errorCode"], errorNames, tRenderError::unspecifiedError, entry.errorCode);
    entry.lastModified = json["lastModified"].toDouble();
    // One second of tolerance: 1000.0 stored against 1000.4 on disk keeps the result, 1002 does
    // not. A missing time reads as 0 and so counts as changed. The status stays as it was read.
    if (std::abs(BatchList::getFileTimestamp(entry.fileName) - entry.lastModified) > 1) {
        entry.lastModified = 0;
        entry.resetStatus();
    }
    return true;
}

} // namespace

std::wstring BatchRenderEntry::toString() const
{
    std::wostringstream text;
    text << "LDR Filename: " << settings.ldrFileName << "\nHDR Filename: " << settings.hdrFileName
         << "\nHTML5 Filename: " << settings.html5FileName << "\nLDR Format ID: " << settings.ldrFormatID
         << "\nHDR Format ID: " << settings.hdrFormatID << "\nLDR Color Depth: " << int(settings.ldrColorDepth)
         << "\nHDR Color Depth: " << int(settings.hdrColorDepth)
         << "\nLDR Colorspace Type: " << int(settings.ldrColorspace)
         << "\nHDR Colorspace Type: " << int(settings.hdrColorspace) << "\nKeep EXIF: " << std::boolalpha
         << settings.keepExif << "\nDPI: " << settings.dpi;
    return text.str();
}

int BatchList::containsProject(const std::wstring& fileName) const
{
    // Compares the text of the paths, so two spellings of one file count as two projects.
    const auto entry = std::ranges::find(entries_, fileName, &BatchRenderEntry::fileName);
    return entry == entries_.end() ? -1 : int(entry - entries_.begin());
}

void BatchList::addProject(const BatchRenderEntry& entry)
{
    if (containsProject(entry.fileName) < 0)
        entries_.push_back(entry);
}

bool BatchList::loadFromFile(const std::wstring& path)
{
    // 67108864 bytes, a size that fits the int used for the conversion below.
    constexpr int64_t sizeLimit = 64 << 20;
    const auto bytes = readFile(path, sizeLimit);
    if (!bytes)
        return false;
    const auto document = QJsonDocument::fromJson({reinterpret_cast<const char*>(bytes->data()), int(bytes->size())});
    // Text that is no valid JSON gives a null document and ends here too, before reset() touches
    // the list.
    if (!document.isArray())
        return false;

    reset();
    // An element that is no object turns into an empty one, has no file name and is skipped.
    for (const QJsonValue element : document.array())
        if (BatchRenderEntry entry; batchRenderEntryFromJson(element.toObject(), entry))
            entries_.push_back(std::move(entry));
    return true;
}

bool BatchList::saveToFile(const std::wstring& path) const
{
    // An empty list is written as an empty array, which loads successfully as an empty list.
    QJsonArray list;
    for (const BatchRenderEntry& entry : entries_)
        list.append(batchRenderEntryToJson(entry));
    return replaceFile(path, QJsonDocument(list).toJson().toStdString());
}

double BatchList::getFileTimestamp(const std::wstring& path)
{
    // Milliseconds stay as a fraction: 1500 becomes 1.5. A missing file has no valid time and
    // gives 0.
    const QDateTime time = QFileInfo(QString::fromStdWString(path)).lastModified();
    return time.isValid() ? double(time.toMSecsSinceEpoch()) / 1000 : 0;
}

std::wstring BatchList::projectionToString(tTransformType projection)
{
    using enum tTransformType;
    // QT_TRANSLATE_NOOP only marks the texts for translation, and its context must be the one that
    // QObject::tr() looks in. The texts are the lookup keys, so a change here needs the same
    // change in the translations.
    constexpr std::pair<tTransformType, const char*> names[] = {
        {rectilinear, QT_TRANSLATE_NOOP("QObject", "Perspektivisch (Rectilinear)")},
        {cylindrical, QT_TRANSLATE_NOOP("QObject", "Zylindrisch")},
        {spherical, QT_TRANSLATE_NOOP("QObject", "Sphärisch")},
        {littlePlanet, QT_TRANSLATE_NOOP("QObject", "Little Planet (Stereographisch)")},
        {mercator, QT_TRANSLATE_NOOP("QObject", "Mercator")},
        {transverseMercator, QT_TRANSLATE_NOOP("QObject", "Transversal Mercator")},
        {pannini, QT_TRANSLATE_NOOP("QObject", "Pannini")},
        {planar, QT_TRANSLATE_NOOP("QObject", "Planar (Dokument)")},
        {miller, QT_TRANSLATE_NOOP("QObject", "Miller")},
        {gall, QT_TRANSLATE_NOOP("QObject", "Gall (Stereographisch)")},
        {transverseSpherical, QT_TRANSLATE_NOOP("QObject", "Transversal Sphärisch (Cassini)")},
        {transverseCylindrical, QT_TRANSLATE_NOOP("QObject", "Transversal Zylindrisch")},
        {transverseMiller, QT_TRANSLATE_NOOP("QObject", "Transversal Miller")},
        {transverseGall, QT_TRANSLATE_NOOP("QObject", "Transversal Gall (Stereograpisch)")},
        {fisheyeEquidistant, QT_TRANSLATE_NOOP("QObject", "Fischauge (Equidistant)")},
        {fisheyeOrthographic, QT_TRANSLATE_NOOP("QObject", "Fischauge (Orthographisch)")},
    };
    for (const auto& [type, name] : names)
        if (type == projection)
            return QObject::tr(name).toStdWString();
    return projection == none ? L"-" : L"?";
}

} // namespace vlx
