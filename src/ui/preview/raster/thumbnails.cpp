/*
 * Scales a source image into a QImage by nearest sample, with a turn and a colour conversion on
 * the way. Two tables, built once, say which source column or row each target column and row
 * shows; the rows are then filled in parallel, sharing the tables for reading only.
 */
#include "ui/preview/raster/thumbnails.h"

#include "color/internal_cms.h"
#include "core/image/image_data.h"
#include "core/threads/thread_pool.h"
#include "render/rows/render_destination.h"
#include "ui/preview/raster/editor_colors.h"

#include <bit>
#include <vector>

namespace vlx {
namespace {

/// For each of the positions `first` to `last` - 1 of a stretch of `length` pixels, the one of `samples` shown there.
std::vector<int> sampleTable(int first, int last, int length, int samples, bool reversed)
{
    std::vector<int> table;
    // Of 400 samples over 100 pixels, position 25 shows sample 100, or 74 * 400 / 100 = 296 when
    // reversed. The product is formed in 64 bits so that large sizes do not overflow.
    for (int i = first; i < last; ++i)
        table.push_back(int(int64_t{reversed ? length - 1 - i : i} * samples / length));
    return table;
}

} // namespace

void drawThumbnail(const tbaseImageData& source, QImage& image, const trect& place, const trect& clip, int quarterTurns,
                   const InternalCMS& cms)
{
    RenderInQImage target(&image);
    const trect area = place.intersected(clip).intersected({0, 0, target.width(), target.height()});
    if (area.isEmpty() || !source.hasMemory() || quarterTurns < 0 || quarterTurns > 3)
        return;

    // After an odd number of turns the target's columns run through the source's rows. One
    // clockwise turn puts the bottom left pixel of the source at the top left, hence the reversed
    // `across` with a plain `down`.
    const bool sideways = quarterTurns % 2 == 1;
    const std::vector<int> across =
        sampleTable(area.left - place.left, area.right - place.left, place.width(),
                    sideways ? source.height() : source.width(), quarterTurns == 1 || quarterTurns == 2);
    const std::vector<int> down = sampleTable(area.top - place.top, area.bottom - place.top, place.height(),
                                              sideways ? source.width() : source.height(), quarterTurns >= 2);
    const uint32_t background = EditorColors::editor_background;
    dispatchRgba(source.pixelType(), [&]<class P>(P) {
        parallelFor(area.top, area.bottom, [&](int y) {
            auto* out = reinterpret_cast<uint32_t*>(target.getLine(y, /*readOnly=*/false)) + area.left;
            const int v = down[y - area.top];
            for (const int u : across) {
                // `across` holds source rows when sideways and source columns otherwise; `down`
                // holds the other axis. The top byte is cleared afterwards.
                const Pixel8 pixel = cms.convertPixel<Pixel8>(sideways ? source.row<P>(u)[v] : source.row<P>(v)[u]);
                *out++ = pixel.isEmpty() ? background : std::bit_cast<uint32_t>(pixel) & 0xFFFFFF;
            }
        });
    });
}

} // namespace vlx
