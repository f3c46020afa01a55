/*
 * Records the edits made to an image as a list of steps and stores that list in a binary stream.
 * The add methods append a step, though quarter rotations and flips first merge with a like step
 * at the end. write() puts out a count and then, per step, its type number and payload; read()
 * takes them back in the same order, so writePayload() and readStep() must change together.
 */
#include "photo/history/img_history.h"

#include "core/interface/pano_interface.h"
#include "core/io/binary_writer.h"

#include <algorithm>
#include <cmath>

namespace vlx {
namespace {

// These numbers are stored. write() takes them from the index of the step's variant, so the order
// here must match the order of the variant's alternatives.
enum class StepType : int32_t { quarterRotation, rotate, crop, scale, filter, flip };

constexpr int fullTurn = 360;
constexpr size_t reservedBytes = 4;

/// Replaying a damaged size would overflow row lengths or fill the disk.
bool isPlausible(const _hist_scaletemp& step)
{
    constexpr int longestSide = 1 << 26;
    constexpr int64_t mostPixels = int64_t{1} << 38;
    // The product is formed in 64 bits: two sides at the limit give 1 << 52, which would overflow
    // an int. An image of the longest width may be at most 4096 high.
    return std::min(step.width, step.height) > 0 && std::max(step.width, step.height) <= longestSide &&
           int64_t{step.width} * step.height <= mostPixels;
}

void writePayload(BinaryWriter& out, const _hist_rotrect& step)
{
    out.write(step.degrees);
}

// The flag is stored as 32 bits between two reserved gaps, just as readStep() expects it.
void writePayload(BinaryWriter& out, const _hist_rotate& step)
{
    out.writeZeros(reservedBytes);
    out.write(step.radians, int32_t{step.crop});
    out.writeZeros(reservedBytes);
}

void writePayload(BinaryWriter& out, const _hist_singlecrop& step)
{
    for (const tpoint& corner : step.rect.corners)
        out.write(corner.x, corner.y);
}

void writePayload(BinaryWriter& out, const _hist_scaletemp& step)
{
    out.write(step.width, step.height);
}

void writePayload(BinaryWriter& out, const _hist_filter& step)
{
    out.write(static_cast<uint32_t>(step.parameters.size()), step.filterId);
    out.writeAll(step.parameters);
}

// The type number alone says everything about a flip.
void writePayload(BinaryWriter&, const _hist_flip&) {}

} // namespace

void ImgHistory::addQuarterRotation(int degrees)
{
    // Merging keeps two quarter rotations from standing side by side. `last` points into the list,
    // so its angle is read before the step is removed.
    if (const auto* last = steps_.empty() ? nullptr : std::get_if<_hist_rotrect>(&steps_.back())) {
        degrees += last->degrees;
        steps_.pop_back();
    }
    // The remainder of a negative angle is negative, hence the second round: -90 becomes 270. A
    // sum of 360 becomes 0, and then neither rotation remains.
    degrees = (degrees % fullTurn + fullTurn) % fullTurn;
    if (degrees != 0)
        steps_.emplace_back(_hist_rotrect{degrees});
}

void ImgHistory::addRotate(bool crop, double radians)
{
    steps_.emplace_back(_hist_rotate{radians, crop});
}

void ImgHistory::addSingleCrop(const _tRotatedRect& rect)
{
    addSingleCrop(singlerow::cs2fcs(rect));
}

void ImgHistory::addSingleCrop(const _tRotatedRectFixed& rect)
{
    steps_.emplace_back(_hist_singlecrop{rect});
}

void ImgHistory::addScale(int width, int height)
{
    steps_.emplace_back(_hist_scaletemp{width, height});
}

void ImgHistory::addFilter(const RawFilterParams& params)
{
    steps_.emplace_back(_hist_filter{params.filterId, {params.data, params.data + params.length}});
}

void ImgHistory::addFlipHorizontal()
{
    // Two flips in a row cancel each other out.
    if (!steps_.empty() && std::holds_alternative<_hist_flip>(steps_.back()))
        steps_.pop_back();
    else
        steps_.emplace_back(_hist_flip{});
}

bool ImgHistory::write(BinaryWriter& out) const
{
    out.write(length());
    for (const Step& step : steps_) {
        out.writeAs<int32_t>(step.index());
        std::visit([&](const auto& payload) { writePayload(out, payload); }, step);
    }
    return true;
}

bool ImgHistory::read(BinaryReader& in)
{
    // A flip consists of nothing but its type number, so that is the least a step can take. Steps
    // are appended to those already in the list, and the ones read before a failure stay there.
    for (size_t left = in.getCount(sizeof(StepType)); left > 0 && in.ok(); --left)
        if (!readStep(in))
            in.fail();
    return in.ok();
}

bool ImgHistory::readStep(BinaryReader& in)
{
    StepType type{};
    if (!in.read(type))
        return false;

    switch (type) {
    case StepType::quarterRotation: {
        const auto degrees = in.get<int32_t>();
        // addQuarterRotation() never stores another angle, so anything else means damaged data.
        if (degrees != 90 && degrees != 180 && degrees != 270)
            return false;
        addQuarterRotation(degrees);
        break;
    }
    case StepType::rotate: {
        _hist_rotate step;
        // The angle is tested last, once it has been read; infinity and NaN are refused.
        if (!in.skip(reservedBytes) || !in.read(step.radians) || !in.readAs<int32_t>(step.crop) ||
            !in.skip(reservedBytes) || !std::isfinite(step.radians))
            return false;
        steps_.emplace_back(step);
        break;
    }
    case StepType::crop: {
        _tRotatedRectFixed rect;
        for (tpoint& corner : rect.corners)
            if (!in.read(corner.x, corner.y))
                return false;
        addSingleCrop(rect);
        break;
    }
    case StepType::scale: {
        _hist_scaletemp step;
        // The size is judged before the step joins the list, so an implausible one is never
        // replayed.
        if (!in.read(step.width, step.height) || !isPlausible(step))
            return false;
        steps_.emplace_back(step);
        break;
    }
    case StepType::filter: {
        RawFilterParams params;
        in.read(params.length, params.filterId);
        params.data = in.take(params.length).data();
        // One test covers the three reads above, and it must come before addFilter() uses the
        // pointer and length.
        if (!in.ok())
            return false;
        addFilter(params);
        break;
    }
    case StepType::flip:
        addFlipHorizontal();
        break;
    }
    return true;
}

} // namespace vlx
