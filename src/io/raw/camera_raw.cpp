/*
 * Loads camera RAW files, and those DNG files that are handed to it, by way of LibRaw.
 * developSensorData opens the file, passes metadata to the job, and works out the final size
 * before the job begins; only then are the pixels unpacked and processed. LibRaw leaves them in
 * camera colours, and deliverRows turns these into linear sRGB for a Development, which applies
 * exposure and target space. The file is opened twice, and the image must have the same size both
 * times.
 */
#include "formats/plugin/exif_tags.h"
#include "io/raw/development.h"
#include "io/raw/raw_formats.h"

#include <QDateTime>

#include <libraw.h>

namespace vlx::io {

namespace {

void check(int status)
{
    require(status == LIBRAW_SUCCESS, "cannot read the RAW data");
}

/// LibRaw's flip codes as EXIF orientations.
uint32_t orientationOf(int flip)
{
    // The mask keeps the index inside the table. Flip 6, a quarter turn clockwise, gives
    // orientation 6, and flip 5, a quarter turn the other way, gives 8.
    constexpr uint32_t kOrientations[] = {1, 2, 4, 3, 5, 8, 6, 7};
    return kOrientations[flip & 7];
}

/// Most RAW files are TIFF-structured; what the others say comes from LibRaw.
ExifDirectories readExif(const LoadJob& job, const libraw_data_t& raw)
{
    ExifDirectories exif = ExifDirectories::parse(job.bytes());
    exif.makerNote.clear();
    exif.saysAdobeRgb = false; // that describes the camera's own JPEG
    // Replaces the file's own entry, unlike the inserts below, which only fill gaps. The pixels
    // are delivered unturned, so this tag alone carries the rotation.
    exif.main[ExifTag::orientation] = ExifValue::ofShort(orientationOf(raw.sizes.flip));
    exif.main.insert({ExifTag::make, ExifValue::ofText(raw.idata.make)});
    exif.main.insert({ExifTag::model, ExifValue::ofText(raw.idata.model)});

    const auto addNumber = [&](uint16_t tag, float value, const ExifValue& stored) {
        if (value > 0)
            exif.photo.insert({tag, stored});
    };
    const libraw_imgother_t& shot = raw.other;
    const auto toShort = [](float value) {
        return ExifValue::ofShort(uint32_t(std::clamp<float>(value, 0, UINT16_MAX)));
    };
    // Short times are stored as 1/n, because four decimals would turn 1/8000 s into 0.0001. For
    // 0.004 the denominator is int(250 + 0.5) = 250. The lower bound also keeps a missing time of
    // 0 from being a divisor, as the value is built before addNumber tests it.
    const bool isFraction = shot.shutter > 1e-6f && shot.shutter < 0.25f;
    addNumber(ExifTag::exposureTime, shot.shutter,
              isFraction ? ExifValue::ofNumbers(ExifType::rational, std::array{1u, uint32_t(1 / shot.shutter + 0.5f)})
                         : ExifValue::ofRatio(shot.shutter));
    addNumber(ExifTag::fNumber, shot.aperture, ExifValue::ofRatio(shot.aperture));
    addNumber(ExifTag::focalLength, shot.focal_len, ExifValue::ofRatio(shot.focal_len));
    addNumber(ExifTag::isoSpeed, shot.iso_speed, toShort(shot.iso_speed));
    addNumber(ExifTag::focalLength35mm, raw.lens.FocalLengthIn35mmFormat, toShort(raw.lens.FocalLengthIn35mmFormat));
    if (shot.timestamp > 0) {
        const QString date = QDateTime::fromSecsSinceEpoch(shot.timestamp).toString("yyyy:MM:dd HH:mm:ss");
        exif.photo.insert({ExifTag::dateTimeOriginal, ExifValue::ofText(date.toStdString())});
    }
    return exif;
}

/// Leaves white-balanced camera colours, unturned and at a brightness that is the same for every frame.
void configure(libraw_output_params_t& parameters, const RawAdjustments& adjustments)
{
    parameters.user_flip = 0;
    parameters.output_color = 0;
    parameters.no_auto_bright = 1;
    parameters.adjust_maximum_thr = 0;
    parameters.use_camera_wb = adjustments.cameraWhiteBalance;
    // The camera's white balance wins when both are requested.
    parameters.use_auto_wb = adjustments.autoWhiteBalance && !adjustments.cameraWhiteBalance;
    parameters.highlight = adjustments.highlightLevel;
}

/// The factor that makes 1 of the level at which the first channel clips.
float gainOf(const libraw_data_t& raw)
{
    // To keep highlights LibRaw darkens the picture until the most amplified channel fits.
    const float weakest = *std::min_element(raw.color.pre_mul, raw.color.pre_mul + std::clamp(raw.idata.colors, 1, 4));
    const float baseline = raw.color.dng_levels.baseline_exposure;
    // If the weakest multiplier is 0.5 and the baseline 0, the gain is 2 / 65535, so a code near
    // 32768 becomes 1. A baseline of +1 doubles that; one of 8 stops or more either way is
    // ignored.
    return std::exp2(std::abs(baseline) < 8 ? baseline : 0) / (weakest > 0 ? weakest : 1) / UINT16_MAX;
}

void deliverRows(LoadJob& job, const libraw_data_t& raw, float exposure)
{
    // The loop below steps through LibRaw's image without a row stride, so both sizes must agree
    // exactly.
    require(raw.image && raw.sizes.width == job.width() && raw.sizes.height == job.height(), "the size has changed");
    const int colors = std::clamp(raw.idata.colors, 1, 4);
    const float gain = gainOf(raw);
    // Columns beyond the camera's channels stay 0, which lets mix always add up four products.
    // With one channel, all three rows take it equally and the result is grey.
    float toSrgb[3][4] = {};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < colors; ++column)
            toSrgb[row][column] = gain * (colors == 1 ? 1 : raw.color.rgb_cam[row][column]);

    Development development(job, IccProfile::builtIn(job.record(), colorSpaceSRGB, /*linear=*/true), exposure);
    std::vector<PixelFloat> row(job.width());
    const auto* camera = raw.image;
    for (int y = 0; y < job.height(); ++y) {
        for (PixelFloat& pixel : row) {
            const uint16_t* c = *camera++;
            const auto mix = [&](const float* m) { return m[0] * c[0] + m[1] * c[1] + m[2] * c[2] + m[3] * c[3]; };
            // Pixels are stored blue first, hence the reversed rows.
            pixel = {mix(toSrgb[2]), mix(toSrgb[1]), mix(toSrgb[0]), 1};
        }
        development.putRow(y, row);
    }
}

} // namespace

void developSensorData(LoadJob& job, SensorFile expected)
{
    constexpr int kMostPixelsPerByte = 100;
    const auto processor =
        std::make_unique<LibRaw>(LIBRAW_OPIONS_NO_MEMERR_CALLBACK | LIBRAW_OPIONS_NO_DATAERR_CALLBACK);
    libraw_data_t& raw = processor->imgdata;
    const auto open = [&] {
        // LibRaw reads from the job's bytes in place, so they must outlive the processor's use of
        // them.
        check(processor->open_buffer(const_cast<uint8_t*>(job.bytes().data()), job.bytes().size()));
    };
    open();
    const bool isDng = raw.idata.dng_version != 0;
    require(isDng == (expected == SensorFile::dng), "the other kind of RAW file");
    const bool native = raw.idata.filters != 0 || raw.idata.colors == 1;
    job.record().loadFlag = native ? mosaicDng : finishedDng;
    // Must run before the sizes are adjusted, when LibRaw replaces its flip code with user_flip,
    // here 0.
    job.setExif(readExif(job, raw));
    if (raw.idata.xmpdata)
        job.setXmp(asBytes({raw.idata.xmpdata, raw.idata.xmplen}));

    RawAdjustments adjustments =
        isDng ? RawAdjustments::forDng(job.record(), native) : RawAdjustments::forRaw(job.record());
    if (isDng && !native)
        adjustments.highlightLevel = 0;
    configure(raw.params, adjustments);
    check(processor->adjust_sizes_info_only());
    const tPixelType type = processor->is_floating_point() ? tPixelType::rgbaHalf : tPixelType::rgba16;
    if (!job.wantsPixels())
        Development::describeIntegerTarget(job);
    if (!job.begin(raw.sizes.iwidth, raw.sizes.iheight, type, kMostPixelsPerByte))
        return;

    processor->recycle_datastream(); // working out the final size has used up the first opening
    open();
    check(processor->unpack());
    // LibRaw can report success from unpacking and merely count the damaged spots.
    require(processor->error_count() == 0, "damaged RAW data");
    check(processor->dcraw_process());
    deliverRows(job, raw, adjustments.exposure);
}

// Each extension has to appear in both halves of the filter, the visible label and the pattern.
const Format kCameraRaw{
    .name = "RAW Camera File",
    .filter = "RAW (*.3fr;*.arw;*.cr2;*.cr3;*.crw;*.dcr;*.erf;*.iiq;*.kdc;*.mef;*.mos;*.mrw;*.nef;*.nrw;*.orf;*.pef;"
              "*.raf;*.raw;*.rw2;*.rwl;*.sr2;*.srf;*.srw)|*.3fr;*.arw;*.cr2;*.cr3;*.crw;*.dcr;*.erf;*.iiq;*.kdc;*.mef;"
              "*.mos;*.mrw;*.nef;*.nrw;*.orf;*.pef;*.raf;*.raw;*.rw2;*.rwl;*.sr2;*.srf;*.srw",
    .isRaw = true,
    .load = [](LoadJob& job) { developSensorData(job, SensorFile::cameraRaw); },
};

} // namespace vlx::io
