#pragma once

#include "files/effects/effect_interface.h"

#include <QPoint>
#include <QSize>

#include <functional>
#include <vector>

namespace velfx {

/// Processes the area of a record with values of its own, so that it can run on any thread.
using EffectFunction = std::function<void(const _EffectRecord&)>;

/// Which part of the image a view shows.
struct ViewMapping {
    /// The factor of 1:1.
    static constexpr int64_t one = 4096;

    /// Centres an image that is smaller than the view, and keeps a larger one from leaving it.
    void clampOffset(QSize image, QSize view);

    int sourceColumn(int x) const { return toSource(offset.x(), x); }
    int sourceRow(int y) const { return toSource(offset.y(), y); }

    int64_t factor = one; ///< image pixels per view pixel, times `one`
    QPoint offset;        ///< of the view within the zoomed image, in view pixels

private:
    int toSource(int origin, int position) const { return int((factor * origin >> 12) + (factor * position >> 12)); }
};

/// Turns rows of the host's image into 8-bit rows of a view, with a chequerboard where there is no picture. The
/// host's image is only read. The display transform is left to the caller.
class ViewRows {
public:
    /// With an effect, only the visible columns of each row are processed, as if they were opaque.
    ViewRows(const _EffectRecord& record, ViewMapping mapping, int viewWidth, EffectFunction effect = {});

    void render(int y, uint8_t* line);

private:
    template <class P>
    void sampleRow(int sourceRow);
    template <class P>
    const P* filtered(const P* source, int sourceRow);

    _EffectRecord record_;
    ViewMapping mapping_;
    int viewWidth_;
    EffectFunction effect_;

    // Sized for the largest pixel type.
    std::vector<vlx::PixelFloat> opaqueRow_;
    std::vector<vlx::PixelFloat> filteredRow_;
    std::vector<vlx::PixelFloat> viewRow_;
};

} // namespace velfx
