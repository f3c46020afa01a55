// The table of formats and the questions that it answers.

#include "formats/host/image_formats.h"

#include "core/interface/pano_interface.h"
#include "core/text/utf8.h"
#include "formats/host/host_callbacks.h"
#include "formats/program_name.h"

#include <QLibrary>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace vlx;

ImageFormats* Formats = nullptr;

namespace {

constexpr char kJpegXlName[] = "JPEG XL";
/// Project files rely on this ID.
constexpr int kJpegXlPosition = 3;

// A std::string must not be built from null, so a null answer becomes an empty text.
std::string textOrEmpty(const char* text)
{
    return text ? text : "";
}

} // namespace

// The order of the steps matters. All plug-ins must be in the list before names are looked up;
// findNamedFormats may still move an entry, which changes IDs, so numbering comes after it; and
// buildExtensionsList asks isLoader and isSaver, which rely on the numbers.
ImageFormats::ImageFormats(const std::wstring& programFolder, std::wstring dataFolder)
    : appDataDir(std::move(dataFolder))
{
    for (const char* file : pluginFiles)
        AddFormat(programFolder + fromUtf8(file));
    findNamedFormats();
    numberFormats();
    SetupSaveFilter({});
    buildExtensionsList();
}

// One library can hold several formats, exported as IOEntry, IOEntry2, IOEntry3 and so on; the
// first missing name ends the search. Returns how many were added. A library that does not load
// gives 0, and its error text is kept for the message in requireFormat.
int ImageFormats::AddFormat(const std::wstring& libraryPath)
{
    QLibrary library(QString::fromStdWString(libraryPath)); // stays loaded when this object goes
    if (!library.load()) {
        pluginProblems_.append(library.errorString());
        return 0;
    }
    for (int count = 0;; ++count) {
        const std::string name = "IOEntry" + (count == 0 ? "" : std::to_string(count + 1));
        const auto entry = reinterpret_cast<IOEntryProc>(library.resolve(name.c_str()));
        if (!entry)
            return count;
        // This is the index that the new entry is about to get, so the entry has to be appended
        // before the calls that use the ID.
        const int formatId = formatCount();
        formats.push_back({entry, {}});
        _FormatRecord record = registrationRecord();
        call<IOAnswer>(formatId, IO_INIT, &record);
        formats.back().filter = textOrEmpty(call<const char*>(formatId, IO_GET_FILTER, nullptr));
    }
}

// Moves JPEG XL to index 3 if there are at least four formats. From index 5, for example, it goes
// to 3, and the formats at 3 and 4 shift to 4 and 5. The IDs are looked up only afterwards because
// of such shifts.
void ImageFormats::findNamedFormats()
{
    const auto found = formats.begin() + requireFormat(kJpegXlName);
    if (formatCount() > kJpegXlPosition) {
        const viewerIOStruct jpegXl = *found;
        formats.erase(found);
        formats.insert(formats.begin() + kJpegXlPosition, jpegXl);
    }
    dngFormat = requireFormat("DNG (Digital Negative)");
    tiffFormat = requireFormat("Tagged Image File Format (TIFF)");
    bigTiffFormat = requireFormat("BigTIFF");
    pngFormat = requireFormat("Portable Network Graphics (PNG)");
    psdFormat = requireFormat("Adobe Photoshop");
    jpegFormat = requireFormat("JPEG Image");
    bmpFormat = requireFormat("Windows Bitmap");
    rawFormat = requireFormat("RAW Camera File");
    // The one optional format here: it becomes kNoFormat when missing, whereas requireFormat would
    // end the program.
    psbFormat = findFormat("Photoshop Large Document");
    jxlFormat = requireFormat(kJpegXlName);
    exrFormat = requireFormat("OpenEXR");
    radianceFormat = requireFormat("Radiance HDR");
}

// Compares the whole name as the plug-in reports it, and the first match wins.
int ImageFormats::findFormat(const char* name) const
{
    for (int formatId = 0; formatId < formatCount(); ++formatId)
        if (getFileFormatName(formatId) == name)
            return formatId;
    return kNoFormat;
}

// Returns only if the format exists; otherwise it reports the problem, along with the collected
// load errors, and ends the process.
int ImageFormats::requireFormat(const char* name) const
{
    if (const int formatId = findFormat(name); formatId != kNoFormat)
        return formatId;
    // Such as a plug-in that a tight limit on the process's memory leaves no room to be loaded into.
    const QString problem =
        QStringList{
            QObject::tr("Das Bildformat \"%1\" fehlt. Bitte prüfen Sie den Ordner \"io\" der Installation.").arg(name),
            pluginProblems_.join('\n')}
            .join('\n')
            .trimmed();
    std::fprintf(stderr, "%s\n", qUtf8Printable(problem));
    PanoInterface->messageProcs.messageBoxError(problem.toStdWString(), QObject::tr("Fehler").toStdWString());
    // Windows and worker threads are alive, so static objects must not be destroyed under them.
    std::fflush(nullptr);
    // _Exit need not write out buffered streams, hence the flush before it.
    std::_Exit(EXIT_FAILURE);
}

// Gives loaders and savers separate running positions in list order. If only the first and third
// of three formats can load, they get 2 and 3; the second gets no load position.
void ImageFormats::numberFormats()
{
    int nextLoadIndex = 2; // after the all-files pair
    int nextSaveIndex = 1;
    for (int formatId = 0; formatId < formatCount(); ++formatId) {
        _FormatRecord record = registrationRecord();
        call<IOAnswer>(formatId, IO_PROPERTIES, &record);
        if (record.properties.canLoad)
            formats[formatId].loadIndex = nextLoadIndex++;
        if (record.properties.canSave)
            formats[formatId].saveIndex = nextSaveIndex++;
    }
}

void ImageFormats::buildExtensionsList()
{
    for (int formatId = 0; formatId < formatCount(); ++formatId)
        if (isLoader(formatId) || isSaver(formatId))
            extractExtensions(getFilter(formatId), extensions);
}

// Takes the patterns after the first bar: "JPEG|*.jpg; *.jpeg" appends "jpg" and "jpeg". Without a
// bar nothing is added, and a pattern that does not start with "*." is kept whole. Duplicates are
// not removed.
void ImageFormats::extractExtensions(const std::string& filter, std::vector<std::string>& list)
{
    const size_t bar = filter.find('|');
    if (bar == std::string::npos)
        return;
    for (const QByteArray& piece : QByteArray::fromStdString(filter.substr(bar + 1)).split(';')) {
        const std::string pattern = piece.trimmed().toStdString();
        if (!pattern.empty())
            list.push_back(pattern.size() > 2 && pattern.starts_with("*.") ? pattern.substr(2) : pattern);
    }
}

// The record borrows the characters of appDataDir, so it must not outlive this object.
_FormatRecord ImageFormats::queryRecord() const
{
    _FormatRecord record = recordWithServices();
    record.appDataDir = appDataDir.c_str();
    return record;
}

_FormatRecord ImageFormats::registrationRecord() const
{
    _FormatRecord record = queryRecord();
    addWriterServices(record);
    return record;
}

std::string ImageFormats::getFileFormatName(int formatId) const
{
    return textOrEmpty(query<const char*>(formatId, IO_GET_NAME));
}

std::string ImageFormats::getFilter(int formatId) const
{
    return textOrEmpty(query<const char*>(formatId, IO_GET_FILTER));
}

// An unknown ID leaves properties untouched.
bool ImageFormats::formatProperties(int formatId, _FormatProperties& properties) const
{
    if (!isFormat(formatId))
        return false;
    _FormatRecord record = queryRecord();
    call<IOAnswer>(formatId, IO_PROPERTIES, &record);
    properties = record.properties;
    return true;
}

bool ImageFormats::isLoader(int formatId) const
{
    return isFormat(formatId) && formats[formatId].loadIndex > 0;
}

bool ImageFormats::isSaver(int formatId) const
{
    return isFormat(formatId) && formats[formatId].saveIndex > 0;
}

bool ImageFormats::isRawOrDng(int formatId) const
{
    return call<IOAnswer>(formatId, IO_IS_RAW, nullptr) != 0;
}

// Not the opposite of isLdrFormat: TIFF, BigTIFF, JPEG XL and DNG answer true to both, while
// OpenEXR and Radiance HDR are HDR only.
bool ImageFormats::isHdrFormat(int formatId) const
{
    return !isLdrFormat(formatId) || formatId == tiffFormat || formatId == bigTiffFormat || formatId == jxlFormat ||
           formatId == dngFormat;
}

bool ImageFormats::isLdrFormat(int formatId) const
{
    return formatId != exrFormat && formatId != radianceFormat;
}

bool ImageFormats::hasOptions(int formatId) const
{
    return query<IOAnswer>(formatId, IO_HAS_OPTIONS) != 0;
}

bool ImageFormats::Multilayer(int formatId) const
{
    return query<IOAnswer>(formatId, IO_MULTILAYER) != 0;
}

// The plug-in learns about hdr only through the pixel type, half float or 8 bits.
bool ImageFormats::ShowOptions(int formatId, bool hdr, QWidget* parent) const
{
    _FormatRecord record = queryRecord();
    record.dataPixelType = hdr ? tPixelType::rgbaHalf : tPixelType::rgba8;
    record.parentWindow = parent;
    return call<IOAnswer>(formatId, IO_SHOW_OPTIONS, &record) != 0;
}

// The all-files pair takes position 1, so the first loader's pair lands on 2, where numberFormats
// starts counting.
std::wstring ImageFormats::openFilter() const
{
    std::wstring filter = QObject::tr("Alle Dateien (*.*)|*.*").toStdWString();
    for (const viewerIOStruct& format : formats)
        if (format.loadIndex > 0 && !format.filter.empty())
            filter += L'|' + fromUtf8(format.filter);
    return filter;
}

int ImageFormats::loadIndex(int formatId) const
{
    return isFormat(formatId) ? formats[formatId].loadIndex : 0;
}

// A position that no format has, such as 1 for the all-files pair, gives 0. That is also the ID of
// the first format, so the result alone does not tell the two apart.
int ImageFormats::loadIndexToID(int position) const
{
    const auto format = std::ranges::find(formats, position, &viewerIOStruct::loadIndex);
    return format == formats.end() ? 0 : static_cast<int>(format - formats.begin());
}
