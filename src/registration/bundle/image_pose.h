/*
 * Turns an image's placement into a flat array of eight doubles and back, so that a caller can
 * walk the values by index and test each against its alignment flag.
 */
#pragma once

#include "geometry/camera/image_projection.h"
#include "photo/stitch_parameters.h"

#include <array>

namespace vlx::VxRegistration {

/// The values of an image's placement that its alignment flags can free. Angles are degrees.
using ImagePose = std::array<double, 8>;

// These indices must keep step with the order of poseFlags and of the list in poseOf(): index 3,
// for example, is the viewpoint yaw, freed by 0x8.
enum PoseValue : size_t {
    poseYaw,
    posePitch,
    poseRoll,
    poseViewpointYaw,
    poseViewpointPitch,
    poseViewpointX,
    poseViewpointY,
    poseViewpointZ,
};

/// The flag that frees each value.
inline constexpr std::array<tAlignFlags, 8> poseFlags{alignYaw, alignPitch, alignRoll, 0x8, 0x10, 0x40, 0x80, 0x100};

inline ImagePose poseOf(const ImagePlacement& placement)
{
    const _ImageOrientation& rotation = placement.orientation;
    return {rotation.yaw,      rotation.pitch, rotation.roll, placement.vpYaw,
            placement.vpPitch, placement.vpX,  placement.vpY, placement.vpZ};
}

inline void setPose(ImagePlacement& placement, const ImagePose& pose)
{
    // The pose has no slot for the field of view, so the placement's own is carried over;
    // placeFirstImage() sets it separately.
    placement.orientation = {pose[poseYaw], pose[posePitch], pose[poseRoll], placement.orientation.fov};
    placement.vpYaw = pose[poseViewpointYaw];
    placement.vpPitch = pose[poseViewpointPitch];
    placement.vpX = pose[poseViewpointX];
    placement.vpY = pose[poseViewpointY];
    placement.vpZ = pose[poseViewpointZ];
}

} // namespace vlx::VxRegistration
