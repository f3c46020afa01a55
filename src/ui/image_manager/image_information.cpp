/*
 * Reads a panorama project and renders its images and groups as display strings for the image
 * manager. An unknown value stays an empty string, which merging skips and the cell texts show as
 * a dash. For a single image, the file data, EXIF data, placement and exposure are gathered one
 * after another. For a group, the same kind of strings are merged over its members, so values
 * count as equal when they look equal after rounding. The project is not changed.
 */
#include "ui/image_manager/image_information.h"

#include "core/text/locale_text.h"
#include "formats/exif/exif_info.h"
#include "geometry/field_of_view.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/engine/panorama_base.h"
#include "model/single_row/exposure/exposure_correction.h"
#include "ui/image_manager/image_manager.h"
#include "ui/lenses/group_lens.h"
#include "ui/services/folders.h"
#include "ui/widgets/language/formatted.h"

#include <QDateTime>
#include <QLocale>

using namespace vlx;

namespace {

QString number(double value, int decimals, const char* unit = "")
{
    // Adding zero takes the sign off a negative zero.
    return QString::fromStdString(locale_sprintf("%.*f%s", decimals, value + 0.0, unit));
}

QString exposureValue(double ev)
{
    // The format writes a minus sign by itself but no plus sign: 0.5 becomes "+0.50 EV" in an
    // English locale.
    return (ev > 0 ? "+" : "") + number(ev, 2, " EV");
}

QString gainAsExposureValue(double gain)
{
    // The sign is reversed, so a gain of 2 reads as -1 EV. A gain of zero or less has no logarithm
    // and counts as unknown.
    return gain > 0 ? exposureValue(-std::log2(gain)) : QString();
}

const PanoImage* fullSizeImage(const PanoramaBase& panorama, const InputImage& image)
{
    // An imported panorama is measured by its work image. The result may be null, which the text
    // functions below turn into an empty string.
    return panorama.importedPano() ? image.workImage.get() : image.fullImage.get();
}

QString sizeText(const PanoImage* image)
{
    return image ? QString("%1 x %2").arg(image->width()).arg(image->height()) : QString();
}

QString depthText(const PanoImage* image)
{
    if (!image)
        return {};
    return formatted(ImageManageWidget::tr("%d Bit/Kanal (%s)"), getBitsPerSample(image->pixelType()),
                     QString(isFloat(image->pixelType()) ? "float" : "integer"));
}

QString focalLengthText(const ExifInfo* exif)
{
    double real = 0, equivalent = 0;
    PanoramaMetadata::getExifFocalLength(real, equivalent, exif);
    const QString first = equivalent > 0 ? number(equivalent, 2, "mm") : QString();
    return real > 0 ? QString("%1 (%2)").arg(first.isEmpty() ? "??" : first, number(real, 2, "mm")) : first;
}

QString lensTypeText(tLens lens)
{
    if (lens == tLens::fullFrameFisheye)
        return ImageManageWidget::tr("Vollbild-Fischauge (fullframe)");
    if (lens == tLens::circularFisheye)
        return ImageManageWidget::tr("Rundbild-Fischauge (circular)");
    return ImageManageWidget::tr("reguläres Objektiv");
}

void addExif(ImageInformation& information, const ExifInfo& exif)
{
    // The getters deliver a number along with the text; it is dropped here, and a getter that
    // returns false leaves the field empty.
    const auto textOf = [&](auto getter) {
        double value = 0;
        std::string text;
        return (exif.*getter)(value, text) ? QString::fromStdString(text) : QString();
    };
    information.exposureTime = textOf(&ExifInfo::getExposureTime);
    information.fNumber = textOf(&ExifInfo::getfNumber);
    information.iso = textOf(&ExifInfo::getISO);
    // A date that does not fit the pattern parses to an invalid QDateTime, whose text is empty, so
    // it is shown as unknown.
    if (std::string date; exif.getCreationDate(date))
        information.date = QLocale::system().toString(
            QDateTime::fromString(QString::fromStdString(date), "yyyy:MM:dd HH:mm:ss"), QLocale::ShortFormat);
}

void addPlacement(ImageInformation& information, const PanoramaBase& panorama, const InputImage& image)
{
    const tImageProjection& placed = image.projection;
    if (image.workImage) {
        information.overlap = QString::number(image.workImage->info.overlapWidth);
        information.offsetY = QString::number(image.workImage->info.offsetY);
    }
    if (showsAlignment(panorama))
        information.orientation = {number(placed.orientation.yaw, 2, "°"), number(placed.orientation.pitch, 2, "°"),
                                   number(placed.orientation.roll, 2, "°")};
    // This order fixes the meaning of the links "vp1" to "vp5" in the viewpoint cell.
    const std::array viewpoint{placed.vpYaw, placed.vpPitch, placed.vpX, placed.vpY, placed.vpZ};
    std::ranges::transform(viewpoint, information.viewpoint.begin(), [](double value) { return number(value, 3); });
    // Compares the exact numbers, not their texts: 0.0001 is displayed as 0.000 but does not count
    // as zero.
    information.viewpointZero = viewpoint == decltype(viewpoint){};
}

void addExposure(ImageInformation& information, const PanoramaBase& panorama, const InputImage& image)
{
    if (!panorama.isMultiRow()) {
        // The single-row model yields an exposure but no white balance, so both balance fields
        // stay empty. A multi-row image without a correction model leaves all three empty.
        information.exposure =
            exposureValue(singlerow::OldSRExposureCorrection::totalEV(panorama.options.config, &image));
    } else if (const VxRegistration::ExposureCorrection* model = image.projection.exposure.get()) {
        information.exposure = exposureValue(model->totalEV());
        information.redBalance = gainAsExposureValue(model->totalWB(VxRegistration::whiteBalanceRed));
        information.blueBalance = gainAsExposureValue(model->totalWB(VxRegistration::whiteBalanceBlue));
    }
}

QString variable()
{
    return ImageManageWidget::tr("variabel");
}

// Empty members are ignored. Two equal values stay as they are, and a differing one turns the
// result into the word for "variable", which then persists, since no later value equals it.
void merge(QString& common, const QString& member)
{
    if (!member.isEmpty())
        common = common.isEmpty() || common == member ? member : variable();
}

void mergeAlignedLens(GroupInformation& group, const PanoramaBase& panorama, const InputImage& image)
{
    const _panoconfig& config = panorama.options.config;
    if (showsAlignment(panorama) && config.focalLength > 0) {
        // Multi-row images each carry their own field of view; otherwise it is computed from the
        // common focal length and the lens type.
        const double fov = panorama.isMultiRow()
                               ? image.projection.orientation.fov
                               : fieldOfView(panorama, image, config.focalLength, projectLensType(panorama));
        merge(group.alignedFocalLength, number(config.focalLength, 2, "mm"));
        merge(group.fieldOfView, number(fov, 2, "°"));
    }
    // An image without coefficients adds nothing, so it does not make the group's values variable.
    if (const auto distortion = distortionOf(image))
        for (size_t i = 0; i < distortion->size(); ++i)
            merge(group.distortion[i], number((*distortion)[i], 4));
    if (const auto vignetting = vignettingOf(image))
        for (size_t i = 0; i < vignetting->size(); ++i)
            merge(group.vignetting[i], number((*vignetting)[i], 3));
}

} // namespace

bool showsAlignment(const PanoramaBase& panorama)
{
    // Relies on the steps being declared in their order of progress, so that later ones count too.
    return panorama.status.processingStep >= ProcessingStep::matched;
}

std::vector<std::vector<int>> listedImages(const PanoramaBase& panorama)
{
    // In a 360° single-row project that has been started, the last entry counts as a copy and is
    // not listed: of five entries, indices 0 to 3 remain.
    const bool endsWithCopy = !panorama.isMultiRow() && panorama.options.config.is360 && panorama.images.size() >= 2 &&
                              panorama.status.processingStep >= ProcessingStep::started;
    std::vector<std::vector<int>> groups(panorama.numberOfAlignGroups());
    // Group numbers out of range fall into the first or last group, so no image is lost. The clamp
    // needs at least one group to exist.
    for (int i = 0; i < panorama.images.size() - (endsWithCopy ? 1 : 0); ++i)
        groups[std::clamp<int>(panorama.images[i]->stitchParams.alignGroup, 0, int(groups.size()) - 1)].push_back(i);
    return groups;
}

ImageInformation getImageInformation(const PanoramaBase& panorama, int index)
{
    // The index must be valid; it counts in the project's image list, as do the indices from
    // listedImages().
    const InputImage& image = *panorama.images[index];
    ImageInformation information;
    information.first = index == 0;
    information.connected = isInPanorama(panorama, image);
    information.fileName = QString::fromStdWString(ExtractFileName(GetImageFilePath(&panorama, index)));
    information.size = sizeText(fullSizeImage(panorama, image));
    information.depth = depthText(fullSizeImage(panorama, image));
    information.focalLength = focalLengthText(image.metadata.exif.get());
    if (image.metadata.exif)
        addExif(information, *image.metadata.exif);
    addPlacement(information, panorama, image);
    addExposure(information, panorama, image);
    return information;
}

GroupInformation getGroupInformation(const PanoramaBase& panorama, const std::vector<int>& members)
{
    GroupInformation group;
    group.imageCount = int(members.size());
    group.lensType = lensTypeText(projectLensType(panorama));
    for (const int index : members) {
        const InputImage& image = *panorama.images[index];
        merge(group.size, sizeText(fullSizeImage(panorama, image)));
        merge(group.depth, depthText(fullSizeImage(panorama, image)));
        merge(group.focalLength, focalLengthText(image.metadata.exif.get()));
        // Images that are not in the panorama still count towards size, depth and focal length,
        // but have no say in the aligned values.
        if (isInPanorama(panorama, image))
            mergeAlignedLens(group, panorama, image);
    }
    // The unit is added after merging, so that an unknown size stays empty and a variable one goes
    // without it: "4000 x 3000" becomes "4000 x 3000 Pixel".
    if (!group.size.isEmpty() && group.size != variable())
        group.size += ImageManageWidget::tr(" Pixel");
    return group;
}
