// A finished picture is stored as a linear DNG whose "camera" has the primaries of the output colour space.

#include "io/codecs/tiff_file.h"
#include "io/raw/development.h"
#include "io/raw/raw_formats.h"

namespace vlx::io {

namespace {

// Written by save and compared by load. Files saved under another name take the LibRaw route
// instead.
constexpr char kOwnCameraModel[] = "Vexlora Panorama";

int codesOf(tPixelType type)
{
    return 1 << getBitsPerSample(type);
}

// Integer samples index the decoding table, which therefore needs an entry for every possible
// code. Floating-point samples are linear already and ignore it.
template <class P>
void linearise(const P* pixels, const std::vector<float>& decoding, std::span<PixelFloat> linear)
{
    for (PixelFloat& target : linear) {
        const P& pixel = *pixels++;
        if constexpr (P::isFloating)
            target = {pixel[0], pixel[1], pixel[2], 1};
        else
            target = {decoding[pixel[0]], decoding[pixel[1]], decoding[pixel[2]], 1};
    }
}

/// Our own files are read through their profile: LibRaw would clip floating-point values and refuse wide images.
void loadOwnFile(LoadJob& job, TiffReader& reader, const IccProfile& space)
{
    const SampleLayout& layout = reader.layout();
    job.record().loadFlag = finishedDng;
    if (!job.wantsPixels())
        Development::describeIntegerTarget(job);
    if (!job.begin(reader.width(), reader.height(), layout.depth))
        return;
    // Of the adjustments only exposure is used here; white balance and highlight recovery concern
    // sensor data.
    Development development(job, space, RawAdjustments::forDng(job.record(), /*native=*/false).exposure);
    const std::vector<float> decoding = space.decodingTable(isFloat(layout.depth) ? 0 : codesOf(layout.depth));
    std::vector<PixelFloat> linear(job.width());
    dispatchRgba(layout.depth, [&]<class P>(P) {
        std::vector<P> pixels(job.width());
        // Both row buffers are reused. putRow changes linear in place, which does no harm because
        // linearise refills it for the next row.
        reader.readRows([&](int y, const uint8_t* samples) {
            unpackSamples(samples, layout, pixels.data(), job.width());
            linearise(pixels.data(), decoding, linear);
            development.putRow(y, linear);
        });
    });
}

void load(LoadJob& job)
{
    TiffReader reader(job);
    require(reader.isDng(), "no DNG file");
    const char* model = reader.field<const char*>(TIFFTAG_UNIQUECAMERAMODEL);
    const bool isOwn = model && model == std::string_view(kOwnCameraModel) &&
                       reader.field<uint16_t>(TIFFTAG_PHOTOMETRIC) == kLinearRaw;
    // An own file whose profile is missing or unreadable is still a linear DNG, so it falls
    // through to LibRaw like any other.
    if (const auto space = isOwn ? IccProfile::fromBytes(reader.block(TIFFTAG_ICCPROFILE)) : std::nullopt)
        loadOwnFile(job, reader, *space);
    else
        developSensorData(job, SensorFile::dng);
}

void describeColors(TiffWriter& writer, const SaveJob& job)
{
    constexpr int kIlluminantD50 = 23;
    constexpr float kNeutral[] = {1, 1, 1};
    const IccProfile space = job.colorSpace();
    std::array<float, 9> fromXyz;
    // DNG colour matrices lead from XYZ to the camera, the opposite of the profile's direction,
    // hence the inverse. It is copied because the tag takes floats.
    std::ranges::copy(inverse(space.toXyz()).m, fromXyz.begin());
    writer.set(TIFFTAG_COLORMATRIX1, int(fromXyz.size()), fromXyz.data());
    writer.set(TIFFTAG_CALIBRATIONILLUMINANT1, kIlluminantD50);
    writer.set(TIFFTAG_ASSHOTNEUTRAL, 3, kNeutral);
    writer.set(TIFFTAG_ICCPROFILE, uint32_t(space.bytes().size()), space.bytes().data());
    if (isFloat(job.pixelType()))
        return;

    // The table's length is counted in 16 bits here; readers give the last entry to the code beyond it.
    std::vector<uint16_t> table;
    for (const float linear : space.decodingTable(codesOf(job.pixelType())))
        table.push_back(uint16_t(std::clamp(linear, 0.0f, 1.0f) * UINT16_MAX + 0.5f));
    // At 8 bits the table has 256 entries and is written whole; at 16 bits it has 65536, and the
    // count stops at 65535.
    writer.set(TIFFTAG_LINEARIZATIONTABLE, std::min<int>(int(table.size()), UINT16_MAX), table.data());
    // White refers to values after the table, so it is 65535 even for 8-bit samples.
    constexpr uint32_t kWhite[] = {UINT16_MAX, UINT16_MAX, UINT16_MAX};
    writer.set(TIFFTAG_WHITELEVEL, 3, kWhite);
}

void save(SaveJob& job)
{
    constexpr uint64_t kLargestClassicImage = UINT32_MAX - (uint64_t{1} << 22); // leaves room for the directories
    constexpr uint8_t kVersion[] = {1, 4, 0, 0};
    // Classic TIFF has 32-bit offsets. The size before any compression decides, so images above
    // 4290772991 bytes become BigTIFF even if they would shrink enough to fit.
    const uint64_t imageBytes = SampleLayout{job.pixelType()}.rowBytes(job.width()) * job.height();
    TiffWriter writer(job, /*big=*/imageBytes > kLargestClassicImage);
    writer.beginImage(/*withAlpha=*/false);
    writer.set(TIFFTAG_SUBFILETYPE, 0);
    writer.set(TIFFTAG_PHOTOMETRIC, kLinearRaw);
    writer.set(TIFFTAG_DNGVERSION, kVersion);
    // The same version as above: readers that know only earlier ones are told not to open the
    // file.
    writer.set(TIFFTAG_DNGBACKWARDVERSION, kVersion);
    writer.set(TIFFTAG_UNIQUECAMERAMODEL, kOwnCameraModel);
    describeColors(writer, job);
    writer.writeImage(job.rows());
}

} // namespace

// Covers foreign DNG files as well, since load itself chooses between the two ways of reading.
const Format kDng{
    .name = "DNG (Digital Negative)",
    .filter = "DNG (*.dng)|*.dng",
    .pixelTypes = kDepths8And16 | uint32_t(tPixelType::rgbaFloat),
    .writesExif = true,
    .writesResolution = true,
    .isRaw = true,
    .load = load,
    .save = save,
};

} // namespace vlx::io
