#pragma once

#include "formats/plugin/exif_tags.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlx {

struct _exif_tag_info {
    int tagId = 0;
    std::string tagName;
    std::string valueText;                ///< formatted by whoever added the tag
    std::array<uint32_t, 6> valueWords{}; ///< up to three rationals, or an integer in the first word
};

/// The EXIF metadata of one image: a flat list of tags and the raw block they came from. A getter answers false
/// when its tag is missing or unusable. Getters marked "cached" keep their first answer, even "not found", until
/// init(); so one thread at a time may use a collection, const or not.
class ExifInfo {
public:
    ExifInfo() = default;
    ExifInfo(const ExifInfo& other);
    ExifInfo(ExifInfo&& other) noexcept;
    ExifInfo& operator=(const ExifInfo& other);
    ExifInfo& operator=(ExifInfo&& other) noexcept; ///< exchanges the contents
    ~ExifInfo();

    /// Forgets the cached answers.
    void init();
    /// Drops the raw block, so that savers write the tags afresh.
    void freeExifDataBlob();

    /// Adds a tag, or replaces text and words of the one with that number. `valueWords` points at six words.
    void addExifTag(int tagId, const char* tagName, const char* valueText, const unsigned* valueWords);
    bool removeExifTag(int tagId);
    /// False when the text does not fit into `size` bytes. The Software tag always answers the program's name.
    bool getExifTag(int tagId, char* buffer, int size, unsigned* valueWords) const;

    bool getExifMakeModel(std::string* make, std::string* model) const; ///< cached
    bool getFocalLength(double* millimetres) const;                     ///< cached
    bool get35mmFilmFocalLength(double* millimetres) const;             ///< cached
    bool getXResolution(double& resolution) const;
    bool getExposureTime(double& seconds, std::string& text) const; ///< cached; "1/250 s"
    bool getISO(double& value, std::string& text) const;            ///< cached
    bool getfNumber(double& value, std::string& text) const;        ///< cached; "f / 5.6" in the user's locale
    bool getCreationDate(std::string& text) const;                  ///< cached; "YYYY:MM:DD HH:MM:SS"
    /// Reads the value text from its second character on: loaders deliver " 6".
    bool getOrientation(int* orientation) const;

    /// Degrees, minutes and seconds as three rationals, and the hemisphere letter followed by a NUL.
    bool getLatitude(uint32_t words[6], char reference[2]) const;
    bool getLongitude(uint32_t words[6], char reference[2]) const;
    bool getAltitude(uint32_t words[2], uint8_t& belowSeaLevel) const;
    bool getDirection(uint32_t words[2]) const;

    /// Patch the raw block in place, keeping its size; without a block they do nothing.
    void adjustSoftwareName();
    void adjustXYResolution(float dpi);

    /// Writes the full name into the Software entry of TIFF-structured data if it has room, else the short name.
    /// True when there is such an entry.
    static bool adjust_software_name(unsigned char* data, unsigned size, const char* shortName, const char* fullName);
    /// Rewrites the first two resolution entries in tenths of a dot per inch. True when there were two.
    static bool adjust_xyresolution(unsigned char* data, unsigned size, float dpi);

    std::vector<_exif_tag_info> tags; ///< in the order of arrival
    /// The raw block (see exif_tags.h) or null. Owned; allocated with palloc.
    unsigned char* exifDataBlob = nullptr;

private:
    struct Answer {
        bool found = false;
        double value = 0;
        std::string text;
    };
    struct Caches {
        std::optional<Answer> make, model, focalLength, focalLength35mm, creationDate, exposureTime, iso, fNumber;
    };

    const _exif_tag_info* find(int tagId) const;
    Answer firstText(int tagId) const;
    Answer firstRatio(int tagId) const;
    bool getCoordinate(int valueTag, int referenceTag, uint32_t words[6], char reference[2]) const;

    mutable Caches caches;
};

} // namespace vlx
