/*
 * Parses EXIF data in TIFF form into ExifDirectories and encodes it again. The source is read
 * piece by piece through a callback, so a large file need not be in memory. Numbers are held as
 * little-endian bytes whatever the source had, and change order only on the way in and out. Damage
 * does not stop parse(), which keeps what it has read so far. A maker note is put back at its old
 * offset, because offsets inside it may count from the start of the data.
 */
#include "io/exif/exif_directories.h"

#include "formats/plugin/exif_tags.h"

#include <cmath>
#include <cstring>
#include <numeric>

namespace vlx::io {

namespace {

using Directory = ExifDirectories::Directory;

constexpr uint16_t kMakerNote = 37500;
constexpr uint16_t kInteroperabilityPointer = 40965;
constexpr uint16_t kInteroperabilityIndex = 1;
constexpr uint16_t kTiffMagic = 42;
constexpr uint16_t kBigTiffMagic = 43;
constexpr size_t kHeaderSize = 8;
// Limits the work for a damaged count, which can have 64 bits in BigTIFF.
constexpr uint64_t kMostEntries = 1000;
constexpr size_t kBulky = 256;

/// Description, make, model, orientation, resolution, software, date, artist, rating, copyright and the XP texts.
constexpr uint16_t kDescriptiveMainTags[] = {270, 271,   272,   274,   282,   283,   296,   305,  306,
                                             315, 18246, 33432, 40091, 40092, 40093, 40094, 40095};
/// Exposure time, f-number, ISO speed, date and focal length, which some RAW files keep in their main directory.
constexpr uint16_t kStrayPhotoTags[] = {33434, 33437, 34855, 36867, 37386};

/// The bytes that change places with the byte order; 0 for an unknown type.
size_t numberSize(ExifType type)
{
    constexpr uint8_t kSizes[] = {0, 1, 1, 2, 4, 4, 1, 1, 2, 4, 4, 4, 8, 4, 0, 0, 8, 8, 8};
    return size_t(type) < std::size(kSizes) ? kSizes[size_t(type)] : 0;
}

// A rational consists of two 4-byte numbers that are swapped separately, so it takes 8 bytes per
// element.
size_t elementSize(ExifType type)
{
    return numberSize(type) * (type == ExifType::rational || type == ExifType::signedRational ? 2 : 1);
}

/// To little-endian from `order`, or the other way.
Bytes reordered(ByteView source, ExifType type, std::endian order)
{
    // The type must be known and the length a whole number of elements; otherwise the loop would
    // stand still or step past the end. readEntry() sees to both.
    Bytes bytes(source.begin(), source.end());
    if (order == std::endian::big)
        for (auto number = bytes.begin(); number != bytes.end(); number += numberSize(type))
            std::reverse(number, number + numberSize(type));
    return bytes;
}

// Reads classic TIFF and BigTIFF alike; big_ selects the wider counts and offsets. The callback is
// held by reference and must outlive the parser.
class DirectoryParser {
public:
    DirectoryParser(uint64_t size, const ExifDirectories::ReadAt& readAt) : size_(size), readAt_(readAt)
    {
        const Bytes head = fetch(0, std::min<uint64_t>(size_, kHeaderSize));
        require(asText(head).starts_with("II") || asText(head).starts_with("MM"), "no TIFF header");
        order_ = asText(head).starts_with("MM") ? std::endian::big : std::endian::little;
        big_ = reader(head).at(2).get<uint16_t>() == kBigTiffMagic; // RAW formats have magic numbers of their own
    }

    std::endian order() const { return order_; }

    Directory first()
    {
        // The first directory's offset is at byte 4 in a classic header and at byte 8 in BigTIFF,
        // and is as wide as that number says.
        const Bytes header = fetch(big_ ? 8 : 4, big_ ? 8 : 4);
        ByteReader field = reader(header);
        return read(offset(field));
    }

    /// Removes the pointer from `parent` and reads what it points to.
    Directory child(Directory& parent, uint16_t pointerTag)
    {
        // The old offset would mean nothing in another file, so the pointer must not stay behind;
        // encodeBlock() makes new ones.
        const auto pointer = parent.extract(pointerTag);
        return pointer ? read(pointer.mapped().number(0)) : Directory();
    }

    // Stays 0 unless a maker note was found outside its entry.
    uint64_t makerNoteOffset = 0;

private:
    ByteReader reader(ByteView bytes) const { return {bytes, order_}; }
    uint64_t offset(ByteReader& reader) const { return big_ ? reader.get<uint64_t>() : reader.get<uint32_t>(); }

    /// Up to `size` bytes from `position` on, fewer where the data ends.
    Bytes fetch(uint64_t position, uint64_t size) const
    {
        // Comes before the subtraction, which would wrap for a position past the end.
        require(position <= size_, "the data ends too early");
        Bytes bytes(std::min(size, size_ - position));
        bytes.resize(readAt_(position, bytes));
        return bytes;
    }

    Directory read(uint64_t position)
    {
        Directory directory;
        try {
            const size_t countSize = big_ ? 8 : 2;
            const Bytes countBytes = fetch(position, countSize);
            ByteReader countField = reader(countBytes);
            const uint64_t count = big_ ? countField.get<uint64_t>() : countField.get<uint16_t>();
            const uint64_t entries = std::min(count, kMostEntries);
            // A classic entry has 2 + 2 + 4 + 4 = 12 bytes for tag, type, count and value; in
            // BigTIFF the last two have 8 each, which makes 20.
            const Bytes table = fetch(position + countSize, entries * (big_ ? 20 : 12));
            ByteReader entryReader = reader(table);
            for (uint64_t i = 0; i < entries; ++i)
                readEntry(entryReader, directory);
        } catch (const CodecError&) {
            // The entries before the damage are still good.
        }
        return directory;
    }

    void readEntry(ByteReader& reader, Directory& directory)
    {
        const auto tag = reader.get<uint16_t>();
        const auto type = ExifType(reader.get<uint16_t>());
        const uint64_t count = offset(reader);
        // Taken out before the checks, so that an entry that is skipped leaves the reader at the
        // next one.
        ByteReader value = reader.section(big_ ? 8 : 4);
        // Capping the count first keeps the product from wrapping. The extra 1 makes an excessive
        // count still exceed the limit and be refused. A size of 0 stands for an empty value or an
        // unknown type.
        const uint64_t size = std::min(count, kLargestExifData + 1) * elementSize(type);
        if (size == 0 || size > kLargestExifData)
            return;
        // Declared out here because value reads from it after the block ends.
        Bytes outside;
        // A value that fits lies in the field itself, otherwise the field holds its offset: in a
        // classic file two 16-bit numbers stay inside, three take 6 bytes and lie elsewhere.
        if (size > value.remaining()) {
            const uint64_t position = offset(value);
            // Compares by subtraction, because position + size could wrap.
            if (position > size_ || size > size_ - position)
                return;
            if (tag == kMakerNote)
                makerNoteOffset = position;
            outside = fetch(position, size);
            value = this->reader(outside);
        }
        directory[tag] = {type, reordered(value.take(size), type, order())};
    }

    uint64_t size_;
    const ExifDirectories::ReadAt& readAt_;
    std::endian order_ = std::endian::little;
    bool big_ = false;
};

struct PlacedValue {
    uint16_t tag;
    uint64_t offset;
};

/// As encodeDirectory(), except that the value of one tag already lies elsewhere.
Bytes encodeEntries(const Directory& directory, uint64_t offset, TiffFlavour flavour, const PlacedValue* placed)
{
    const size_t fieldSize = flavour.big ? 8 : 4;
    // Values too long for their field follow the table. Three classic entries take 2 + 3 * 12 + 4
    // = 42 bytes, so the first such value lies at offset + 42.
    const size_t tableSize = (flavour.big ? 8 : 2) + directory.size() * (4 + 2 * fieldSize) + fieldSize;
    ByteWriter table(flavour.order);
    ByteWriter values(flavour.order);
    const auto putField = [&](uint64_t number) {
        flavour.big ? table.put<uint64_t>(number) : table.put<uint32_t>(number);
    };

    flavour.big ? table.put<uint64_t>(directory.size()) : table.put<uint16_t>(directory.size());
    for (const auto& [tag, value] : directory) {
        table.put<uint16_t>(tag, value.type);
        putField(value.bytes.size() / elementSize(value.type));
        Bytes bytes = reordered(value.bytes, value.type, flavour.order);
        // Short values are padded with zeros behind them, after the reordering: a 16-bit 5 in
        // big-endian becomes 00 05 00 00.
        if (bytes.size() <= fieldSize) {
            bytes.resize(fieldSize);
            table.append(bytes);
        } else if (placed && placed->tag == tag) {
            putField(placed->offset);
        } else {
            putField(offset + tableSize + values.bytes.size());
            values.append(bytes);
            // Keeps the next value at an even offset, given that the directory itself starts at
            // one.
            values.padTo(2);
        }
    }
    putField(0); // no further directory
    table.append(values.bytes);
    return std::move(table.bytes);
}

// Works on a copy, since it adds the maker note and new pointers. The photo and GPS directories
// are placed before the main one, which has to contain their offsets, and the header comes last,
// when the main directory's place is known.
Bytes encodeBlock(ExifDirectories tags)
{
    ByteWriter block(tags.order);
    block.bytes.resize(kHeaderSize);
    const PlacedValue makerNote{kMakerNote, tags.makerNoteOffset};
    if (!tags.makerNote.empty()) {
        // Fills the gap up to the note's old place with zeros: for offset 900 that is 892 bytes
        // after the header. parse() accepts no offset below kHeaderSize, so the header is not cut.
        block.bytes.resize(makerNote.offset);
        block.append(tags.makerNote);
        block.padTo(2);
        tags.photo[kMakerNote] = {ExifType::undefined, tags.makerNote};
    }
    const auto add = [&](const Directory& directory) {
        const auto offset = uint32_t(block.bytes.size());
        block.append(encodeEntries(directory, offset, {tags.order}, &makerNote));
        return offset;
    };
    if (!tags.photo.empty())
        tags.main[tags.kPhotoPointer] = ExifValue::ofNumbers(ExifType::uint32, std::array{add(tags.photo)});
    if (!tags.gps.empty())
        tags.main[tags.kGpsPointer] = ExifValue::ofNumbers(ExifType::uint32, std::array{add(tags.gps)});

    ByteWriter header(tags.order);
    header.append(tags.order == std::endian::big ? "MM" : "II");
    header.put<uint16_t>(kTiffMagic);
    header.put<uint32_t>(add(tags.main));
    std::ranges::copy(header.bytes, block.bytes.begin());
    return std::move(block.bytes);
}

} // namespace

// The closing zero byte counts as part of the value, so "abc" takes 4 bytes.
ExifValue ExifValue::ofText(std::string_view text)
{
    ExifValue value{ExifType::ascii, Bytes(text.begin(), text.end())};
    value.bytes.push_back(0);
    return value;
}

ExifValue ExifValue::ofNumbers(ExifType type, std::span<const uint32_t> numbers)
{
    ExifValue value{type, {}};
    // Lowest byte first, as values are held: 300 as a 16-bit number becomes 2C 01. The 64-bit copy
    // keeps the shift defined for types of 8 bytes.
    for (const uint64_t number : numbers)
        for (size_t i = 0; i < numberSize(type); ++i)
            value.bytes.push_back(uint8_t(number >> 8 * i));
    return value;
}

ExifValue ExifValue::ofRatio(double value)
{
    constexpr uint32_t kDenominator = 10000;
    // Negative values become 0, and large ones stop at UINT32_MAX. For 2.8 the numerator is 28000,
    // the common divisor 2000 and the result 14/5; 0 becomes 0/1.
    const auto numerator = uint32_t(std::clamp<double>(std::round(value * kDenominator), 0, UINT32_MAX));
    const uint32_t divisor = std::gcd(numerator, kDenominator);
    return ofNumbers(ExifType::rational, std::array{numerator / divisor, kDenominator / divisor});
}

std::string ExifValue::text() const
{
    const std::string_view text = asText(bytes).substr(0, asText(bytes).find('\0'));
    // For text of nothing but spaces the search gives npos, and adding 1 wraps to 0, which leaves
    // an empty string.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

uint64_t ExifValue::number(size_t index) const
{
    const size_t size = numberSize(type);
    uint64_t value = 0;
    // An index past the end yields 0. For a rational, index 0 is the numerator and 1 the
    // denominator. Copying into the first bytes of the result relies on a little-endian machine.
    if ((index + 1) * size <= bytes.size())
        std::memcpy(&value, bytes.data() + index * size, size);
    return value;
}

ExifDirectories ExifDirectories::parse(ByteView tiffData)
{
    return parse(tiffData.size(), [tiffData](uint64_t position, std::span<uint8_t> target) {
        // subspan() needs a position within the data, which fetch() has checked.
        const ByteView part = tiffData.subspan(position, std::min<uint64_t>(target.size(), tiffData.size() - position));
        std::ranges::copy(part, target.begin());
        return part.size();
    });
}

ExifDirectories ExifDirectories::parse(uint64_t size, const ReadAt& readAt)
{
    ExifDirectories tags;
    try {
        DirectoryParser parser(size, readAt);
        Directory first = parser.first();
        tags.order = parser.order();
        tags.photo = parser.child(first, kPhotoPointer);
        // The note leaves the photo directory even when its place is unsuitable, because at
        // another offset its inner references could go wrong.
        if (auto note = tags.photo.extract(kMakerNote);
            note && parser.makerNoteOffset >= kHeaderSize && parser.makerNoteOffset < kLargestExifData) {
            tags.makerNote = std::move(note.mapped().bytes);
            tags.makerNoteOffset = parser.makerNoteOffset;
        }
        tags.gps = parser.child(first, kGpsPointer);
        // A missing directory or tag gives an empty value here, whose text does not match.
        tags.saysAdobeRgb = parser.child(tags.photo, kInteroperabilityPointer)[kInteroperabilityIndex].text() == "R03";
        // The main directory of a TIFF also describes the pixel storage, which would be false in
        // another file, so only listed tags are taken. Inserting an absent one does nothing.
        for (const uint16_t tag : kDescriptiveMainTags)
            tags.main.insert(first.extract(tag));
        // insert() does not replace, so a value from the photo directory itself wins over a stray
        // one.
        for (const uint16_t tag : kStrayPhotoTags)
            tags.photo.insert(first.extract(tag));
    } catch (const CodecError&) {
        // A picture with unreadable metadata is still a picture.
    }
    return tags;
}

Bytes ExifDirectories::encodeDirectory(const Directory& directory, uint64_t offset, TiffFlavour flavour)
{
    return encodeEntries(directory, offset, flavour, nullptr);
}

Bytes ExifDirectories::encode() const
{
    if (empty())
        return {};
    Bytes block = encodeBlock(*this);
    if (block.size() <= kLargestExifData)
        return block;

    // Bulky values make way for the small ones that matter.
    ExifDirectories essentials = *this;
    // The maker note goes first, then each value of more than kBulky bytes. If the rest is still
    // too large, the result is empty.
    essentials.makerNote.clear();
    for (Directory* directory : {&essentials.main, &essentials.photo, &essentials.gps})
        std::erase_if(*directory, [](const auto& entry) { return entry.second.bytes.size() > kBulky; });
    block = encodeBlock(essentials);
    return block.size() <= kLargestExifData ? block : Bytes();
}

double ExifDirectories::dotsPerInch(uint16_t tag) const
{
    constexpr uint64_t kCentimetres = 3;
    const auto value = main.find(tag);
    // Also covers a value too short to have a denominator, for which number(1) gives 0.
    if (value == main.end() || value->second.number(1) == 0)
        return 0;
    const auto unit = main.find(ExifTag::resolutionUnit);
    // Without a unit the value counts as per inch. A value of 118/1 per centimetre comes out at
    // about 300.
    const double scale = unit != main.end() && unit->second.number(0) == kCentimetres ? kCentimetresPerInch : 1;
    return scale * double(value->second.number(0)) / double(value->second.number(1));
}

} // namespace vlx::io
