#pragma once

// Where source images lie on the sphere: picking and dragging. Directions need not be normalised.
// Everything here may run on worker threads.

#include "geometry/camera/virtual_camera.h"
#include "geometry/mapping/mapper.h"
#include "photo/input_image.h"

#include <vector>

namespace vlx {

/// The yaw in [0, 2 pi) and the pitch, growing downwards, of an image pixel.
void getInWorldDirection(const InputImage* image, tInputSize size, double x, double y, double& yaw, double& pitch);

/// The mapper whose inverse direction leads from world directions into `image`. It borrows the image's lens.
VxRenderer::Mapper directionToImageMapper(const InputImage& image, tInputSize size);

/// Whether the image, which may be null, shows `direction`. (x, y) receives the pixel, on a miss too.
bool hitsImage(const InputImage* image, tInputSize size, const tvec4<double>& direction, double& x, double& y);
bool hitsImage(const tImageDimension& size, const VxRenderer::Mapper& mapper, const tvec4<double>& direction, double& x,
               double& y);

/// As hitsImage(), but a miss is tried again with the direction turned by the tolerance.
bool hitsImageNearly(const InputImage* image, tInputSize size, const tvec4<double>& direction, double toleranceDeg);
bool hitsImageNearly(const tImageDimension& size, const VxRenderer::Mapper& mapper, const tvec4<double>& direction,
                     double toleranceDeg);

/// Whether `b` shows what `a` shows at `pixelA`. `pixelB` receives the place, on a miss too.
bool hitsOtherImage(const InputImage* a, const _tpointd& pixelA, const InputImage* b, _tpointd& pixelB,
                    tInputSize size);

struct ImageHit {
    int index = -1; ///< Position in the list; -1 for no hit.
    _tpointd pixel{-1, -1};
    _tpointd ideal; ///< The same point without lens distortion.
};

/// The image seen at pixel (x, y) of the output with the inverse record `output`: the first one, or with `nearest` the
/// one whose centre is closest. With `preferSelected` a selected image wins, and otherwise the last or nearest one.
ImageHit getImageAt(const VxRenderer::mappingTransform& output, const std::vector<InputImage*>& images, tInputSize size,
                    double x, double y, bool nearest, bool preferSelected);
/// The same for a view of width x height pixels.
ImageHit getImageAt(const VirtualCamera& camera, const std::vector<InputImage*>& images, tInputSize size, int x, int y,
                    int width, int height, bool nearest, bool preferSelected);

/// The yaw and pitch in degrees that, with the roll kept, turn an image point to the world direction `to`.
/// `from` is the point in the image's own frame: (x, y, plane distance, 0), with x and y measured from the centre.
void imageAngles(const InputImage* image, tInputSize size, const tvec4<double>& from, const tvec4<double>& to,
                 double& yaw, double& pitch);

} // namespace vlx
