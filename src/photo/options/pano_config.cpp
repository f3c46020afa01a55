/*
 * Writes and reads the fixed settings block through one shared field list, to which a writing or a
 * reading visitor is applied. The interpolation mode follows separately as the block's last byte.
 */
#include "photo/options/pano_config.h"

#include "core/io/binary_writer.h"

namespace vlx {
namespace {

// An empty tag whose type alone tells the visitors how many filler bytes to write or skip.
template <size_t size>
struct Padding {
};

/// Hands the block's fields to `visit` in their stored order, so that reader and writer cannot drift apart.
template <class Config, class Visit>
void forEachStoredField(Config& c, Visit visit)
{
    // The comma fold visits strictly from left to right, which fixes the byte order. The fillers
    // keep each double at a multiple of 8, and the list adds up to 127 bytes, so a new or resized
    // field would shift all that follow.
    const auto visitAll = [&](auto&&... fields) { (visit(fields), ...); };
    visitAll(c.is360, Padding<7>{}, c.focalLength, c.filmWidth, c.filmHeight, c.horizon);
    visitAll(c.spherical, c.horizonSet, c.useExif, c.useConverter, c.focalMode, c.focalTolerance, c.cameraType);
    visitAll(c.lensOption, Padding<2>{}, c.converterFactor, c.hFov, c.vFov, c.manualOverallEV, c.expCorrAmount);
    visitAll(c.expMatch, c.expCorr, Padding<2>{}, c.blackLevel, c.whiteLevel, Padding<4>{}, c.expCorrFactor);
    visitAll(c.configValid, Padding<1>{}, c.oldDistortionSwitch, Padding<1>{}, c.oldBarrelDistortion, Padding<1>{});
}

struct FieldWriter {
    template <size_t size>
    void operator()(Padding<size>) const
    {
        out.writeZeros(size);
    }
    void operator()(StoredField auto field) const { out.write(field); }

    BinaryWriter& out;
};

struct FieldReader {
    template <size_t size>
    void operator()(Padding<size>) const
    {
        in.skip(size);
    }
    void operator()(StoredField auto& field) const { in.read(field); }

    BinaryReader& in;
};

} // namespace

void StoredPanoConfig::write(BinaryWriter& out) const
{
    forEachStoredField(*this, FieldWriter{out});
    out.writeAs<int8_t>(interpolation);
}

void StoredPanoConfig::read(BinaryReader& in)
{
    // Checked once for the whole block, so that on failure no field has been changed.
    if (!in.expect(storedSize))
        return;
    forEachStoredField(*this, FieldReader{in});
    in.readAs<int8_t>(interpolation);
}

} // namespace vlx
