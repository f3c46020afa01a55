/*
 * Brings rows of a host image into the pixel type and colour space of the file. pixels() either
 * lends the host's row or serves it from a band that convertBand() has filled, and samples()
 * repacks what pixels() answers. Host rows are pinned on the calling thread; only convertRow(),
 * which works on copies, runs on the helpers too. The lent row and the band are replaced as the
 * calls go on, so a source serves one caller at a time.
 */
#include "io/adapter/row_source.h"

#include <atomic>
#include <cstring>
#include <future>
#include <thread>

namespace vlx::io {

namespace {

constexpr int kPixelsPerBand = 1 << 20;
constexpr int kPixelsPerThread = 1 << 16;

} // namespace

RowSource::RowSource(const _FormatRecord& record, const Origin& origin, tPixelType outputType)
    : record_(record), origin_(origin), outputType_(outputType),
      sourceRowBytes_(size_t(record.width) * getBpp(origin.type)),
      outputRowBytes_(size_t(record.width) * getBpp(outputType))
{
    // The empty lambda only asks whether dispatchRgba() knows the type; rgbaSigned16 is admitted
    // by name.
    require(origin.type == tPixelType::rgbaSigned16 || dispatchRgba(origin.type, [](auto) {}), "no RGBA image");
    if (isFloat(outputType))
        fromInternal_ = IccProfile::builtIn(record, kInternalSpace, /*linear=*/true)
                            .conversionTo(IccProfile::builtIn(record, record.colorSpace, /*linear=*/true));
    else
        ldrTransform_ = outputType == tPixelType::rgba8 ? record.ldrTransform : record.ldrTransform2;
}

PinnedLine RowSource::pin(int y) const
{
    return {origin_.getLine, origin_.unlockLine, origin_.image, y, /*readOnly=*/true};
}

const uint8_t* RowSource::pixels(int y)
{
    lent_.reset();
    reportRows(record_, y + 1, record_.height);
    // Floating-point rows are not lent even when the types agree, because fromInternal_ still has
    // to be applied, and the alpha of a layer cannot be inverted in a row pinned for reading.
    if (origin_.type == outputType_ && !isFloat(outputType_) && !ldrTransform_ && !origin_.alphaIsOpacity)
        return lent_.emplace(origin_.getLine, origin_.unlockLine, origin_.image, y, /*readOnly=*/true).data();

    // bandRows_ starts at 0, so the first call converts. A row above the band starts a new band at
    // that row, so going upwards would convert a whole band for each row.
    if (y < bandTop_ || y >= bandTop_ + bandRows_)
        convertBand(y);
    return outputBand_.data() + (y - bandTop_) * outputRowBytes_;
}

uint8_t* RowSource::samples(int y, bool withAlpha)
{
    samples_.resize(outputRowBytes_);
    packSamples(pixels(y), outputType_, withAlpha, samples_.data(), record_.width);
    return samples_.data();
}

bool RowSource::hasTransparency()
{
    lent_.reset();
    for (int y = 0; y < record_.height; ++y)
        if (io::hasTransparency(pin(y).data(), origin_.type, record_.width))
            return true;
    return false;
}

void RowSource::convertBand(int top)
{
    bandTop_ = top;
    // The added row keeps a band from being empty when a row is wider than kPixelsPerBand. At 4000
    // x 3000 a band has 1048576 / 4000 + 1 = 263 rows, and the twelfth and last has 107.
    bandRows_ = std::min(kPixelsPerBand / record_.width + 1, record_.height - top);
    sourceBand_.resize(bandRows_ * sourceRowBytes_);
    outputBand_.resize(bandRows_ * outputRowBytes_);
    for (int row = 0; row < bandRows_; ++row)
        std::memcpy(sourceBand_.data() + row * sourceRowBytes_, pin(top + row).data(), sourceRowBytes_);

    std::atomic<int> nextRow = 0;
    const auto work = [&] {
        std::vector<PixelFloat> scratch;
        for (int row; (row = nextRow++) < bandRows_;)
            convertRow(sourceBand_.data() + row * sourceRowBytes_, outputBand_.data() + row * outputRowBytes_, scratch);
    };
    const int cores = int(std::max(std::thread::hardware_concurrency(), 1u));
    // A band of 263 rows of 4000 pixels is worth 16 threads, cut to the number of cores. An image
    // of 300 x 200 gives 0, and this thread converts it alone.
    const int threads = std::min(cores, bandRows_ * record_.width / kPixelsPerThread);
    if (!helpers_)
        helpers_ = std::make_unique<TaskThreads>(cores - 1);
    // Where the system makes fewer helpers, or none, this thread converts the rows they leave.
    std::vector<std::future<void>> helping;
    for (int i = 1; i < threads; ++i)
        if (std::future<void> helper = helpers_->run(work); helper.valid())
            helping.push_back(std::move(helper));
    work();
    // When the counter runs out, each row is taken but perhaps not finished, so this waits; get()
    // also rethrows what a helper threw.
    for (std::future<void>& helper : helping)
        helper.get();
}

void RowSource::convertRow(uint8_t* source, uint8_t* target, std::vector<PixelFloat>& scratch) const
{
    const int width = record_.width;
    if (origin_.alphaIsOpacity)
        invertAlpha(source, origin_.type, width);
    if (isFloat(outputType_)) {
        scratch.resize(width);
        convertPixels(record_, source, origin_.type, scratch.data(), tPixelType::rgbaFloat, width);
        transformColors(scratch.data(), width, fromInternal_);
        // Before the conversion, since larger values would become infinite as half floats.
        if (outputType_ == tPixelType::rgbaHalf)
            limitToHalfRange(scratch);
        convertPixels(record_, scratch.data(), tPixelType::rgbaFloat, target, outputType_, width);
    } else {
        convertPixels(record_, source, origin_.type, target, outputType_, width);
        if (ldrTransform_)
            record_.ldrTransformLineProc(ldrTransform_, outputType_, target, width);
    }
}

} // namespace vlx::io
