/*
 * Converts EXIF data between ExifDirectories and the two forms the plug-in host holds: a list of
 * single tags, and a raw block that starts with a length and the signature. On loading,
 * deliverExif passes the tags on one by one, worded with libexif's help, and then replaces the
 * host's block. On saving, exifForSaving parses that block, or asks for the known tags when the
 * block holds nothing after its header, and adapts the result to the picture being written.
 */
#include "io/exif/exif_exchange.h"

#include "formats/plugin/exif_tags.h"

#include <libexif/exif-data.h>

#include <memory>
#include <utility>

namespace vlx::io {

namespace {

using Directory = ExifDirectories::Directory;

constexpr int kLongestText = 1024;
constexpr uint16_t kExifVersion = 36864;
constexpr uint16_t kColorSpace = 40961;
/// Pixel dimensions, subject area and subject location mean nothing in another picture.
constexpr uint16_t kTagsOfTheSourcePixels[] = {40962, 40963, 37396, 41492};

/// The host's tag list has no types, so a block can be rebuilt only from tags whose form is known here.
struct KnownTags {
    Directory ExifDirectories::*directory;
    ExifType type;
    // How many of the host's words make up the value. A rational needs two, so the 6 of the GPS
    // coordinates and time means three rationals. Text does not come from the words, hence 0.
    size_t numbers;
    std::initializer_list<uint16_t> tags;
};

constexpr KnownTags kKnownTags[] = {
    {&ExifDirectories::main, ExifType::ascii, 0, {270, 271, 272, 306, 315, 33432}},
    {&ExifDirectories::main, ExifType::rational, 2, {282, 283}},
    {&ExifDirectories::main, ExifType::uint16, 1, {296}},
    {&ExifDirectories::photo, ExifType::ascii, 0, {36867, 36868, 36880, 36881, 36882, 37521, 42033, 42035, 42036}},
    {&ExifDirectories::photo, ExifType::rational, 2, {33434, 33437, 37378, 37381, 37382, 37386, 41988}},
    {&ExifDirectories::photo, ExifType::signedRational, 2, {37377, 37379, 37380}},
    {&ExifDirectories::photo,
     ExifType::uint16,
     1,
     {34850, 34855, 37383, 37384, 37385, 40961, 41986, 41987, 41989, 41990}},
    {&ExifDirectories::gps, ExifType::ascii, 0, {1, 3, 16, 18, 29}},
    {&ExifDirectories::gps, ExifType::rational, 6, {2, 4, 7}},
    {&ExifDirectories::gps, ExifType::rational, 2, {6, 17}},
    {&ExifDirectories::gps, ExifType::byte, 1, {5}},
};

// The length in front counts itself and the signature as well as the data. The largest EXIF data,
// 65527 bytes, give 65527 + 2 + 6 = 65535, the most that 16 bits can hold.
Bytes withBlockHeader(ByteView tiffData)
{
    ByteWriter block(std::endian::big);
    block.put<uint16_t>(kExifBlockHeaderSize + tiffData.size());
    block.append(kExifSignature);
    block.append(tiffData);
    return std::move(block.bytes);
}

/// Names tags and puts their values into words for the image information.
class TagDescriber {
public:
    explicit TagDescriber(const ExifDirectories& tags)
    {
        require(data_ != nullptr, "out of memory");
        const Bytes block = withBlockHeader(ExifDirectories{tags.main, tags.photo, tags.gps, false, {}}.encode());
        // Has to precede loading: with this option set, libexif would alter the loaded entries to
        // fit the specification, and the texts would no longer describe the given values.
        exif_data_unset_option(data_.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
        // libexif expects the signature first, so the two length bytes are skipped.
        exif_data_load_data(data_.get(), block.data() + 2, unsigned(block.size() - 2));
    }

    static const char* title(ExifIfd directory, uint16_t tag)
    {
        return exif_tag_get_title_in_ifd(::ExifTag(tag), directory);
    }

    std::string text(ExifIfd directory, uint16_t tag, const ExifValue& value) const
    {
        if (value.type == ExifType::ascii)
            return value.text();
        if (directory == EXIF_IFD_0 && tag == ExifTag::orientation)
            return ' ' + std::to_string(value.number(0)); // the host reads it from the second character on
        char text[kLongestText] = "";
        if (ExifEntry* entry = exif_content_get_entry(data_->ifd[directory], ::ExifTag(tag)))
            exif_entry_get_value(entry, text, sizeof text - 1);
        return text;
    }

private:
    std::unique_ptr<ExifData, decltype(&exif_data_unref)> data_{exif_data_new(), exif_data_unref};
};

void deliverTags(const _FormatRecord& record, const ExifDirectories& tags)
{
    const TagDescriber describer(tags);
    for (const auto& [kind, directory] :
         {std::pair{EXIF_IFD_0, &tags.main}, {EXIF_IFD_EXIF, &tags.photo}, {EXIF_IFD_GPS, &tags.gps}}) {
        for (const auto& [tag, value] : *directory) {
            const char* title = describer.title(kind, tag);
            if (!title)
                continue;
            // Numerators and denominators take separate words: an exposure time of 1/250 gives 1,
            // 250 and then zeros. For text the words stay zero.
            unsigned words[kExifValueWords] = {};
            for (int i = 0; i < kExifValueWords && value.type != ExifType::ascii; ++i)
                words[i] = unsigned(value.number(i));
            record.addExifTagProc(record.exifInfo, tag, title, describer.text(kind, tag, value).c_str(), words);
        }
    }
}

ExifDirectories fromTagList(const _FormatRecord& record)
{
    ExifDirectories tags;
    for (const KnownTags& known : kKnownTags) {
        for (const uint16_t tag : known.tags) {
            char text[kLongestText];
            unsigned words[kExifValueWords] = {};
            if (record.getExifTagProc(record.exifInfo, tag, text, sizeof text, words))
                (tags.*known.directory)[tag] = known.type == ExifType::ascii
                                                   ? ExifValue::ofText(text)
                                                   : ExifValue::ofNumbers(known.type, {words, known.numbers});
        }
    }
    return tags;
}

// Assignments replace what the source said, while the inserts only fill gaps. Call it after all
// source tags are in place, or they would overwrite these values.
void describeSavedImage(const _FormatRecord& record, ExifDirectories& tags)
{
    constexpr uint32_t kUpright = 1;
    constexpr uint32_t kInches = 2;
    constexpr uint32_t kSrgb = 1;
    constexpr uint32_t kUncalibrated = 0xFFFF;

    tags.main[ExifTag::orientation] = ExifValue::ofShort(kUpright);
    tags.main[ExifTag::software] = ExifValue::ofText(record.programTitle);
    // The host's resolution is in fixed point: 300 * kFixedOne is written as 300. Unless both
    // values are positive, the source's resolution tags stay.
    if (record.xResolution > 0 && record.yResolution > 0) {
        tags.main[ExifTag::xResolution] = ExifValue::ofRatio(double(record.xResolution) / kFixedOne);
        tags.main[ExifTag::yResolution] = ExifValue::ofRatio(double(record.yResolution) / kFixedOne);
        tags.main[ExifTag::resolutionUnit] = ExifValue::ofShort(kInches);
    }
    for (const uint16_t tag : kTagsOfTheSourcePixels)
        tags.photo.erase(tag);
    if (record.colorSpace != colorSpaceCustom) // that one is the source's own
        tags.photo[kColorSpace] = ExifValue::ofShort(record.colorSpace == colorSpaceSRGB ? kSrgb : kUncalibrated);
    tags.photo.insert({kExifVersion, {ExifType::undefined, {'0', '2', '3', '1'}}});
    // A version on its own would create a GPS directory for a picture without a position.
    if (!tags.gps.empty())
        tags.gps.insert({ExifTag::gpsVersion, {ExifType::byte, {2, 3, 0, 0}}});
}

} // namespace

void deliverExif(const _FormatRecord& record, const ExifDirectories& tags, ByteView tiffData)
{
    deliverTags(record, tags);
    if (!record.exifData)
        return;
    const Bytes block = tiffData.empty() ? withBlockHeader(tags.encode()) : withBlockHeader(tiffData);
    // The host frees this block later, so the copy must come from its own allocator. The old block
    // is released only once the new one is filled and in place.
    unsigned char* copy = record.pallocProc(int(block.size()));
    require(copy, "out of memory");
    std::ranges::copy(block, copy);
    record.pfreeProc(std::exchange(*record.exifData, copy));
}

ExifDirectories exifForSaving(const _FormatRecord& record)
{
    if (!record.exifInfo)
        return {};
    const unsigned char* block = record.exifData ? *record.exifData : nullptr;
    ExifDirectories tags =
        exifBlockSize(block) > kExifBlockHeaderSize
            ? ExifDirectories::parse(ByteView(block, exifBlockSize(block)).subspan(kExifBlockHeaderSize))
            : fromTagList(record);
    // Tested first because describing adds tags, and a picture without EXIF data would otherwise
    // gain some.
    if (!tags.empty())
        describeSavedImage(record, tags);
    return tags;
}

} // namespace vlx::io
