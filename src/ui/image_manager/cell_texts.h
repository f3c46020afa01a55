#pragma once

// The rich texts of the image manager. Values are escaped, and unknown ones read "-". Table cells have the class
// "label" or "value" and links the class of their target; the delegate's style sheet colours them by that.

#include "model/engine/panorama_status.h"
#include "ui/image_manager/image_information.h"

/// The kinds of information that the user has chosen to see. The settings file stores the bits.
enum tIMCategories : int { propertiesCategory = 1, alignmentCategory = 2, exposureCategory = 4 };

/// What the texts depend on, apart from their values.
struct CellContext {
    vlx::tPanoramaType kind = vlx::tPanoramaType::multiRow;
    bool aligned = false;
    int categories = propertiesCategory;
};

/// The lines that stand beside the thumbnail in a tooltip.
QString getTooltip(const ImageInformation& image);
QString getImgFileHTML(const ImageInformation& image);
QString getImgPropertiesHTML(const ImageInformation& image);
QString getImgYPRHTML(const ImageInformation& image, const CellContext& context);
QString getImgViewpointDataHTML(const ImageInformation& image, const CellContext& context);
QString getImgExposureDataHTML(const ImageInformation& image, const CellContext& context);
/// The lens link and the vignetting link show their coefficients while `hoveredLink` is their target.
QString getGroupPropertiesHTML(const GroupInformation& group, const CellContext& context, const QString& hoveredLink);

/// False for no link, and for those of a single row's lens, which only reveal their coefficients.
bool isActiveLink(const QString& target);
