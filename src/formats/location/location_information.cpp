/*
 * Holds a place, altitude and viewing direction, and converts them between typed text, display
 * text, a stored binary block and EXIF GPS tags. Each of the three groups has a valid flag, which
 * says that there is a value, and a modified flag, which says that the user changed it. The
 * setters raise the modified flag and extractGPSData() lowers it, so insertGPSData() touches only
 * the tags of changed groups. The numbers in degrees and metres lead; the rationals for EXIF are
 * derived from them just before they are written.
 */
#include "formats/location/location_information.h"

#include "core/io/binary_reader.h"
#include "core/io/binary_writer.h"
#include "formats/exif/exif_info.h"
#include "formats/location/typed_number.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace vlx {

namespace {

std::wstring fixedText(double value, int decimals, const std::locale& locale)
{
    std::wostringstream text;
    text.imbue(locale);
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// Works in hundredths of a second, 360000 to the degree and 6000 to the minute. For 16.375 that is
// 5895000, which splits into 16, 22 and 30.00. The sign is dropped, as the hemisphere letter
// stands for it.
std::wstring sexagesimalText(double degrees, const wchar_t* hemisphere, const std::locale& locale)
{
    // Hundredths of a second are rounded first, so that the seconds never show 60.
    const double hundredths = std::round(std::abs(degrees) * 360000);
    return fixedText(std::floor(hundredths / 360000), 0, locale) + L"\u00b0 " +
           fixedText(std::floor(std::fmod(hundredths, 360000) / 6000), 0, locale) + L"' " +
           fixedText(std::fmod(hundredths, 6000) / 100, 2, locale) + L"\" " + hemisphere + L' ';
}

/// An empty text reads as 0.
bool readOptionalNumber(const std::wstring& text, double& value)
{
    const std::optional<double> number = text.empty() ? 0.0 : typedNumberWithUnit(text);
    if (!number)
        return false;
    value = *number;
    return true;
}

/// Saturates, because typed and stored values have no range.
uint32_t toWord(double value)
{
    // Converting a double outside the range of uint32_t is undefined, so large values are capped
    // first. Negative numbers and NaN fail the comparison and become 0.
    return value > 0 ? static_cast<uint32_t>(std::min<double>(value, UINT32_MAX)) : 0;
}

// Also repairs the caller's array: a zero denominator becomes 1, so 0/0 reads as 0 and not as NaN.
double mendedRatio(uint32_t rational[2])
{
    rational[1] = std::max(rational[1], 1u);
    return static_cast<double>(rational[0]) / rational[1];
}

double fromSexagesimal(uint32_t rationals[6])
{
    return mendedRatio(rationals) + mendedRatio(rationals + 2) / 60 + mendedRatio(rationals + 4) / 3600;
}

// Degrees and minutes are whole numbers over 1, seconds are cut to thousandths: 16.375 gives 16/1,
// 22/1, 30000/1000. The sign is lost here; updatePositionData() keeps it in the reference letters.
void toSexagesimal(double degrees, uint32_t rationals[6])
{
    const double whole = std::floor(std::abs(degrees));
    const double minutes = (std::abs(degrees) - whole) * 60;
    const double seconds = (minutes - std::floor(minutes)) * 60;
    std::ranges::copy(std::array{toWord(whole), 1u, toWord(minutes), 1u, toWord(seconds * 1000), 1000u}, rationals);
}

void addLetter(ExifInfo& exif, int tag, const char* name, char letter)
{
    const char text[] = {letter, '\0'};
    // The letter is passed as text and as a number; the words not needed are zero.
    const unsigned words[6] = {static_cast<unsigned char>(letter)};
    exif.addExifTag(tag, name, text, words);
}

void addNumber(ExifInfo& exif, int tag, const char* name, uint32_t first, uint32_t second)
{
    const unsigned words[6] = {first, second};
    exif.addExifTag(tag, name, "", words);
}

// Both ends are included. This relies on each reference tag and its value having neighbouring
// numbers, as in the EXIF standard.
void removeTags(ExifInfo& exif, int first, int last)
{
    for (int tag = first; tag <= last; ++tag)
        exif.removeExifTag(tag);
}

/// Visits the fields in the order of the stored block.
template <typename Location, typename Visit>
void forEachStoredField(Location& location, Visit visit)
{
    const auto fields = [&](auto&... field) { (visit(field), ...); };
    const auto elements = [&](auto& array) { std::ranges::for_each(array, visit); };
    // Takes up the bytes without a field: written as 0, read and dropped.
    uint8_t reserved = 0;
    // read() and write() share this list, so a change in its order or in the type of a field makes
    // stored blocks unreadable.
    fields(location.longitude, location.latitude, location.heading, location.altitude);
    elements(location.longitudeDMS);
    elements(location.latitudeDMS);
    elements(location.longitudeRef);
    elements(location.latitudeRef);
    fields(location.positionValid, location.positionModified);
    elements(location.directionRational);
    fields(location.directionValid, location.directionModified);
    elements(location.altitudeRational);
    fields(location.altitudeRef, location.altitudeValid, location.altitudeModified);
    fields(location.x, location.y, location.xyValid, reserved, location.z, location.zValid, reserved);
}

} // namespace

void LocationInformation::read(BinaryReader& reader)
{
    forEachStoredField(*this, [&](auto& field) { reader.read(field); });
    // The letters come from the file, so their end is set here and not taken from there.
    longitudeRef[1] = latitudeRef[1] = '\0';
}

void LocationInformation::write(BinaryWriter& writer) const
{
    forEachStoredField(*this, [&](auto field) { writer.write(field); });
}

bool LocationInformation::setLatitude(const std::wstring& text)
{
    return setCoordinate(text, /*isLatitude=*/true);
}

bool LocationInformation::setLongitude(const std::wstring& text)
{
    return setCoordinate(text, /*isLatitude=*/false);
}

// Tries the notation with a hemisphere letter first, then a plain number, then a map link. A link
// sets both coordinates, whichever field it was pasted into. Unreadable text changes nothing.
bool LocationInformation::setCoordinate(const std::wstring& text, bool isLatitude)
{
    double& value = isLatitude ? latitude : longitude;
    if (text.empty())
        value = 0;
    else if (!readLLAsSexagesimal(value, text, isLatitude) && !readLLAsDecimal(value, text) &&
             !readLLAsUrl(latitude, longitude, text))
        return false;
    // One flag covers both coordinates, so clearing either field makes the whole position invalid.
    positionValid = !text.empty();
    positionModified = true;
    return true;
}

bool LocationInformation::setAltitude(const std::wstring& text)
{
    if (!readOptionalNumber(text, altitude))
        return false;
    altitudeValid = !text.empty();
    altitudeModified = true;
    return true;
}

bool LocationInformation::setDirection(const std::wstring& text)
{
    if (!readOptionalNumber(text, heading))
        return false;
    // Brings other angles into the circle, rounded to whole degrees: -90 becomes 270, and 725.4
    // becomes 5. The inner fmod can be negative, hence the added 360. Values from 0 to 360 keep
    // their decimals.
    if (heading < 0 || heading > 360)
        heading = std::fmod(std::fmod(std::round(heading), 360) + 360, 360);
    directionValid = !text.empty();
    directionModified = true;
    return true;
}

std::wstring LocationInformation::getLatitude() const
{
    return positionValid ? fixedText(latitude, 8, numberLocale) + L"\u00b0" : L"";
}

std::wstring LocationInformation::getLongitude() const
{
    return positionValid ? fixedText(longitude, 8, numberLocale) + L"\u00b0" : L"";
}

std::wstring LocationInformation::getAltitude() const
{
    return altitudeValid ? fixedText(altitude, 2, numberLocale) + L" m" : L"";
}

std::wstring LocationInformation::getDirection() const
{
    return directionValid ? fixedText(heading, 2, numberLocale) + L"\u00b0" : L"";
}

std::wstring LocationInformation::getLatitudeHint() const
{
    return positionValid ? sexagesimalText(latitude, latitude < 0 ? L"S" : L"N", numberLocale) : L"";
}

std::wstring LocationInformation::getLongitudeHint() const
{
    return positionValid ? sexagesimalText(longitude, longitude < 0 ? L"W" : L"E", numberLocale) : L"";
}

std::wstring LocationInformation::getDirectionHint() const
{
    if (!directionValid)
        return {};
    const QString words[] = {QObject::tr("Norden"), QObject::tr("Nordost"), QObject::tr("Osten"),
                             QObject::tr("Südost"), QObject::tr("Süden"),   QObject::tr("Südwest"),
                             QObject::tr("Westen"), QObject::tr("Nordwest")};
    // North lies on both sides of 0, so it is tested apart. The negated form also sends NaN and
    // angles outside the circle to north, which keeps them out of the index below.
    const bool isNorth = !(heading >= 22.5 && heading < 337.5);
    // Each word covers 45 degrees around its direction: 90 gives 112.5 / 45 = 2.5, so index 2,
    // east.
    return words[isNorth ? 0 : static_cast<int>((heading + 22.5) / 45) % 8].toStdWString();
}

// A group that the EXIF data lacks keeps its present value and flags.
void LocationInformation::extractGPSData(const ExifInfo* exif)
{
    if (!exif)
        return;
    // Half a position is none: taken alone, the missing coordinate would read as the equator or the prime meridian,
    // and every saved panorama would then claim that made-up place.
    uint32_t latitudeWords[6], longitudeWords[6];
    char northOrSouth[2], eastOrWest[2];
    if (exif->getLatitude(latitudeWords, northOrSouth) && exif->getLongitude(longitudeWords, eastOrWest)) {
        std::ranges::copy(latitudeWords, latitudeDMS);
        std::ranges::copy(longitudeWords, longitudeDMS);
        std::ranges::copy(northOrSouth, latitudeRef);
        std::ranges::copy(eastOrWest, longitudeRef);
        // Works on the member arrays, so that a mended denominator is stored as well.
        latitude = fromSexagesimal(latitudeDMS) * (latitudeRef[0] == 'S' ? -1 : 1);
        longitude = fromSexagesimal(longitudeDMS) * (longitudeRef[0] == 'W' ? -1 : 1);
        positionValid = true;
        // The tags already hold this value, so insertGPSData() has no reason to rewrite them.
        positionModified = false;
    }
    if (exif->getAltitude(altitudeRational, altitudeRef)) {
        altitude = mendedRatio(altitudeRational) * (altitudeRef != 0 ? -1 : 1);
        altitudeValid = true;
        altitudeModified = false;
    }
    if (exif->getDirection(directionRational)) {
        heading = mendedRatio(directionRational);
        directionValid = true;
        directionModified = false;
    }
}

// For each changed group, writes the tags if it has a value and removes them if it was cleared.
// The modified flags stay set, so the same changes can go into another ExifInfo.
void LocationInformation::insertGPSData(ExifInfo* exif)
{
    if (!exif || !modified())
        return;
    exif->freeExifDataBlob();

    if (positionModified && positionValid) {
        // The rationals and letters may still be those of the old place, so they are renewed
        // before being written.
        updatePositionData();
        addLetter(*exif, ExifTag::gpsLatitudeRef, "North or South Latitude", latitudeRef[0]);
        exif->addExifTag(ExifTag::gpsLatitude, "Latitude", "", latitudeDMS);
        addLetter(*exif, ExifTag::gpsLongitudeRef, "East or West Longitude", longitudeRef[0]);
        exif->addExifTag(ExifTag::gpsLongitude, "Longitude", "", longitudeDMS);
    } else if (positionModified) {
        removeTags(*exif, ExifTag::gpsLatitudeRef, ExifTag::gpsLongitude);
    }

    if (altitudeModified && altitudeValid) {
        updateAltitudeData();
        addNumber(*exif, ExifTag::gpsAltitudeRef, "Altitude reference", altitudeRef, 0);
        addNumber(*exif, ExifTag::gpsAltitude, "Altitude", altitudeRational[0], altitudeRational[1]);
    } else if (altitudeModified) {
        removeTags(*exif, ExifTag::gpsAltitudeRef, ExifTag::gpsAltitude);
    }

    if (directionModified && directionValid) {
        constexpr char kTrueNorth = 'T';
        updateDirectionData();
        addLetter(*exif, ExifTag::gpsDirectionRef, "Reference for direction of image", kTrueNorth);
        addNumber(*exif, ExifTag::gpsDirection, "Direction of image", directionRational[0], directionRational[1]);
    } else if (directionModified) {
        removeTags(*exif, ExifTag::gpsDirectionRef, ExifTag::gpsDirection);
    }
}

std::unique_ptr<ExifInfo> LocationInformation::gpsOnlyExif() const
{
    if (!valid())
        return nullptr;
    // Everything that is set counts as entered, since there is no EXIF value that it could repeat.
    LocationInformation entered = *this;
    entered.positionModified = positionValid;
    entered.altitudeModified = altitudeValid;
    entered.directionModified = directionValid;
    auto exif = std::make_unique<ExifInfo>();
    entered.insertGPSData(exif.get());
    return exif;
}

void LocationInformation::updatePositionData()
{
    if (!positionValid)
        return;
    latitudeRef[0] = latitude < 0 ? 'S' : 'N';
    longitudeRef[0] = longitude < 0 ? 'W' : 'E';
    toSexagesimal(latitude, latitudeDMS);
    toSexagesimal(longitude, longitudeDMS);
}

void LocationInformation::updateAltitudeData()
{
    if (!altitudeValid)
        return;
    // EXIF stores the altitude without a sign and marks a depth below sea level with reference 1:
    // -12.34 becomes 1, 1234/100.
    altitudeRef = altitude < 0 ? 1 : 0;
    altitudeRational[0] = toWord(std::abs(altitude) * 100 + 0.5);
    altitudeRational[1] = 100;
}

void LocationInformation::updateDirectionData()
{
    if (!directionValid)
        return;
    // Rounded to hundredths of a degree. The remainder turns 360, or 359.996 rounded up, into 0,
    // so the stored direction stays below 360.
    directionRational[0] = toWord(heading * 100 + 0.5) % 36000;
    directionRational[1] = 100;
}

} // namespace vlx
