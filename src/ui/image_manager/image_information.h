#pragma once

// What the image manager says about an image and about a lens group, as plain texts in the user's language and number
// format. A value that is not known is empty.

#include <QString>

#include <array>
#include <vector>

namespace vlx {
class PanoramaBase;
}

struct ImageInformation {
    QString fileName;
    QString size;
    QString depth;
    QString focalLength; ///< from the EXIF data: the 35 mm equivalent, then the real one in parentheses
    QString exposureTime;
    QString fNumber;
    QString iso;
    QString date;

    QString overlap; ///< these two of a single row
    QString offsetY;
    std::array<QString, 3> orientation; ///< yaw, pitch, roll
    std::array<QString, 5> viewpoint;   ///< yaw, pitch, x, y, z
    QString exposure;
    QString redBalance;
    QString blueBalance;

    bool first = false;
    bool connected = false; ///< part of the panorama; all images of a single row are
    bool viewpointZero = true;
};

/// A value in which the members differ reads "variabel".
struct GroupInformation {
    int imageCount = 0;
    QString size;
    QString depth;
    QString focalLength;
    QString lensType;

    // Of the connected members only.
    QString alignedFocalLength;
    QString fieldOfView;
    std::array<QString, 6> distortion; ///< a, b, c, d and the shift in x and y
    std::array<QString, 3> vignetting;
};

/// From the matching on, the image manager shows the results of the alignment.
bool showsAlignment(const vlx::PanoramaBase& panorama);

/// The image indices of every lens group. The copy that closes a single row's circle is left out.
std::vector<std::vector<int>> listedImages(const vlx::PanoramaBase& panorama);

ImageInformation getImageInformation(const vlx::PanoramaBase& panorama, int index);
GroupInformation getGroupInformation(const vlx::PanoramaBase& panorama, const std::vector<int>& members);
