/*
 * Runs the rectilinear dialog as a modal picker for a starting view. The caller's yaw, pitch and
 * hfov seed the dialog and are overwritten only once the user accepts.
 */
#include "ui/projection/view_picker.h"

#include "core/stream/stream_image.h"
#include "files/viewer/applet_interface.h"
#include "ui/projection/rectilinear_dialog.h"

using namespace vlx;

bool fovPreview(_AppletRecord* record, double* yaw, double* pitch, double* hfov, int width, int height, double minHfov,
                double maxHfov, ColorManagement* colorManagement, hdr::PostProcessTonemap* tonemapper)
{
    // A null image fails this cast as well, so the function returns before a dialog is built.
    const auto* panorama = dynamic_cast<const VxRenderer::StreamImage*>(record->image);
    if (!panorama)
        return false;

    RectilinearDialog dialog(record->parent);
    dialog.setWindowTitle(QObject::tr("Sichtfeld einstellen..."));
    dialog.enterFOVPreview();
    // The section starts at 0 whatever hStart is, which makes yaw count from the left edge: a
    // panorama from -180 to 180 becomes 0 to 360.
    dialog.setPanorama({.panorama = const_cast<VxRenderer::StreamImage*>(panorama),
                        .section = {0, record->hEnd - record->hStart, record->vTop, record->vBottom},
                        .type = record->spherical ? tTransformType::spherical : tTransformType::cylindrical,
                        .fullCircle = record->fullCircle != 0,
                        .colorManagement = colorManagement,
                        .postProcess = tonemapper},
                       nullptr);
    dialog.setToFOVPreview(width, height);
    dialog.setMinMaxHFov(minHfov, maxHfov);
    // Set last, when the panorama and the limits of the field of view are already in place.
    dialog.setView(*yaw, *pitch, *hfov);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *yaw = dialog.settings().pan;
    *pitch = dialog.settings().tilt;
    *hfov = dialog.settings().hfov;
    return true;
}
