#pragma once

#include "model/layers/layer_editing.h"
#include "render/overlap/image_hits.h"

#include <memory>
#include <optional>

namespace vlx {

class DisplayProps;

/// What picking and dragging need to know of a view, so that they work alike in all of them. It holds the view as it
/// is at the moment: make one for each event. Pixels are window positions.
class ViewGeometry {
public:
    /// A drag of a layer, from the press up to now.
    struct Stroke {
        tpoint press;
        tpoint pixel;
        _tpointd grabbed; ///< the point of the layer's picture under the press
        double startRotation = 0;
        double startSize = 0; ///< the scale of a flat layer, the field of view of a spherical one
    };

    /// The 3D view and the 2D view of a multi-row panorama that is being edited, and the view of any other panorama.
    static std::unique_ptr<ViewGeometry> ofCamera(const DisplayProps& props, const VirtualCamera& camera);
    static std::unique_ptr<ViewGeometry> ofMap(const DisplayProps& props);
    static std::unique_ptr<ViewGeometry> ofFlatPanorama(const DisplayProps& props);

    virtual ~ViewGeometry() = default;

    /// A selected one wins, then the one hit nearest to its centre. Images are hit in their work size.
    virtual ImageHit imageAt(const std::vector<InputImage*>& images, tpoint pixel) const = 0;
    virtual LayerHit layerAt(tpoint pixel) const = 0;
    /// Nothing beside the panorama.
    virtual std::optional<tvec4<double>> directionAt(tpoint pixel) const = 0;
    /// From the centre of the image, as the view shows it, to `pixel`; on a map the shorter way round.
    virtual _tpointd offsetFromCentre(const InputImage& image, tInputSize size, tpoint pixel) const = 0;
    virtual CursorShape resizeCursor(const _LayerImage& layer, _tpointd point) const = 0;

    virtual void moveFlatLayer(_LayerImage& layer, const Stroke& stroke) const = 0;
    virtual void rotateFlatLayer(_LayerImage& layer, const Stroke& stroke) const = 0;
    virtual void scaleLayer(_LayerImage& layer, const Stroke& stroke) const = 0;

    /// Turns an image, keeping its roll, until its point `grabbed` (without lens distortion) lies under `pixel`.
    void moveImage(InputImage& image, tInputSize size, _tpointd grabbed, tpoint pixel) const;
    /// Rolls it by the angle that the mouse has swept around its centre since the press.
    void rollImage(InputImage& image, tInputSize size, double startRoll, tpoint press, tpoint pixel) const;
};

} // namespace vlx
