#pragma once

#include "geometry/camera/virtual_camera.h"
#include "geometry/projection_settings.h"
#include "render/projection/projection.h"

#include <memory>

namespace vlx {

class tbaseImageProperties;

/// Re-projects a finished cylindrical or spherical panorama into a view or another projection.
///
/// Set-up calls take degrees and may come in any order. A view's yaw counts from the panorama's left edge, and the
/// pitch given to them grows downwards. The const members may run on several threads at once.
class PanoramaTransform {
public:
    /// `source` is a PanoImage or a StreamImage, borrowed; it may be null when nothing is rendered from it.
    /// `section` is what it covers, in **radians**. `progressInfo` is borrowed too.
    PanoramaTransform(tbaseImageProperties* source, const tFOVSection& section, tTransformType sourceType,
                      ProgressCallback progress = {}, const _tprogress_info* progressInfo = nullptr);

    VirtualCamera& getCamera() { return camera_; }
    const VirtualCamera& getCamera() const { return camera_; }
    void setDstProjectionType(tTransformType type) { dstProjectionType_ = type; }
    tTransformType getDstProjectionType() const { return dstProjectionType_; }
    /// Whether a rectilinear view is kept inside the panorama; see testConstraints().
    void setCheckContraints(bool on) { checkConstraints_ = on; }
    bool getCheckConstraints() const { return checkConstraints_; }
    void setRenderSize(int width, int height) { renderSize_ = {width, height}; }
    void getRenderSize(int& width, int& height) const;
    int dstWidth() const { return renderSize_.width; }
    int dstHeight() const { return renderSize_.height; }
    /// Whether the panorama's left and right edges meet.
    bool full360() const;

    /// Turns the panorama before it is projected.
    void setImgMatrix(const tmatrix4x4<double>& matrix, const tmatrix4x4<double>& inverse);
    void setTransform(double yaw, double pitch, double roll);
    const tmatrix4x4<double>& imgMatrix() const { return imgMatrix_; }

    void setView(double yaw, double pitch, double roll, double fov);
    /// Also levels the camera.
    void setMinMaxHFov(double minFov, double maxFov);
    /// For the little planet and the fisheyes. `mix` leads from a rectilinear picture (0) to the full effect (1).
    void setFisheyeView(tTransformType type, double yaw, double pitch, double fov, double mix, bool fullFrame);
    void setPaniniParams(double distance, double topCompression, double bottomCompression, double extra);
    /// In half widths and half heights of a Pannini output; (1, 1) is its centre.
    void setVanishingPoint(double x, double y) { vanishingPoint_ = {x, y}; }
    /// The part of a map to show: its place, 0..1 each way, and the angle along the map's long axis.
    void setImageSection(double x, double y, double angle);
    /// Everything that `settings` says about the projection `type`, but not the size.
    void setTransformParameters(const ProjectionSettings& settings, tTransformType type, bool constraints);

    // Rendering through the caller's own RenderPath, whose only record is the panorama. `approximate` interpolates the
    // mapping. `wrap` lets a map output show both sides of the panorama's centre; whole maps need it.
    void transform(RenderPath* path, int width, int height, bool approximate, bool wrap) const;
    void transformPartial(RenderPath* path, int width, int height, const trect& rect, bool approximate,
                          bool wrap) const;
    /// Prepares renderTile() and reduces the size to what the projection can fill.
    void updateProjection(int& width, int& height, bool approximate, bool wrap);
    void renderTile(const RenderPath& path, const trect& rect) const;

    /// New images in the source's pixel type, empty where the panorama shows nothing. `crop` reduces the render size
    /// to what the projection fills.
    std::unique_ptr<PanoImage> renderPanoImage(tInterpolationMode mode, bool wrap, bool crop) const;
    std::unique_ptr<VxRenderer::StreamImage> renderStreamImage(tInterpolationMode mode, bool wrap, bool crop) const;
    /// Fills `target` at its own size. False when the source or the target could not be read or written.
    bool renderStreamImage(VxRenderer::StreamImage* target, tInterpolationMode mode, bool wrap, const InternalCMS& cms,
                           tmapLineType type) const;
    /// New 8-bit images, opaque white where the panorama shows nothing: the whole output, or a cut of it.
    std::unique_ptr<VxRenderer::StreamImage> rendersRGBDSImage(tInterpolationMode mode, bool wrap) const;
    std::unique_ptr<VxRenderer::StreamImage> renderTileImage(tInterpolationMode mode, int width, int height, int x,
                                                             int y) const;

    /// What the projection fills of the render size; right and bottom of `rect` are inclusive.
    void getActualRenderSize(trect& rect, int& width, int& height) const;
    /// The rows (inclusive) of a constrained rectilinear view whose middle shows the panorama; else all rows.
    void getRectilinearHeight(int& top, int& bottom, int& height) const;
    /// Makes the largest size of the shape width : height within the area the render size, then gives the size that
    /// the projection fills and the offset that centres it.
    void fitSizeIntoRectangle(int& width, int& height, int& x, int& y, int areaWidth, int areaHeight);
    /// For the map projections, stores the size that this set-up fills in `settings`.
    void checkMaxMapProjectionSize(ProjectionSettings& settings) const;
    /// The width, or the height, at which the output's centre has the resolution of the panorama; -1 when unknown.
    double getFullDstSize(bool& isHeight) const;
    double getDstPercentage(double width, double height) const;
    static bool getTotalSizeFromFOV(tTransformType type, double angle, int width, int height, tSize& total);

    /// Takes a pixel of a rectilinear view straight to the panorama. Angles are radians.
    void transform(_t2DR& p, double yaw, double pitch, double fov, int width, int height) const;
    /// The direction seen at a pixel of the rectilinear view, as VirtualCamera::vectorAngles() gives it.
    static void vectorAngles(const _tpointd& pixel, double& yaw, double& pitch, const PanoramaTransform* engine);

    /// Corrects a rectilinear view (radians, pitch downwards) so that it stays inside the panorama; a second call
    /// refines the result. Does nothing for other outputs or without setCheckContraints().
    static void testConstraints(double& yaw, double& pitch, double& fov, const PanoramaTransform* engine);

private:
    class ViewConstraints;

    VxRenderer::mappingTransform sourceMapping() const;
    /// Reduces the size of a map output. The type is `none` for an output that cannot be rendered.
    VxRenderer::mappingTransform outputMapping(tSize& size) const;
    VxRenderer::mappingTransform panniniMapping(const tSize& size) const;
    VxRenderer::mappingTransform azimuthalMapping(const tSize& size) const;
    VxRenderer::ProjectionWrap360 preparedProjection(tSize& size, bool approximate, bool wrap) const;
    bool renderInto(tmapLineRecord record, tmapLineType type, tInterpolationMode mode, tSize size, const trect& rect,
                    bool wrap) const;
    std::unique_ptr<VxRenderer::StreamImage> renderOnWhite(tInterpolationMode mode, const trect& rect, bool wrap) const;

    tSize filledSize() const;
    /// Source pixels per pixel at the centre of a rectilinear view.
    double pixelScale(double fov) const;
    /// How far below the horizon a row of the source lies on a cylinder of its radius, in pixels.
    double heightOfRow(double row) const;
    /// How far below the centre of a view with this pitch that row appears, in source pixels.
    double viewOffsetOfRow(double row, double pitch) const;

    tbaseImageProperties* source_;
    tSize srcSize_{1, 1};
    tFOVSection section_;
    tTransformType srcProjectionType_;
    double pixelsPerRadian_;
    double horizonRow_;
    tmatrix4x4<double> imgMatrix_;
    tmatrix4x4<double> invImgMatrix_;

    tTransformType dstProjectionType_ = tTransformType::rectilinear;
    tSize renderSize_{100, 100};
    VirtualCamera camera_{1, 160};
    bool checkConstraints_ = true;
    double viewFov_ = 120; ///< Not held to the camera's maximum; for the Pannini output.
    double fisheyeFov_ = 180;
    double planetFov_ = 90;
    double planetTilt_ = 90;
    double fisheyeMix_ = 1;
    bool fisheyeFullFrame_ = false;
    double paniniCompression_ = 1;
    std::array<double, 3> paniniParams_{};
    _tpointd vanishingPoint_{1, 1};
    _tpointd sectionPosition_{0.5, 0.5};
    double sectionAngle_ = 360;

    VxRenderer::ProjectionWrap360 projection_{/*approximate=*/false};
    ProgressCallback progress_;
    const _tprogress_info* progressInfo_;
};

} // namespace vlx
