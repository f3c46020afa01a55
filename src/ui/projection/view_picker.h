#pragma once

struct _AppletRecord;
namespace vlx {
class ColorManagement;
namespace hdr {
class PostProcessTonemap;
}
} // namespace vlx

/// Lets the user pick the view of the record's image that the interactive viewer starts with, for a window of
/// `width` x `height`. Angles are degrees: `yaw` from the panorama's left edge, `pitch` growing downwards. False, and
/// the view unchanged, when the user cancels or the record has no stream image. The last two arguments may be null.
bool fovPreview(_AppletRecord* record, double* yaw, double* pitch, double* hfov, int width, int height, double minHfov,
                double maxHfov, vlx::ColorManagement* colorManagement, vlx::hdr::PostProcessTonemap* tonemapper);
