/*
 * Writes a pair to a project file and reads it back, field by field in a fixed order without
 * names, so both directions must change together. A record holds the pair's integers, its inliers,
 * the inlier count and, behind a flag, two lens models with their focal distances. The writer
 * produces one layout, while the reader leaves out fields that the given file version lacks.
 * Damage marks the stream as failed, and the reader tests that once at the end.
 */
#include "registration/matching/matching_img_pair.h"

#include "core/io/binary_writer.h"
#include "geometry/lens/image_distortion.h"

namespace vlx::VxMatching {
namespace {

// The first project versions that store these.
constexpr int versionWithInlierCount = 14;
constexpr int versionWithWeights = 16;
constexpr int versionWithLenses = 20;

constexpr size_t pointPadding = 6;
// Seven doubles take 56 bytes, the flags and the hull mark one each, and the padding 6, which
// makes 64; the weight adds 8.
constexpr size_t pointSizeWithoutWeight = 64;

void writePoint(BinaryWriter& out, const _ControlPointPair& point)
{
    out.write(point.x1, point.y1, point.x2, point.y2, point.angle1, point.angle2, point.error, point.editorFlags,
              point.onHull);
    out.writeZeros(pointPadding);
    out.write(point.weight);
}

void readPoint(BinaryReader& in, _ControlPointPair& point, bool withWeight)
{
    in.read(point.x1, point.y1, point.x2, point.y2, point.angle1, point.angle2, point.error, point.editorFlags,
            point.onHull);
    in.skip(pointPadding);
    if (withWeight)
        in.read(point.weight);
    // One NaN or infinite coordinate makes the whole sum non-finite, so a single test covers all
    // four.
    if (!std::isfinite(point.x1 + point.y1 + point.x2 + point.y2))
        in.fail();
}

void writeLens(BinaryWriter& out, const MatchingImgPair::Lens& lens, double focalDistance)
{
    out.writeAll(lens.coefficients());
    out.write(lens.shiftPortrait().x, lens.shiftPortrait().y, lens.shiftLandscape().x, lens.shiftLandscape().y,
              lens.lensType(), focalDistance);
}

// The focal distance is stored behind the lens values, so it comes back through the reference. The
// image size is not part of the lens block and must have been read before.
std::shared_ptr<MatchingImgPair::Lens> readLens(BinaryReader& in, tpoint size, double& focalDistance)
{
    double a = 0, b = 0, c = 0, d = 0;
    _tpointd portrait, landscape;
    tLens type = tLens::regular;
    if (!in.read(a, b, c, d, portrait.x, portrait.y, landscape.x, landscape.y, type, focalDistance))
        return nullptr;
    auto lens = std::make_shared<MatchingImgPair::Lens>();
    lens->setLensTypeAndDistortion(a, b, c, d, portrait, landscape, type, size.x, size.y);
    return lens;
}

// An image cannot pair with itself, and all four side lengths must be positive; `imageCount`
// itself is already out of range.
bool namesTwoImages(const MatchingImgPair& pair, int imageCount)
{
    return std::min(pair.image1, pair.image2) >= 0 && std::max(pair.image1, pair.image2) < imageCount &&
           pair.image1 != pair.image2 && std::min({pair.size1.x, pair.size1.y, pair.size2.x, pair.size2.y}) > 0;
}

} // namespace

bool MatchingImgPair::writeToStream(BinaryWriter& out) const
{
    out.writeAs<int32_t>(inSet, image1, image2, size1.x, size1.y, size2.x, size2.y, overlapPairCount, inliers.size());
    for (const _ControlPointPair& point : inliers)
        writePoint(out, point);
    // Focal distances are written only along with the lenses, so a pair without lenses does not
    // keep them.
    const bool withLenses = lens1 && lens2;
    out.write(inlierCount, withLenses);
    if (withLenses) {
        writeLens(out, *lens1, focal1);
        writeLens(out, *lens2, focal2);
    }
    return true;
}

std::unique_ptr<MatchingImgPair> MatchingImgPair::readFromStream(BinaryReader& in, int fileVersion, int imageCount)
{
    // Placeholders that the record overwrites, except that both focal distances stay 1.0 when it
    // brings no lenses.
    auto pair = std::make_unique<MatchingImgPair>(0, 0, tpoint{}, tpoint{}, 1.0, 1.0);
    pair->rmsError = 0;
    in.readAs<int32_t>(pair->inSet);
    in.read(pair->image1, pair->image2, pair->size1.x, pair->size1.y, pair->size2.x, pair->size2.y,
            pair->overlapPairCount);
    if (!namesTwoImages(*pair, imageCount))
        in.fail();

    const bool withWeights = fileVersion >= versionWithWeights;
    // The element size must match what readPoint() consumes: a version 15 file has 64 bytes a
    // point, a version 16 file 72.
    pair->inliers.resize(in.getCount(pointSizeWithoutWeight + (withWeights ? sizeof(double) : 0)));
    for (_ControlPointPair& point : pair->inliers)
        readPoint(in, point, withWeights);
    // Older files lack the count before thinning, so the number of stored points stands in for it.
    pair->inlierCount = fileVersion >= versionWithInlierCount ? in.get<int32_t>() : int(pair->inliers.size());

    // The version is tested first, since reading the flag from an older file would consume a byte
    // that belongs to whatever follows.
    if (fileVersion >= versionWithLenses && in.get<uint8_t>() == 1) {
        pair->lens1 = readLens(in, pair->size1, pair->focal1);
        pair->lens2 = readLens(in, pair->size2, pair->focal2);
    }
    return in.ok() ? std::move(pair) : nullptr;
}

} // namespace vlx::VxMatching
