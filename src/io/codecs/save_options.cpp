/*
 * Reads, edits and stores the save settings for JPEG, JPEG XL and TIFF, which share one INI file.
 * Each setting is a constant with its key, range and default. The getters read through it, and the
 * dialogs start from the stored value and write back only after a confirmation. No value is kept
 * here between calls, so a getter called after a dialog sees the new choice.
 */
#include "io/codecs/save_options.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QSettings>

namespace vlx::io {

namespace {

struct Option {
    const char* key;
    int least;
    int most;
    int standard;

    // The directory and the file name are joined as they are, so appDataDir has to end with a
    // separator.
    static QSettings store(const _FormatRecord& record)
    {
        return QSettings(QString::fromWCharArray(record.appDataDir) + "formats.ini", QSettings::IniFormat);
    }

    // A missing key, text that is no number and a number outside the range all give the default: a
    // stored 0 or 250 for kJpegQuality reads as 92. Callers need no check of their own.
    int read(const _FormatRecord& record) const
    {
        bool isNumber = false;
        const int value = store(record).value(key).toInt(&isNumber);
        return isNumber && value >= least && value <= most ? value : standard;
    }

    void write(const _FormatRecord& record, int value) const { store(record).setValue(key, value); }
};

constexpr Option kJpegQuality{"JPEG/Quality", 1, kBestQuality, 92};
constexpr Option kJpegXlQuality{"JPEGXL/Quality", 1, kBestQuality, 95};
constexpr Option kJpegXlHdrQuality{"JPEGXL/HdrQuality", 1, kBestQuality, kBestQuality};
// The file stores the enumerators' numbers, so a new order in TiffCompression would change the
// meaning of settings already saved.
constexpr Option kTiffCompression{"TIFF/Compression", int(TiffCompression::none), int(TiffCompression::zip),
                                  int(TiffCompression::lzw)};

const Option& jpegXlOption(bool hdr)
{
    return hdr ? kJpegXlHdrQuality : kJpegXlQuality;
}

bool editQuality(const _FormatRecord& record, const Option& option, const QString& title, const QString& label)
{
    bool confirmed = false;
    const int value = QInputDialog::getInt(record.parentWindow, title, label, option.read(record), option.least,
                                           option.most, /*step=*/1, &confirmed);
    if (confirmed)
        option.write(record, value);
    return confirmed;
}

} // namespace

int jpegQuality(const _FormatRecord& record)
{
    return kJpegQuality.read(record);
}

int jpegXlQuality(const _FormatRecord& record, bool hdr)
{
    return jpegXlOption(hdr).read(record);
}

TiffCompression tiffCompression(const _FormatRecord& record)
{
    return TiffCompression(kTiffCompression.read(record));
}

bool editJpegOptions(const _FormatRecord& record)
{
    return editQuality(record, kJpegQuality, "JPEG", QCoreApplication::translate("SaveOptions", "Qualität (1-100):"));
}

bool editJpegXlOptions(const _FormatRecord& record)
{
    return editQuality(record, jpegXlOption(isFloat(record.dataPixelType)), "JPEG XL",
                       QCoreApplication::translate("SaveOptions", "Qualität (1-100, 100 ist verlustfrei):"));
}

bool editTiffOptions(const _FormatRecord& record)
{
    // The order must match TiffCompression, because the stored number selects the entry and the
    // index of the chosen entry is stored: ZIP is written as 2.
    const QStringList methods{QCoreApplication::translate("SaveOptions", "Keine"), "LZW", "ZIP"};
    bool confirmed = false;
    const QString method =
        QInputDialog::getItem(record.parentWindow, "TIFF", QCoreApplication::translate("SaveOptions", "Komprimierung:"),
                              methods, kTiffCompression.read(record), /*editable=*/false, &confirmed);
    if (confirmed)
        kTiffCompression.write(record, methods.indexOf(method));
    return confirmed;
}

} // namespace vlx::io
