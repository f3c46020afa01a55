/*
 * Samples one row of the host's image for each row of a view, converts it to 8 bits and fills the
 * empty pixels with a chequerboard. When there is an effect, it first processes that single source
 * row into a buffer, with RowDetour standing in for the host's row callbacks. The buffers are
 * reused from row to row, so one ViewRows must not render on two threads at once.
 */
#include "filters/preview/view_rows.h"

#include "filters/effects/effect_frame.h"
#include "filters/effects/effects.h"

namespace velfx {
namespace {

int clampedOffset(int offset, int64_t zoomedSize, int viewSize)
{
    // An image of 300 in a view of 400 has a slack of -100 and gets the offset -50, which leaves
    // 50 pixels free on either side. An image of 1000 allows offsets from 0 to 600.
    const auto slack = int(zoomedSize - viewSize);
    return slack < 0 ? slack / 2 : std::clamp(offset, 0, slack);
}

void drawChequerboard(vlx::Pixel8* line, int width, int y)
{
    constexpr int squareSide = 16;
    for (int x = 0; x < width; ++x)
        if (line[x].isEmpty()) {
            const uint8_t grey = (x / squareSide + y / squareSide) % 2 ? 255 : 204;
            line[x] = {grey, grey, grey, 0};
        }
}

/// Stands between an effect and the host for one row. The record's callbacks carry no context, hence the variable.
struct RowDetour {
    const _EffectRecord* host;
    int row;
    void* source;
    void* destination;

    // One for each thread, so that renderings on different threads do not disturb each other. An
    // effect must therefore fetch its rows on the thread that called it.
    static thread_local RowDetour current;

    static void* getSourceLine(int row, bool)
    {
        return row == current.row ? current.source : current.host->getSrcLine(row, true);
    }
    static void unlockSourceLine(int row)
    {
        if (row != current.row)
            current.host->unlockSrcLine(row);
    }
    static void* getTempLine(int, bool) { return current.destination; }
    static void unlockTempLine(int) {}
};

thread_local RowDetour RowDetour::current;

} // namespace

void ViewMapping::clampOffset(QSize image, QSize view)
{
    offset = {clampedOffset(offset.x(), image.width() * one / factor, view.width()),
              clampedOffset(offset.y(), image.height() * one / factor, view.height())};
}

// The buffers rely on the order of declaration: opaqueRow_ asks the member effect_, as the
// parameter has been moved from, and filteredRow_ takes its size from opaqueRow_.
ViewRows::ViewRows(const _EffectRecord& record, ViewMapping mapping, int viewWidth, EffectFunction effect)
    : record_(record), mapping_(mapping), viewWidth_(viewWidth), effect_(std::move(effect)),
      opaqueRow_(effect_ ? record.width : 0), filteredRow_(opaqueRow_.size()), viewRow_(viewWidth)
{
}

void ViewRows::render(int y, uint8_t* line)
{
    if (!vlx::dispatchRgba(record_.pixelType, [&]<class P>(P) { sampleRow<P>(mapping_.sourceRow(y)); }))
        return;
    record_.convertLine(viewRow_.data(), record_.pixelType, line, vlx::tPixelType::rgba8, 0, viewWidth_,
                        /*opaque=*/false, record_.lineCMS, record_.lineToneMap);
    drawChequerboard(reinterpret_cast<vlx::Pixel8*>(line), viewWidth_, y);
}

template <class P>
void ViewRows::sampleRow(int sourceRow)
{
    P* const view = reinterpret_cast<P*>(viewRow_.data());
    // View pixels outside the image keep this value, which lets the chequerboard show there.
    std::fill_n(view, viewWidth_, P::filled(vlx::tDefaultPixel::transparentBlack));
    if (sourceRow < 0 || sourceRow >= record_.height)
        return;

    const HostRow<const P> row(record_, sourceRow);
    const P* const source = effect_ ? filtered(row.data(), sourceRow) : row.data();
    for (int x = 0; x < viewWidth_; ++x)
        if (const int column = mapping_.sourceColumn(x); column >= 0 && column < record_.width)
            view[x] = source[column];
}

template <class P>
const P* ViewRows::filtered(const P* source, int sourceRow)
{
    _EffectRecord job = record_;
    job.left = mapping_.sourceColumn(0);
    job.right = mapping_.sourceColumn(viewWidth_ - 1);
    job.top = job.bottom = sourceRow;
    job.progress = nullptr;
    job.getSrcLine = RowDetour::getSourceLine;
    job.unlockSrcLine = RowDetour::unlockSourceLine;
    job.getDstLine = RowDetour::getTempLine;
    job.unlockDstLine = RowDetour::unlockTempLine;

    P* const opaque = reinterpret_cast<P*>(opaqueRow_.data());
    // Neighbouring columns within maxRadius are copied too, for effects that look sideways.
    // Columns further out can hold pixels of earlier rows.
    const int end = std::min(job.right + UnsharpMask::maxRadius + 1, record_.width);
    for (int x = std::max(job.left - UnsharpMask::maxRadius, 0); x < end; ++x) {
        opaque[x] = source[x];
        opaque[x].setOpaque();
    }

    RowDetour::current = {&record_, sourceRow, opaque, filteredRow_.data()};
    effect_(job);
    return reinterpret_cast<const P*>(filteredRow_.data());
}

} // namespace velfx
