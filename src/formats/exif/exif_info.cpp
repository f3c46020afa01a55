/*
 * Keeps EXIF tags in a list that is searched front to back, and turns the words and texts of
 * single tags into the values that callers want. Getters reach their tag mostly through find,
 * firstText or firstRatio; those with a slot in caches go through cached, which stores the first
 * Answer. Adding or removing a tag leaves that store and the raw block alone, so init() has to run
 * before cached getters see the change.
 */
#include "formats/exif/exif_info.h"

#include "core/image/allocation.h"
#include "core/text/leading_number.h"
#include "formats/exif/number_locale.h"
#include "formats/program_name.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <sstream>

namespace vlx {

namespace {

// Gives null when exifBlockSize reports fewer than 7 bytes or palloc fails; a copied collection
// then has its tags but no raw block.
unsigned char* duplicateBlock(const unsigned char* block)
{
    constexpr unsigned kSmallestBlock = 7;
    const unsigned size = exifBlockSize(block);
    if (size < kSmallestBlock)
        return nullptr;
    unsigned char* copy = palloc(static_cast<int>(size));
    if (copy)
        std::memcpy(copy, block, size);
    return copy;
}

// A zero numerator counts as missing too, so 0/1 is no usable ratio. The check on the second word
// keeps ratio() from dividing by zero.
bool hasRatio(const _exif_tag_info& tag)
{
    return tag.valueWords[0] != 0 && tag.valueWords[1] != 0;
}

double ratio(const _exif_tag_info& tag)
{
    return static_cast<double>(tag.valueWords[0]) / tag.valueWords[1];
}

// Both arguments must be non-zero. 3/2 gives "1.50 s", 10/25 gives "1/2.5 s" and 10/2500 gives
// "1/250 s". From a tenth of a second down the divisor is rounded to a whole number; that
// comparison runs in 64 bits because ten times a large numerator can overflow 32.
std::string exposureTimeText(uint32_t numerator, uint32_t denominator)
{
    const float fraction = static_cast<float>(denominator) / static_cast<float>(numerator);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed;
    if (denominator <= numerator)
        text << std::setprecision(2) << static_cast<float>(numerator) / static_cast<float>(denominator);
    else if (denominator >= uint64_t{10} * numerator)
        text << "1/" << static_cast<int64_t>(fraction + 0.5);
    else
        text << "1/" << std::setprecision(fraction == std::floor(fraction) ? 0 : 1) << fraction;
    return text.str() + " s";
}

// Without std::fixed the precision counts significant digits: 5.6 stays "5.6" and 11 gives "11". A
// locale with a decimal comma shows "5,6".
std::string fNumberText(double value)
{
    std::ostringstream text;
    text.imbue(nativeNumberLocale());
    text << "f / " << std::setprecision(2) << value;
    return text.str();
}

// Copies all or nothing. The NUL needs a byte of its own, so four characters take a size of 5. The
// size must not be negative, as the cast would make it huge.
bool copyText(std::string_view text, char* buffer, int size)
{
    if (text.size() >= static_cast<size_t>(size))
        return false;
    buffer[text.copy(buffer, text.size())] = '\0';
    return true;
}

// Calls lookUp only while the slot is empty. The reference points into the slot, so it must not be
// kept beyond init() or an assignment.
template <typename Answer, typename LookUp>
const Answer& cached(std::optional<Answer>& cache, LookUp lookUp)
{
    if (!cache)
        cache = lookUp();
    return *cache;
}

// Writes value even when nothing was found, but text only on success.
template <typename Answer>
bool deliver(const Answer& answer, double& value, std::string& text)
{
    value = answer.value;
    if (answer.found)
        text = answer.text;
    return answer.found;
}

} // namespace

ExifInfo::ExifInfo(const ExifInfo& other)
    : tags(other.tags), exifDataBlob(duplicateBlock(other.exifDataBlob)), caches(other.caches)
{
}

// Swaps with the empty state that the default member initialisers set up, so the source ends with
// no tags and no block.
ExifInfo::ExifInfo(ExifInfo&& other) noexcept
{
    *this = std::move(other);
}

// Copies into a temporary first, so this object stays as it was if copying throws. The swap then
// leaves the old block to the temporary, which frees it.
ExifInfo& ExifInfo::operator=(const ExifInfo& other)
{
    return this == &other ? *this : *this = ExifInfo(other);
}

ExifInfo& ExifInfo::operator=(ExifInfo&& other) noexcept
{
    std::swap(tags, other.tags);
    std::swap(exifDataBlob, other.exifDataBlob);
    std::swap(caches, other.caches);
    return *this;
}

ExifInfo::~ExifInfo()
{
    freeExifDataBlob();
}

void ExifInfo::init()
{
    caches = {};
}

// The pointer is cleared before pfree runs, so a repeated call, or the destructor later, finds
// null and does nothing.
void ExifInfo::freeExifDataBlob()
{
    if (exifDataBlob)
        pfree(std::exchange(exifDataBlob, nullptr));
}

// A replaced tag keeps its place and its old name; a new one goes to the end. Null name or text is
// stored as empty, but valueWords must not be null.
void ExifInfo::addExifTag(int tagId, const char* tagName, const char* valueText, const unsigned* valueWords)
{
    auto tag = std::ranges::find(tags, tagId, &_exif_tag_info::tagId);
    if (tag == tags.end())
        tag = tags.insert(tag, {tagId, tagName ? tagName : "", {}, {}});
    tag->valueText = valueText ? valueText : "";
    std::copy_n(valueWords, tag->valueWords.size(), tag->valueWords.begin());
}

bool ExifInfo::removeExifTag(int tagId)
{
    const auto tag = std::ranges::find(tags, tagId, &_exif_tag_info::tagId);
    if (tag == tags.end())
        return false;
    tags.erase(tag);
    return true;
}

// Software is answered before any lookup, so it needs no stored tag and leaves valueWords
// untouched. For other tags valueWords may be null; otherwise it needs room for six words and is
// written only if the text fitted.
bool ExifInfo::getExifTag(int tagId, char* buffer, int size, unsigned* valueWords) const
{
    if (!buffer || size <= 0)
        return false;
    if (tagId == ExifTag::software)
        return copyText(kProgramName, buffer, size);
    const _exif_tag_info* tag = find(tagId);
    if (!tag || !copyText(tag->valueText, buffer, size))
        return false;
    if (valueWords)
        std::ranges::copy(tag->valueWords, valueWords);
    return true;
}

// The pointer leads into the vector, so adding or removing a tag can invalidate it.
const _exif_tag_info* ExifInfo::find(int tagId) const
{
    const auto tag = std::ranges::find(tags, tagId, &_exif_tag_info::tagId);
    return tag == tags.end() ? nullptr : &*tag;
}

ExifInfo::Answer ExifInfo::firstText(int tagId) const
{
    const _exif_tag_info* tag = find(tagId);
    return tag ? Answer{true, 0, tag->valueText} : Answer{};
}

// Unlike find, this passes over entries whose ratio is unusable and goes on to a later one with
// the same number.
ExifInfo::Answer ExifInfo::firstRatio(int tagId) const
{
    for (const _exif_tag_info& tag : tags)
        if (tag.tagId == tagId && hasRatio(tag))
            return {true, ratio(tag), {}};
    return {};
}

// Each string is written if its own tag exists, so one of them may be filled although the result
// is false.
bool ExifInfo::getExifMakeModel(std::string* make, std::string* model) const
{
    if (!make || !model)
        return false;
    const Answer& foundMake = cached(caches.make, [&] { return firstText(ExifTag::make); });
    const Answer& foundModel = cached(caches.model, [&] { return firstText(ExifTag::model); });
    if (foundMake.found)
        *make = foundMake.text;
    if (foundModel.found)
        *model = foundModel.text;
    return foundMake.found && foundModel.found;
}

bool ExifInfo::getFocalLength(double* millimetres) const
{
    if (!millimetres)
        return false;
    const Answer& answer = cached(caches.focalLength, [&] { return firstRatio(ExifTag::focalLength); });
    *millimetres = answer.value;
    return answer.found;
}

bool ExifInfo::get35mmFilmFocalLength(double* millimetres) const
{
    if (!millimetres)
        return false;
    const Answer& answer = cached(caches.focalLength35mm, [&] {
        for (const _exif_tag_info& tag : tags)
            if (tag.tagId == ExifTag::focalLength35mm && tag.valueWords[0] != 0)
                return Answer{true, static_cast<double>(tag.valueWords[0]), {}};
        return Answer{};
    });
    *millimetres = answer.value;
    return answer.found;
}

bool ExifInfo::getXResolution(double& resolution) const
{
    const Answer answer = firstRatio(ExifTag::xResolution);
    if (answer.found)
        resolution = answer.value;
    return answer.found;
}

bool ExifInfo::getExposureTime(double& seconds, std::string& text) const
{
    const auto lookUp = [&]() -> Answer {
        const _exif_tag_info* tag = find(ExifTag::exposureTime);
        if (!tag)
            return {};
        // The result is false here, yet seconds still gets the number read from the tag's text, or
        // 0 if none can be read.
        if (!hasRatio(*tag))
            return {false, leadingNumber<double>(tag->valueText).value_or(0), {}};
        return {true, ratio(*tag), exposureTimeText(tag->valueWords[0], tag->valueWords[1])};
    };
    return deliver(cached(caches.exposureTime, lookUp), seconds, text);
}

bool ExifInfo::getISO(double& value, std::string& text) const
{
    const auto lookUp = [&]() -> Answer {
        const _exif_tag_info* tag = find(ExifTag::isoSpeed);
        if (!tag || tag->valueWords[0] == 0)
            return {};
        return {true, static_cast<double>(tag->valueWords[0]), std::to_string(static_cast<int>(tag->valueWords[0]))};
    };
    return deliver(cached(caches.iso, lookUp), value, text);
}

bool ExifInfo::getfNumber(double& value, std::string& text) const
{
    const auto lookUp = [&]() -> Answer {
        const _exif_tag_info* tag = find(ExifTag::fNumber);
        if (!tag || !hasRatio(*tag))
            return {};
        return {true, ratio(*tag), fNumberText(ratio(*tag))};
    };
    return deliver(cached(caches.fNumber, lookUp), value, text);
}

bool ExifInfo::getCreationDate(std::string& text) const
{
    const Answer& answer = cached(caches.creationDate, [&] { return firstText(ExifTag::dateTimeOriginal); });
    if (answer.found)
        text = answer.text;
    return answer.found;
}

bool ExifInfo::getOrientation(int* orientation) const
{
    const _exif_tag_info* tag = find(ExifTag::orientation);
    if (!orientation || !tag)
        return false;
    // " 6" gives 6. With a shorter text the result is still true but the caller's value stays, so
    // the caller has to preset it.
    if (tag->valueText.size() >= 2)
        *orientation = leadingNumber<int>(std::string_view(tag->valueText).substr(1)).value_or(0);
    return true;
}

// Needs both tags, else it writes nothing. The words are copied as stored, so a denominator may be
// zero; an empty reference text gives a NUL as the letter.
bool ExifInfo::getCoordinate(int valueTag, int referenceTag, uint32_t words[6], char reference[2]) const
{
    const _exif_tag_info* value = find(valueTag);
    const _exif_tag_info* hemisphere = find(referenceTag);
    if (!value || !hemisphere)
        return false;
    std::ranges::copy(value->valueWords, words);
    reference[0] = hemisphere->valueText.c_str()[0];
    reference[1] = '\0';
    return true;
}

bool ExifInfo::getLatitude(uint32_t words[6], char reference[2]) const
{
    return getCoordinate(ExifTag::gpsLatitude, ExifTag::gpsLatitudeRef, words, reference);
}

bool ExifInfo::getLongitude(uint32_t words[6], char reference[2]) const
{
    return getCoordinate(ExifTag::gpsLongitude, ExifTag::gpsLongitudeRef, words, reference);
}

bool ExifInfo::getAltitude(uint32_t words[2], uint8_t& belowSeaLevel) const
{
    const _exif_tag_info* value = find(ExifTag::gpsAltitude);
    const _exif_tag_info* reference = find(ExifTag::gpsAltitudeRef);
    if (!value || !reference)
        return false;
    std::copy_n(value->valueWords.begin(), 2, words);
    belowSeaLevel = static_cast<uint8_t>(reference->valueWords[0]);
    return true;
}

bool ExifInfo::getDirection(uint32_t words[2]) const
{
    const _exif_tag_info* value = find(ExifTag::gpsDirection);
    if (value)
        std::copy_n(value->valueWords.begin(), 2, words);
    return value != nullptr;
}

} // namespace vlx
