/*
 * Decides whether images overlap by sending nine directions of each through the other's inverse
 * mapper. A Footprint gathers what this takes, so one image's share is worked out once and serves
 * for many partners. The findOverlaps() functions probe every pair they consider without
 * tolerance; hasOverlaps() and doesOverlap() can first rule a pair out by the angle between the
 * centres.
 */
#include "render/overlap/image_overlap.h"

#include "render/overlap/image_hits.h"

#include <algorithm>

namespace vlx {

namespace {

/// What the overlap tests need of one image.
class Footprint {
public:
    Footprint(const InputImage& image, tInputSize size)
        : size_(image.get(size)->dimension()), mapper_(directionToImageMapper(image, size))
    {
        const tImageProjection& placed = image.projection;
        // The centre must stay at index 0, where angleTo() reads it; the order of the other eight
        // does not matter.
        placed.getImgCenter(size_, probes_[0]);
        placed.getVertices(size_, probes_[1], probes_[2], probes_[3], probes_[4]);
        placed.getEdgeMiddles(size_, probes_[5], probes_[6], probes_[7], probes_[8]);
        diagonalFov =
            tImageProjection::dfovFromDimensionAndDistance(size_, placed.planeDistance(size_), placed.lensType());
        viewpointShifted = placed.vpX != 0 || placed.vpY != 0 || placed.vpZ != 0;
    }

    double angleTo(const Footprint& other) const { return angleBetween(probes_[0].xyz(), other.probes_[0].xyz()); }
    // The limit is deliberately wide: it adds whole fields of view, not halves. Images of 60° and
    // 40° count as far apart only beyond 100°, though circles around them part at 50°.
    bool isFarFrom(const Footprint& other) const { return angleTo(other) > diagonalFov + other.diagonalFov; }

    bool overlaps(const Footprint& other, double toleranceDeg = 0) const
    {
        // Both ways are needed: the corners of a large image miss a small one inside it, while the
        // small one's corners land in the large one.
        return reachesInto(other, toleranceDeg) || other.reachesInto(*this, toleranceDeg);
    }

    double diagonalFov = 0;
    bool viewpointShifted = false; ///< The image may then cover more than its field of view.

private:
    bool reachesInto(const Footprint& other, double toleranceDeg) const
    {
        return std::ranges::any_of(probes_, [&](const tvec4<double>& probe) {
            return hitsImageNearly(other.size_, other.mapper_, probe, toleranceDeg);
        });
    }

    tImageDimension size_;
    VxRenderer::Mapper mapper_;
    std::array<tvec4<double>, 9> probes_;
};

} // namespace

void findOverlaps(const std::vector<InputImage*>& images, tInputSize size, std::vector<_OverlapInfo3D>& out)
{
    std::vector<Footprint> footprints;
    footprints.reserve(images.size());
    for (const InputImage* image : images)
        footprints.emplace_back(*image, size);

    const int count = static_cast<int>(images.size());
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (footprints[i].overlaps(footprints[j]))
                out.push_back({i, j});
}

void findOverlaps(int index, const std::vector<InputImage*>& images, tInputSize size, std::vector<_OverlapInfo3D>& out)
{
    const Footprint footprint(*images[index], size);
    // The given index stays first even when it is the larger, so image 3 yields (3, 0), unlike the
    // pairs of the other overload.
    for (int j = 0; j < std::ssize(images); ++j)
        if (j != index && footprint.overlaps({*images[j], size}))
            out.push_back({index, j});
}

bool hasOverlaps(const InputImage* image, const std::vector<InputImage*>& others, tInputSize size, double toleranceDeg)
{
    const Footprint footprint(*image, size);
    return std::ranges::any_of(others, [&](const InputImage* otherImage) {
        const Footprint other(*otherImage, size);
        // Worth asking first, since a pair that does not overlap costs 18 probes, each with up to
        // nine directions when there is a tolerance.
        const bool mayOverlap = footprint.viewpointShifted || other.viewpointShifted || !footprint.isFarFrom(other);
        return mayOverlap && footprint.overlaps(other, toleranceDeg);
    });
}

bool doesOverlap(const InputImage* a, const InputImage* b, tInputSize size, double& closeness, double toleranceDeg)
{
    const Footprint first(*a, size), second(*b, size);
    // With fields of 60° and 40°, centres 30° apart give 0.5 and centres 90° apart give -0.5.
    closeness = 1 - first.angleTo(second) / std::max(first.diagonalFov, second.diagonalFov);
    return !first.isFarFrom(second) && first.overlaps(second, toleranceDeg);
}

} // namespace vlx
