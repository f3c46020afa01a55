#pragma once

#include "core/math/rect.h"
#include "model/multi_row/panorama_multi_row.h"
#include "ui/preview/overview/force_layout.h"

#include <vector>

class QImage;
class QString;

namespace vlx {

class DisplayProps;
class LineDrawer;

/// The overview of a multi-row project's images: a list or the capture grid before alignment, and afterwards a cloud
/// in which linked images are joined by lines that show their alignment error.
///
/// Overview coordinates are window coordinates plus the scroll position. An index is an image's place in the project.
class ThumbnailRenderer {
public:
    /// Redraws all of `image`.
    void render(PanoramaMultiRow* engine, const DisplayProps* props, QImage& image);
    /// Lays the overview out for the present viewport and tells the engine its size.
    void SizeUpdate(DisplayProps* props);
    /// Lays out the cloud. The costly part is redone only when the links have changed.
    void updateCloudThumbPositions(PanoramaMultiRow* engine);

    /// The thumbnail of an image in overview coordinates, widened by `grow` on every side.
    trect getThumbPosition(PanoramaMultiRow* engine, int index, int grow = 0) const;
    /// False for an image that the last layout of the cloud set aside as unassigned.
    bool isConnected(int index) const;
    /// The image at a window position, or -1.
    int hitsThumb(int x, int y, PanoramaMultiRow* engine, const DisplayProps* props) const;
    /// The link, as a position in the largest matched set, whose label was last drawn at a window position, and its
    /// two images; -1 for all three when there is none.
    int hitsEdge(int x, int y, PanoramaMultiRow* engine, int* first, int* second) const;

    /// From green for a small alignment error (percent) to red for a large one.
    static uint32_t getRMSERColor(double error);
    /// The mean error of a set, which may be null, with a verdict: that of the pairs that place the images
    /// (VxRegistration::placingError()), as the warning of a poor match judges it.
    static QString getHeadline_2(const VxMatching::ImagePairsList* set);

    /// The side of the square that a thumbnail fits into, in all windows.
    static inline int& thumbSize = OverviewMetrics::thumbSize;

    int hoverEdge = -1;  ///< the link under the mouse
    int hoverThumb = -1; ///< the image under the mouse

private:
    struct Paint;

    void updateLayout(PanoramaMultiRow* engine, int width);
    void updateThumbScale(const PanoramaMultiRow& engine);
    trect getThumbRect(PanoramaMultiRow& engine, int index) const;
    tpoint thumbCenter(PanoramaMultiRow& engine, int index) const;

    void drawThumbnails(const Paint& paint) const;
    void drawGridCaptions(const Paint& paint) const;
    void drawGridLinks(const Paint& paint) const;
    void RedrawBands(const Paint& paint) const;
    void drawCloudCaptions(const Paint& paint) const;
    void drawCloudLinks(const Paint& paint);

    std::vector<_thumbs_edge> edges_;       ///< link i belongs to pair i of the largest matched set
    std::vector<_tpointd> layoutPositions_; ///< of the connected images, as the force model left them
    std::vector<tpoint> centers_;           ///< of all images in the cloud layout, by index
    std::vector<int> unconnectedImages_;
    std::vector<trect> edgeLabels_; ///< window coordinates, right and bottom included
    int cloudTop_ = 0;              ///< the height of what stands above the cloud
    double thumbScale_ = 1;
};

} // namespace vlx
