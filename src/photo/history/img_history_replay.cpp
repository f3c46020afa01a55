/*
 * Replays a recorded history on an image in memory or a stream image through one shared visitor,
 * Replay. Both apply() overloads pack their arguments into it, and replayAll() hands it the steps
 * in recorded order, which matters because sizes and crop corners refer to the picture as earlier
 * steps left it. A failure ends the replay without undoing the steps already done.
 */
#include "photo/history/img_history.h"

#include "color/internal_cms.h"
#include "core/interface/pano_interface.h"
#include "core/stream/stream_image.h"
#include "photo/history/rotated_crop.h"
#include "photo/resample/image_scale.h"

namespace vlx {
namespace {

using VxRenderer::StreamImage;

bool resize(tbaseImageData* image, int width, int height)
{
    return tImageScale::scaleWithCache(image, width, height, workingFilePath(L"pan_resize"),
                                       PanoInterface->progressProcs.setProgress);
}

bool resize(StreamImage* image, int width, int height)
{
    StreamImage scaled(width, height, image->pixelType());
    tImageScale::scaleImage(image, &scaled, tInterpolationMode::bilinear, InternalCMS::default_sRGB, nullptr,
                            /*reportProgress=*/true, PanoInterface->progressProcs.setProgress);
    // The result is built in a temporary and then copied back, so the caller's pointer stays
    // valid; success is read from the error status of `image` after that copy.
    tImageScale::resizeCopy(&scaled, image);
    return !image->getErrorStatus();
}

/// Runs an effect with recorded settings, and leaves it with those that the user last chose.
void applyFilter(const _hist_filter& step, tbaseImageProperties* image)
{
    const auto setParameters = [&](const std::vector<uint8_t>& bytes) {
        const RawFilterParams params{step.filterId, static_cast<uint32_t>(bytes.size()), bytes.data()};
        PanoInterface->filterSetParams(&params);
    };
    const int effect = PanoInterface->filterGetID(step.filterId);
    // Copied before the recorded settings replace the current ones, as `current` only points to
    // its bytes. If none could be fetched, this stays empty and the recorded settings remain in
    // force.
    std::vector<uint8_t> chosen;
    if (RawFilterParams current; PanoInterface->filterGetParams(effect, &current))
        chosen.assign(current.data, current.data + current.length);

    setParameters(step.parameters);
    PanoInterface->filterApply(effect, image);
    if (!chosen.empty())
        setParameters(chosen);
}

/// Replays one step; each call answers whether that worked.
template <class Image>
struct Replay {
    bool operator()(const _hist_rotrect& step) const
    {
        return tImageScale::quarterRotation(image, step.degrees, rot_progress) &&
               (!second || tImageScale::quarterRotation(second, step.degrees));
    }

    bool operator()(const _hist_rotate& step) const
    {
        // Angles need no `scale`. A zero angle counts as done whatever the calls return, so it
        // can't stop the replay.
        const bool rotated = tImageScale::rotate(image, step.crop, step.radians, arb_rot_progress) &&
                             (!second || tImageScale::rotate(second, step.crop, step.radians));
        return rotated || step.radians == 0;
    }

    bool operator()(const _hist_singlecrop& step) const
    {
        // Chosen at compile time, since cropToRotatedRect() takes images in memory.
        if constexpr (std::is_same_v<Image, StreamImage>) {
            return false;
        } else {
            // Corners were recorded in pixels of the original size: at `scale` 0.5, (200, 100)
            // becomes (100, 50).
            _tRotatedRect rect = singlerow::fcs2cs(step.rect);
            for (_tpointd& corner : rect.corners)
                corner = corner * scale;
            return cropToRotatedRect(image, second, rect, /*showProgress=*/true);
        }
    }

    bool operator()(const _hist_scaletemp& step) const
    {
        // Rounds to the nearest pixel but never below 1: at `scale` 0.5, 301 gives 151 and 0 gives
        // 1. `second` keeps its size here; a later crop works out its ratio afresh.
        const auto scaled = [this](int pixels) { return std::max(1, static_cast<int>(pixels * scale + 0.5)); };
        return resize(image, scaled(step.width), scaled(step.height));
    }

    bool operator()(const _hist_filter& step) const
    {
        applyFilter(step, image);
        return true;
    }

    bool operator()(const _hist_flip&) const
    {
        return tImageScale::flipHorizontal(image) && (!second || tImageScale::flipHorizontal(second));
    }

    Image* image;
    Image* second;
    double scale;
};

template <class Image>
bool replayAll(const std::vector<ImgHistory::Step>& steps, const Replay<Image>& replay)
{
    // Stops at the first false; an empty history succeeds. A new alternative in Step needs its own
    // overload in Replay, or std::visit won't compile.
    return std::ranges::all_of(steps, [&](const ImgHistory::Step& step) { return std::visit(replay, step); });
}

} // namespace

bool ImgHistory::apply(tbaseImageData* image, tbaseImageData* second, double scale) const
{
    return replayAll(steps_, Replay<tbaseImageData>{image, second, scale});
}

bool ImgHistory::apply(StreamImage* image, StreamImage* second, double scale) const
{
    return replayAll(steps_, Replay<StreamImage>{image, second, scale});
}

} // namespace vlx
