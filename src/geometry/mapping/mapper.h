#pragma once

#include "geometry/mapping_transform.h"

namespace vlx::VxRenderer {

/// Maps points between a source image and a destination (an output panorama or a view).
///
/// The forward direction serves outlines and marks; the inverse direction finds the source of every rendered pixel.
/// They are not exact inverses: going forward, a map output ignores its matrix and has its pixel centres at + 0.5,
/// and a transverse one is mirrored.
///
/// Mapping neither changes the mapper nor allocates, so threads may share one.
class Mapper {
public:
    /// The largest section each map projection can show.
    static constexpr tFOVSection maxSphericalViewDeg = tFOVSection::fullSphere();
    static constexpr tFOVSection maxCylindricalViewDeg = cylindricalMapSectionDeg;
    static constexpr tFOVSection maxMercatorViewDeg{0, 360, -85.05112877980659, 85.05112877980659};
    static constexpr tFOVSection maxMillerViewDeg = tFOVSection::fullSphere();
    static constexpr tFOVSection maxGallViewDeg = tFOVSection::fullSphere();
    static constexpr tFOVSection maxSphericalViewRad = toRadians(maxSphericalViewDeg);
    static constexpr tFOVSection maxCylindricalViewRad = toRadians(maxCylindricalViewDeg);
    static constexpr tFOVSection maxMercatorViewRad = toRadians(maxMercatorViewDeg);
    static constexpr tFOVSection maxMillerViewRad = toRadians(maxMillerViewDeg);
    static constexpr tFOVSection maxGallViewRad = toRadians(maxGallViewDeg);

    /// With all four records at their default, directions map to themselves.
    Mapper() = default;
    /// Sets the records of one direction.
    Mapper(bool inverse, const mappingTransform& src, const mappingTransform& dst);

    void setSrcTransform(const mappingTransform& record);
    void setDstTransform(const mappingTransform& record);
    void setInverseSrcTransform(const mappingTransform& record);
    void setInverseDstTransform(const mappingTransform& record);

    const mappingTransform& srcTransform() const { return src_; }
    const mappingTransform& dstTransform() const { return dst_; }
    const mappingTransform& inverseSrcTransform() const { return inverseSrc_; }
    const mappingTransform& inverseDstTransform() const { return inverseDst_; }

    /// Computes the derived fields of a record for its role.
    static void update(mappingTransform& record, bool isSource);

    /// Source pixel (z = 0) to destination pixel. False when the point lies outside a view's depth range (it is
    /// projected all the same) or the destination's lens cannot show it.
    bool transform(_t2DR& p) const;
    /// The two halves of transform().
    tvec4<double> sourceToDirection(const _t2DR& p) const;
    bool directionToDestination(const tvec4<double>& direction, _t2DR& p) const;

    /// Destination pixel to source pixel, which may lie outside the source. False, with x = y = -1 and a negative z,
    /// when there is none.
    bool inverseTransform(_t2DR& p) const;

    /// Map the columns x0, x0 + step, ... below x1 of row y; the result for column x goes to line[x].
    /// The inverse form marks the columns it skips as invalid.
    void transformLine(_t2DR* line, int x0, int x1, int step, int y) const;
    void inverseTransformLine(_t2DR* line, int x0, int x1, int step, int y) const;
    /// The same, leaving the skipped columns alone; some of them may be marked as invalid all the same.
    void inverseTransformColumns(_t2DR* line, int x0, int x1, int step, int y) const;

    /// Yaw in [0, 2 pi) and pitch, growing downwards, of a direction.
    static void vectorAngles(const tvec4<double>& v, double& yaw, double& pitch);
    static void vectorAngles(const _t2DR& v, double& yaw, double& pitch);
    /// The unit direction with these angles.
    static _t2DR anglesToVector(double yaw, double pitch);

    /// The inverse mapping takes yaw in (-pi, pi] for cylindrical and spherical sources, as one centred on yaw 0 needs.
    bool wrap360 = false;

private:
    bool directionToSource(const tvec4<double>& direction, _t2DR& p) const;
    void inverseTransformLine_map(_t2DR* line, int x0, int x1, int step, int y) const;
    void inverseTransformLine_view(_t2DR* line, int x0, int x1, int step, int y) const;

    mappingTransform src_;
    mappingTransform dst_;
    mappingTransform inverseSrc_;
    mappingTransform inverseDst_;
};

/// Yaw in [0, 2 pi) and pitch, growing upwards, of a direction.
void vec2angles(const tvec4<double>& v, double& yaw, double& pitch);

} // namespace vlx::VxRenderer
