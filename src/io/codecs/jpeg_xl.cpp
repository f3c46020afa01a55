#include "core/threads/task_threads.h"
#include "formats/plugin/exif_tags.h"
#include "io/adapter/load_job.h"
#include "io/adapter/save_job.h"
#include "io/codecs/codecs.h"
#include "io/codecs/save_options.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <jxl/decode_cxx.h>
#include <jxl/encode_cxx.h>

namespace vlx::io {

namespace {

constexpr char kExifBox[] = "Exif";
constexpr char kXmpBox[] = "xml ";

// The library holds the whole image, several times over, and ends the process when an allocation fails.
constexpr int kDecoderBytesPerPixel = 48;
constexpr int kEncoderBytesPerPixel = 120;

/// Within three quarters of what the process may use, not only of the machine's memory: under a control group the
/// kernel would end the process, under a resource limit the library.
void requireMemory(const _FormatRecord& record, int64_t width, int64_t height, int bytesPerPixel)
{
    const int64_t limit = memoryLimitOf(record);
    require(limit <= 0 || width * height <= limit / 4 * 3 / bytesPerPixel, "the image does not fit into memory");
}

#ifdef __GLIBC__
std::FILE* standardError = nullptr;

/// Some builds of the library print a line on standard error for every check that fails in damaged data, one for
/// every caller that passes the failure on and one for the call that returns it: each in a call of its own, and each
/// beginning with the place in the library's source, such as "./lib/jxl/decode.cc:1182: ".
bool isLibraryTrace(std::string_view text)
{
    const size_t folder = text.find("lib/jxl/");
    const size_t colon = text.find(':', folder);
    if (folder == text.npos || colon == text.npos || text.substr(0, colon).find(' ') != text.npos)
        return false;
    const std::string_view file = text.substr(0, colon);
    const size_t digits = text.find_first_not_of("0123456789", colon + 1);
    return (file.ends_with(".cc") || file.ends_with(".h")) && digits > colon + 1 && text.substr(digits, 2) == ": ";
}

ssize_t passOnUnlessTrace(void* /*cookie*/, const char* data, size_t size)
{
    if (!isLibraryTrace({data, size}) && std::fwrite(data, 1, size, standardError) < size)
        return -1;
    return ssize_t(size);
}
#endif

/// The user learns of damage from the program, in a sentence that names the file; the library's traces would only
/// bury that under lines of its source code. So standard error becomes a filter that drops them and passes everything
/// else on, unbuffered as before. Done once, before the library is first used.
void silenceLibraryTraces()
{
#ifdef __GLIBC__
    static const bool installed = [] {
        std::FILE* filter =
            fopencookie(nullptr, "w", {.read = nullptr, .write = passOnUnlessTrace, .seek = nullptr, .close = nullptr});
        if (!filter || std::setvbuf(filter, nullptr, _IONBF, 0) != 0)
            return false;
        standardError = stderr;
        stderr = filter;
        return true;
    }();
    (void)installed;
#endif
}

void check(JxlDecoderStatus status)
{
    require(status == JXL_DEC_SUCCESS, "damaged JPEG XL data");
}

void check(JxlEncoderStatus status)
{
    require(status == JXL_ENC_SUCCESS, "cannot encode");
}

/// Runs the library's parallel loops on the calling thread and on helpers made once for the file, as many as the
/// system makes: the library's own runner ends the process when it is refused a thread after it has made some.
class Runner {
public:
    static JxlParallelRetCode run(void* runner, void* codec, JxlParallelRunInit init, JxlParallelRunFunction function,
                                  uint32_t begin, uint32_t end)
    {
        Runner& self = *static_cast<Runner*>(runner);
        const auto threads = uint32_t(std::clamp<int64_t>(int64_t(end) - begin, 1, self.cores_));
        if (const JxlParallelRetCode failed = init(codec, threads))
            return failed;
        std::atomic<uint64_t> next = begin;
        const auto work = [&](uint32_t thread) {
            for (uint64_t value; (value = next++) < end;)
                function(codec, uint32_t(value), thread);
        };
        std::vector<std::future<void>> helping;
        for (uint32_t thread = 1; thread < threads; ++thread)
            if (std::future<void> helper = self.helpers_.run([&work, thread] { work(thread); }); helper.valid())
                helping.push_back(std::move(helper));
        work(0);
        for (std::future<void>& helper : helping)
            helper.get();
        return 0;
    }

private:
    int cores_ = int(std::max(std::thread::hardware_concurrency(), 1u));
    TaskThreads helpers_{cores_ - 1};
};

JxlPixelFormat pixelFormatOf(const SampleLayout& layout)
{
    const JxlDataType type = layout.depth == tPixelType::rgba8      ? JXL_TYPE_UINT8
                             : layout.depth == tPixelType::rgba16   ? JXL_TYPE_UINT16
                             : layout.depth == tPixelType::rgbaHalf ? JXL_TYPE_FLOAT16
                                                                    : JXL_TYPE_FLOAT;
    return {uint32_t(layout.samplesPerPixel()), type, JXL_NATIVE_ENDIAN, 0};
}

SampleLayout layoutOf(const JxlBasicInfo& info)
{
    const tPixelType depth = info.exponent_bits_per_sample > 0
                                 ? (info.bits_per_sample <= 16 ? tPixelType::rgbaHalf : tPixelType::rgbaFloat)
                                 : (info.bits_per_sample <= 8 ? tPixelType::rgba8 : tPixelType::rgba16);
    return {depth, info.num_color_channels == 1 ? 1 : 3, info.alpha_bits > 0, info.alpha_premultiplied != 0};
}

/// The contents of the first uncompressed box of that type; empty when there is none.
ByteView findBox(const LoadJob& job, std::string_view type)
{
    constexpr uint64_t kReachesTheEnd = 0, kHasLongSize = 1;
    if (JxlSignatureCheck(job.bytes().data(), job.bytes().size()) != JXL_SIG_CONTAINER)
        return {};
    for (ByteReader boxes(job.bytes(), std::endian::big); boxes.remaining() >= 8;) {
        const size_t before = boxes.remaining();
        uint64_t size = boxes.get<uint32_t>();
        const std::string_view name = asText(boxes.take(4));
        size = size == kHasLongSize ? boxes.get<uint64_t>() : size == kReachesTheEnd ? before : size;
        const ByteView contents = boxes.take(size - (before - boxes.remaining()));
        if (name == type)
            return contents;
    }
    return {};
}

void readMetadata(LoadJob& job, const JxlBasicInfo& info)
{
    ExifDirectories exif;
    if (ByteReader box(findBox(job, kExifBox), std::endian::big); box.remaining() > 0) {
        box.take(box.get<uint32_t>());
        exif = ExifDirectories::parse(box.take(box.remaining()));
    }
    // In this format the orientation in the code stream is the one that counts.
    if (info.orientation != JXL_ORIENT_IDENTITY || exif.main.contains(ExifTag::orientation))
        exif.main[ExifTag::orientation] = ExifValue::ofShort(info.orientation);
    job.setExif(std::move(exif));
    job.setXmp(findBox(job, kXmpBox));
}

/// The profile of the pixels as they will be decoded.
Bytes readProfile(const JxlDecoder* decoder, const JxlPixelFormat& format)
{
    size_t size = 0;
    if (JxlDecoderGetICCProfileSize(decoder, &format, JXL_COLOR_PROFILE_TARGET_DATA, &size) != JXL_DEC_SUCCESS)
        return {};
    Bytes profile(size);
    check(JxlDecoderGetColorAsICCProfile(decoder, &format, JXL_COLOR_PROFILE_TARGET_DATA, profile.data(), size));
    return profile;
}

/// A lossy file with an arbitrary profile would come out linear, which integers of few bits cannot hold.
void avoidLinearIntegers(JxlDecoder* decoder, const JxlBasicInfo& info, const JxlPixelFormat& format)
{
    JxlColorEncoding encoding;
    if (info.uses_original_profile || info.exponent_bits_per_sample > 0 ||
        JxlDecoderGetColorAsEncodedProfile(decoder, &format, JXL_COLOR_PROFILE_TARGET_ORIGINAL, &encoding) ==
            JXL_DEC_SUCCESS)
        return;
    const bool isGrey = info.num_color_channels == 1;
    JxlColorEncodingSetToSRGB(&encoding, isGrey);
    if (!isGrey)
        encoding.primaries = JXL_PRIMARIES_2100;
    check(JxlDecoderSetPreferredColorProfile(decoder, &encoding));
}

void load(LoadJob& job)
{
    const JxlSignature signature = JxlSignatureCheck(job.bytes().data(), job.bytes().size());
    job.requireSignature(signature == JXL_SIG_CODESTREAM || signature == JXL_SIG_CONTAINER, "no JPEG XL file");
    silenceLibraryTraces();
    std::optional<Runner> runner;
    if (job.wantsPixels())
        runner.emplace();
    const JxlDecoderPtr owner = JxlDecoderMake(nullptr);
    JxlDecoder* decoder = owner.get();
    const auto advanceTo = [&](JxlDecoderStatus event) {
        require(JxlDecoderProcessInput(decoder) == event, "damaged JPEG XL data");
    };
    if (runner)
        check(JxlDecoderSetParallelRunner(decoder, Runner::run, &*runner));
    check(JxlDecoderSubscribeEvents(decoder, JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE));
    check(JxlDecoderSetKeepOrientation(decoder, JXL_TRUE));
    check(JxlDecoderSetInput(decoder, job.bytes().data(), job.bytes().size()));

    advanceTo(JXL_DEC_BASIC_INFO);
    JxlBasicInfo info;
    check(JxlDecoderGetBasicInfo(decoder, &info));
    requireMemory(job.record(), info.xsize, info.ysize, kDecoderBytesPerPixel);
    const SampleLayout layout = layoutOf(info);
    const JxlPixelFormat format = pixelFormatOf(layout);
    advanceTo(JXL_DEC_COLOR_ENCODING);
    avoidLinearIntegers(decoder, info, format);
    job.setProfile(readProfile(decoder, format));
    readMetadata(job, info);
    if (!job.begin(info.xsize, info.ysize, layout.depth))
        return;

    const size_t rowBytes = layout.rowBytes(job.width());
    Bytes samples(rowBytes * job.height());
    advanceTo(JXL_DEC_NEED_IMAGE_OUT_BUFFER);
    check(JxlDecoderSetImageOutBuffer(decoder, &format, samples.data(), samples.size()));
    advanceTo(JXL_DEC_FULL_IMAGE);
    for (int y = 0; y < job.height(); ++y)
        job.putRow(y, samples.data() + y * rowBytes, layout);
}

void describeImage(JxlEncoder* encoder, const SaveJob& job, const SampleLayout& layout, bool lossless)
{
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = job.width();
    info.ysize = job.height();
    info.bits_per_sample = 8 * layout.bytesPerSample();
    info.exponent_bits_per_sample = layout.depth == tPixelType::rgbaFloat ? 8 : isFloat(layout.depth) ? 5 : 0;
    info.uses_original_profile = lossless;
    if (layout.hasAlpha) {
        info.num_extra_channels = 1;
        info.alpha_bits = info.bits_per_sample;
        info.alpha_exponent_bits = info.exponent_bits_per_sample;
    }
    check(JxlEncoderSetBasicInfo(encoder, &info));

    if (job.record().colorSpace == colorSpaceSRGB) {
        JxlColorEncoding encoding;
        (isFloat(layout.depth) ? JxlColorEncodingSetToLinearSRGB : JxlColorEncodingSetToSRGB)(&encoding, JXL_FALSE);
        check(JxlEncoderSetColorEncoding(encoder, &encoding));
    } else {
        const Bytes profile = job.profile();
        check(JxlEncoderSetICCProfile(encoder, profile.data(), profile.size()));
    }
}

void addMetadata(JxlEncoder* encoder, const SaveJob& job)
{
    check(JxlEncoderUseBoxes(encoder));
    if (Bytes exif = job.exif().encode(); !exif.empty()) {
        exif.insert(exif.begin(), 4, 0); // the offset of the TIFF header
        check(JxlEncoderAddBox(encoder, kExifBox, exif.data(), exif.size(), /*compress=*/JXL_FALSE));
    }
    if (const ByteView xmp = asBytes(job.xmp()); !xmp.empty())
        check(JxlEncoderAddBox(encoder, kXmpBox, xmp.data(), xmp.size(), /*compress=*/JXL_FALSE));
}

void addFrame(JxlEncoder* encoder, SaveJob& job, const SampleLayout& layout, int quality)
{
    constexpr int kEffort = 3; // of 9; the higher ones take minutes on a panorama
    JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder, nullptr);
    check(JxlEncoderFrameSettingsSetOption(settings, JXL_ENC_FRAME_SETTING_EFFORT, kEffort));
    if (quality == kBestQuality)
        check(JxlEncoderSetFrameLossless(settings, JXL_TRUE));
    else // a distance of 1, which the eye cannot tell from the original, lies at quality 90
        check(JxlEncoderSetFrameDistance(settings, 0.1f + 0.09f * float(kBestQuality - quality)));

    const size_t rowBytes = layout.rowBytes(job.width());
    Bytes samples(rowBytes * job.height());
    for (int y = 0; y < job.height(); ++y)
        packSamples(job.rows().pixels(y), layout.depth, layout.hasAlpha, samples.data() + y * rowBytes, job.width());
    const JxlPixelFormat format = pixelFormatOf(layout);
    check(JxlEncoderAddImageFrame(settings, &format, samples.data(), samples.size()));
}

void writeOutput(JxlEncoder* encoder, OutputFile& file)
{
    Bytes buffer(1 << 20);
    JxlEncoderStatus status;
    do {
        uint8_t* end = buffer.data();
        size_t room = buffer.size();
        status = JxlEncoderProcessOutput(encoder, &end, &room);
        file.write({buffer.data(), end});
    } while (status == JXL_ENC_NEED_MORE_OUTPUT);
    check(status);
}

void save(SaveJob& job)
{
    requireMemory(job.record(), job.width(), job.height(), kEncoderBytesPerPixel);
    silenceLibraryTraces();
    const SampleLayout layout{.depth = job.pixelType(), .hasAlpha = job.needsAlpha()};
    const int quality = jpegXlQuality(job.record(), isFloat(layout.depth));
    Runner runner;
    const JxlEncoderPtr encoder = JxlEncoderMake(nullptr);
    check(JxlEncoderSetParallelRunner(encoder.get(), Runner::run, &runner));
    describeImage(encoder.get(), job, layout, quality == kBestQuality);
    addMetadata(encoder.get(), job);
    addFrame(encoder.get(), job, layout, quality);
    JxlEncoderCloseInput(encoder.get());
    writeOutput(encoder.get(), job.file());
}

} // namespace

const Format kJpegXl{
    .name = "JPEG XL",
    .filter = "JPEG XL (*.jxl)|*.jxl",
    .pixelTypes = kAllDepths,
    .writesExif = true,
    .load = load,
    .save = save,
    .editOptions = editJpegXlOptions,
};

} // namespace vlx::io
