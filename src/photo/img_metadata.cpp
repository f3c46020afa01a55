/*
 * Holds what a picture file says about itself, turns images upright by their EXIF orientation, and
 * derives capture time and exposure value from the EXIF block. The turning and the size
 * calculation read one table, so a size worked out in advance agrees with the image turned later.
 * Missing EXIF values come back as 0, and EVfromExif builds on that.
 */
#include "photo/img_metadata.h"

#include "formats/exif/exif_info.h"
#include "photo/history/img_history.h"
#include "photo/resample/image_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace vlx {
namespace {

constexpr double resetResolution = 300;
constexpr double assumedFNumber = 9;
constexpr double baseIso = 100;
constexpr int epochYear = 1970;

/// What sets a picture upright: a clockwise turn, then a mirroring.
struct Correction {
    int degrees;
    bool flip;
};

/// For the EXIF orientations 1 to 8.
constexpr std::array<Correction, 8> corrections{
    {{0, false}, {0, true}, {180, false}, {180, true}, {90, true}, {90, false}, {270, true}, {270, false}}};

bool isOrientation(int code)
{
    return code >= 1 && code <= std::ssize(corrections);
}

void record(ImgHistory& history, const Correction& correction)
{
    history.addQuarterRotation(correction.degrees);
    if (correction.flip)
        history.addFlipHorizontal();
}

bool inRange(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

// The result of `getter` decides: whatever it left in `value` on failure is dropped for 0.
double exifValue(const ExifInfo* exif, bool (ExifInfo::*getter)(double&, std::string&) const)
{
    double value = 0;
    std::string text;
    return exif && (exif->*getter)(value, text) ? value : 0;
}

} // namespace

ImgMetadata::ImgMetadata() = default;
ImgMetadata::~ImgMetadata() = default;

ImgMetadata::ImgMetadata(const ImgMetadata& other)
    : exif(other.exif ? std::make_unique<ExifInfo>(*other.exif) : nullptr), text(other.text),
      resolution(other.resolution), creationDate_(other.creationDate_)
{
}

ImgMetadata& ImgMetadata::operator=(const ImgMetadata& other)
{
    // The copy is finished before anything here changes, so a failed allocation leaves this object
    // as it was, and self-assignment works.
    ImgMetadata(other).swap(*this);
    return *this;
}

void ImgMetadata::clear()
{
    ImgMetadata().swap(*this);
    // The fresh object brings the 72 dpi of the member's initialiser, so this must follow the
    // swap.
    resolution = resetResolution;
}

void ImgMetadata::init()
{
    clear();
    exif = std::make_unique<ExifInfo>();
}

void ImgMetadata::freeEmptyExifData()
{
    if (exif && exif->tags.empty())
        exif.reset();
}

void ImgMetadata::swap(ImgMetadata& other)
{
    std::swap(exif, other.exif);
    std::swap(text, other.text);
    std::swap(resolution, other.resolution);
    std::swap(creationDate_, other.creationDate_);
}

int ImgMetadata::exifAutoRotate(tbaseImageData* image, ImgHistory* history) const
{
    int orientation = 0;
    if (!exif || !exif->getOrientation(&orientation) || !isOrientation(orientation))
        return 0;
    orientationRotate(image, orientation, history);
    return orientation;
}

bool ImgMetadata::orientationRotate(tbaseImageProperties* image, int orientation, ImgHistory* history)
{
    if (!isOrientation(orientation))
        return true;
    const Correction& correction = corrections[orientation - 1];
    bool turned = true;
    // The storage check must come first, since the cast to tbaseImageData holds for an in-memory
    // image. Without pixels there is nothing to turn: 6000 × 4000 with orientation 6 just becomes
    // an empty 4000 × 6000.
    if (image->storage() == tbaseImageProperties::Storage::memory &&
        !static_cast<tbaseImageData*>(image)->hasMemory()) {
        const auto [width, height] = orientedSize(image->width(), image->height(), orientation);
        tbaseImageData upright(width, height, image->pixelType(), WithoutPixels{});
        static_cast<tbaseImageData*>(image)->swap(upright);
    } else {
        if (correction.degrees != 0)
            turned = tImageScale::quarterRotation(image, correction.degrees);
        if (correction.flip)
            turned = tImageScale::flipHorizontal(image) && turned;
    }
    // Recorded also when the image had no pixels or a turn failed, and in the order applied above,
    // turn before mirroring.
    if (history)
        record(*history, correction);
    return turned;
}

std::pair<int, int> ImgMetadata::orientedSize(int width, int height, int orientation)
{
    // 90 and 270 leave a remainder of 90, so orientations 5 to 8 swap the sides; an invalid code
    // keeps them.
    const bool sideways = isOrientation(orientation) && corrections[orientation - 1].degrees % 180 != 0;
    return sideways ? std::pair(height, width) : std::pair(width, height);
}

bool ImgMetadata::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12; at() throws std::out_of_range otherwise.
int ImgMetadata::getDaysInMonth(int year, int month)
{
    constexpr std::array daysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : daysInMonth.at(month - 1);
}

int64_t ImgMetadata::convertDateStringToSeconds(const std::string& date)
{
    constexpr size_t yearDigits = 4;
    // Exactly four digits must lead, which also rejects an empty string and bounds the year loop
    // below at 9999.
    if (date.find_first_not_of("0123456789") != yearDigits)
        return unknownDate;

    std::istringstream fields(date);
    fields.imbue(std::locale::classic());
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char separator = 0;
    fields >> year >> separator >> month >> separator >> day >> hour >> separator >> minute >> separator >> second;
    // The month is checked before getDaysInMonth is called with it. Second 60 lets a leap second
    // through.
    if (!fields || !inRange(month, 1, 12) || !inRange(day, 1, getDaysInMonth(year, month)) || !inRange(hour, 0, 23) ||
        !inRange(minute, 0, 59) || !inRange(second, 0, 60))
        return unknownDate;

    // Whole days before the date: 1971:03:01 gives 0 + 365 + 31 + 28 = 424, and at midnight
    // 36633600 seconds.
    int64_t days = day - 1;
    for (int earlier = epochYear; earlier < year; ++earlier)
        days += isLeapYear(earlier) ? 366 : 365;
    for (int earlier = 1; earlier < month; ++earlier)
        days += getDaysInMonth(year, earlier);
    return ((days * 24 + hour) * 60 + minute) * 60 + second;
}

int64_t ImgMetadata::exifCreationDateInSeconds() const
{
    // unknownDate is kept as well, so a missing date is looked up once. clear() and init() drop
    // the kept value.
    if (!creationDate_) {
        std::string date;
        creationDate_ = exif && exif->getCreationDate(date) ? convertDateStringToSeconds(date) : unknownDate;
    }
    return *creationDate_;
}

double ImgMetadata::exifExposureTime() const
{
    return exifValue(exif.get(), &ExifInfo::getExposureTime);
}

double ImgMetadata::exifISO() const
{
    return exifValue(exif.get(), &ExifInfo::getISO);
}

double ImgMetadata::exifFNumber() const
{
    return exifValue(exif.get(), &ExifInfo::getfNumber);
}

bool ImgMetadata::EVfromExif(double& ev) const
{
    const double seconds = exifExposureTime(), iso = exifISO(), fNumber = exifFNumber();
    if (!(seconds > 0)) {
        ev = invalidEV;
        return false;
    }
    const double aperture = fNumber > 0 ? fNumber : assumedFNumber;
    // log2(100 · N² / (t · ISO)): f/8, 1/64 s and ISO 200 give log2(6400 / 3.125) = log2(2048) =
    // 11.
    ev = std::log2(baseIso * aperture * aperture / (seconds * (iso > 0 ? iso : baseIso)));
    return fNumber > 0 && iso > 0;
}

} // namespace vlx
