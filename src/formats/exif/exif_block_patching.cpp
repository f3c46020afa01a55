// Patches values of a raw EXIF block in place. The block comes from a file, so no offset in it is trusted.

#include "formats/exif/exif_info.h"
#include "formats/program_name.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace vlx {

namespace {

constexpr unsigned kSmallestTiffData = 12;
constexpr unsigned kEntrySize = 12;
constexpr unsigned kRationalSize = 8;
constexpr unsigned kAsciiType = 2;
constexpr unsigned kSmallestValueArea = 5; // shorter values sit inside their entry

// For a value of up to four bytes, valueOffset holds the value itself instead of an offset, so it
// must be checked before it is used as one.
struct Entry {
    unsigned tag;
    unsigned type;
    uint32_t count;
    uint32_t valueOffset;
};

/// The entries of the chain of main directories, as far as it lies inside the data.
class MainDirectories {
public:
    MainDirectories(const unsigned char* data, unsigned size) : data(data), size(size)
    {
        // Covers the reads up to byte 7 below, which are made without holds(). The byte order has
        // to be known before the first call of number().
        if (size < kSmallestTiffData)
            return;
        bigEndian = std::memcmp(data, "MM\0*", 4) == 0;
        if (!bigEndian && std::memcmp(data, "II*\0", 4) != 0)
            return;
        uint32_t offset = number(4, 4);
        if (offset > UINT16_MAX)
            return;
        // A directory can name itself or an earlier one as the next. The walk ends at the first
        // offset it has seen before.
        std::set<uint32_t> visited;
        while (offset != 0 && visited.insert(offset).second)
            offset = readDirectory(offset);
    }

    // The sum is made in 64 bits. In 32 bits an offset of 0xFFFFFFFF with a length of 8 would wrap
    // to 7 and seem to fit.
    bool holds(uint64_t offset, uint64_t length) const { return offset + length <= size; }

    std::vector<Entry> entries;
    bool bigEndian = false;

private:
    uint32_t number(uint64_t offset, int bytes) const
    {
        // The bytes 01 02 give 258 in big-endian order and 513 in little-endian order. The range
        // is not checked here, so callers ask holds() first.
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | data[offset + (bigEndian ? i : bytes - 1 - i)];
        return value;
    }

    /// Answers the offset of the next directory, 0 when the walk ends here.
    uint32_t readDirectory(uint64_t offset)
    {
        const unsigned count = holds(offset, 2) ? number(offset, 2) : 0;
        if (count == 0)
            return 0;
        offset += 2;
        // When the data ends within a directory, the entries read up to there are kept and the
        // walk stops.
        for (unsigned i = 0; i < count; ++i, offset += kEntrySize) {
            if (!holds(offset, kEntrySize))
                return 0;
            entries.push_back({number(offset, 2), number(offset + 2, 2), number(offset + 4, 4), number(offset + 8, 4)});
        }
        return holds(offset, 4) ? number(offset, 4) : 0;
    }

    const unsigned char* data;
    unsigned size;
};

void write_ascii(const char* text, uint32_t fieldLength, uint32_t offset, unsigned char* data)
{
    if (fieldLength < kSmallestValueArea)
        return;
    // The caller has checked the range. Clearing the field first removes the rest of a longer old
    // text, and copying at most fieldLength - 1 characters keeps a zero at the end.
    std::memset(data + offset, 0, fieldLength);
    std::copy_n(text, std::min<size_t>(std::strlen(text), fieldLength - 1), data + offset);
}

void set_rational(unsigned char* data, uint32_t numerator, uint32_t denominator, uint32_t offset, bool bigEndian)
{
    // Numerator first, then denominator, four bytes each. In big-endian order i = 0 shifts by 24,
    // so 3000 is written as 00 00 0B B8.
    for (const uint32_t value : {numerator, denominator})
        for (int i = 0; i < 4; ++i)
            data[offset++] = static_cast<unsigned char>(value >> 8 * (bigEndian ? 3 - i : i));
}

bool isPatchable(const unsigned char* block)
{
    // Also keeps the subtraction of the header size in the two callers from wrapping below zero.
    return exifBlockSize(block) >= kExifBlockHeaderSize + kSmallestTiffData;
}

} // namespace

void ExifInfo::adjustSoftwareName()
{
    // Offsets inside the block count from the end of its header, so the data is passed on from
    // there.
    if (isPatchable(exifDataBlob))
        adjust_software_name(exifDataBlob + kExifBlockHeaderSize, exifBlockSize(exifDataBlob) - kExifBlockHeaderSize,
                             kShortProgramName, kProgramName);
}

void ExifInfo::adjustXYResolution(float dpi)
{
    if (isPatchable(exifDataBlob))
        adjust_xyresolution(exifDataBlob + kExifBlockHeaderSize, exifBlockSize(exifDataBlob) - kExifBlockHeaderSize,
                            dpi);
}

bool ExifInfo::adjust_software_name(unsigned char* data, unsigned size, const char* shortName, const char* fullName)
{
    const MainDirectories directories(data, size);
    const auto entry = std::ranges::find(directories.entries, unsigned{ExifTag::software}, &Entry::tag);
    if (entry == directories.entries.end())
        return false;

    // The count includes the closing zero, and one more byte must be left over: a name of 9
    // letters needs a count of at least 11. The count itself stays unchanged.
    const auto hasRoomFor = [&](const char* name) { return entry->count > std::strlen(name) + 1; };
    if (entry->type == kAsciiType && hasRoomFor(shortName) && directories.holds(entry->valueOffset, entry->count))
        write_ascii(hasRoomFor(fullName) ? fullName : shortName, entry->count, entry->valueOffset, data);
    // True means that the entry exists, even if its text had no room for either name and was left
    // alone.
    return true;
}

bool ExifInfo::adjust_xyresolution(unsigned char* data, unsigned size, float dpi)
{
    // Stored as a fraction over 10, rounded to the nearest tenth: 72 becomes 720 / 10 and 118.11
    // becomes 1181 / 10.
    const auto tenths = static_cast<uint32_t>(static_cast<int64_t>(dpi * 10.0 + 0.5));
    const MainDirectories directories(data, size);
    int rewritten = 0;
    for (const Entry& entry : directories.entries) {
        const bool isResolution = entry.tag == ExifTag::xResolution || entry.tag == ExifTag::yResolution;
        if (!isResolution || !directories.holds(entry.valueOffset, kRationalSize))
            continue;
        set_rational(data, tenths, 10, entry.valueOffset, directories.bigEndian);
        // Stops after two values, so resolutions in later directories keep theirs. With fewer than
        // two the answer is false, although one may have been rewritten.
        if (++rewritten == 2)
            return true;
    }
    return false;
}

} // namespace vlx
