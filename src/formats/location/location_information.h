#pragma once

#include "formats/exif/number_locale.h"

#include <cstddef>
#include <cstdint>
#include <locale>
#include <memory>
#include <string>

namespace vlx {

class BinaryReader;
class BinaryWriter;
class ExifInfo;

/// Where a panorama was taken and which way its centre looks. Converts between numbers, the texts that users type
/// and EXIF GPS tags.
class LocationInformation {
public:
    static constexpr size_t kStoredSize = 135;

    /// The block of a project file, kStoredSize bytes. The locale is not stored.
    void read(BinaryReader& reader);
    void write(BinaryWriter& writer) const;

    /// An empty text clears the value. An unreadable one answers false and changes nothing. The coordinates take
    /// decimal degrees, degrees with minutes and seconds, or a map link, which sets both.
    bool setLatitude(const std::wstring& text);
    bool setLongitude(const std::wstring& text);
    bool setAltitude(const std::wstring& text);
    bool setDirection(const std::wstring& text);

    /// The value with its unit; empty when it is not set.
    std::wstring getLatitude() const;
    std::wstring getLongitude() const;
    std::wstring getAltitude() const;
    std::wstring getDirection() const;

    /// Degrees, minutes and seconds, or the translated compass word; empty when the value is not set.
    std::wstring getLatitudeHint() const;
    std::wstring getLongitudeHint() const;
    std::wstring getDirectionHint() const;

    double getHeadingDouble() const { return directionValid ? heading : 0; }
    bool valid() const { return positionValid || directionValid || altitudeValid; }
    bool modified() const { return positionModified || directionModified || altitudeModified; }

    /// Takes every value that `exif` holds and leaves the others alone; the position only when both coordinates are
    /// there. Null is ignored.
    void extractGPSData(const ExifInfo* exif);
    /// Writes or removes the tags of the values that the user changed. Null is ignored.
    void insertGPSData(ExifInfo* exif);
    /// The tags of every value that is set, for an image whose sources bring no EXIF data; null when none is set.
    std::unique_ptr<ExifInfo> gpsOnlyExif() const;

    /// Recompute the EXIF form of a value that is set.
    void updatePositionData();
    void updateAltitudeData();
    void updateDirectionData();

    /// The readers behind the setters; outputs are written on success only. Typed numbers take a decimal point or
    /// a decimal comma whatever `numberLocale` is, and a text that holds more digits than the notation reads is
    /// refused rather than read in part.
    static bool readLLAsSexagesimal(double& value, const std::wstring& text, bool isLatitude);
    static bool readLLAsDecimal(double& value, const std::wstring& text);
    bool readLLAsUrl(double& lat, double& lon, const std::wstring& text) const;
    static bool extractSeparatedLL(double& lat, double& lon, const std::wstring& text, wchar_t separator);

    /// Shapes the values shown; typed ones are read in any locale.
    std::locale numberLocale = nativeNumberLocale();

    double longitude = 0; ///< degrees, east positive
    double latitude = 0;  ///< degrees, north positive
    double heading = 0;   ///< degrees from true north
    double altitude = 0;  ///< metres above sea level
    uint32_t longitudeDMS[6] = {0, 1, 0, 1, 0, 1};
    uint32_t latitudeDMS[6] = {0, 1, 0, 1, 0, 1};
    char longitudeRef[2] = "W";
    char latitudeRef[2] = "N";
    bool positionValid = false;
    bool positionModified = false; ///< by a setter, since the value was last taken from EXIF
    uint32_t directionRational[2] = {0, 1};
    bool directionValid = false;
    bool directionModified = false;
    uint32_t altitudeRational[2] = {0, 1};
    uint8_t altitudeRef = 0; ///< 1 below sea level
    bool altitudeValid = false;
    bool altitudeModified = false;

    /// A position on a floor plan; only kept from project files and passed on to the viewer export.
    double x = 0;
    double y = 0;
    bool xyValid = false;
    double z = 0;
    bool zValid = false;

private:
    bool setCoordinate(const std::wstring& text, bool isLatitude);
    bool readGooglePlace(double& lat, double& lon, const std::wstring& place) const;
};

} // namespace vlx
