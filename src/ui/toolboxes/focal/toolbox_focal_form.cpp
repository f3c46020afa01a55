/*
 * Brings the focal length page into line with the project and keeps the camera settings consistent
 * while doing so. formUpdate first corrects the configuration, then passes the project to
 * showCameraType and showFocalLength, and the latter ends in updateHFovLabel. updateCamBox is a
 * separate path: it turns the camera metadata into two lines of text and decides whether the EXIF
 * focal length applies. The two paths meet in the widgets, since showCameraType reads the text
 * that updateCamBox left in the second camera label.
 */
#include "ui/toolboxes/focal/toolbox_focal.h"

#include "ui_toolbox_focal.h"

#include "geometry/field_of_view.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/focal/lens_settings.h"
#include "ui/widgets/language/formatted.h"
#include "ui/widgets/numbers/show_value.h"

using namespace vlx;

namespace {

/// Of an unknown camera's make, and of its model.
constexpr int cameraNameWidth = 140;

QString shortened(const QWidget* label, const std::string& name)
{
    // The width is measured in the label's own font, so the same name may be cut at a different
    // letter when the font changes.
    return label->fontMetrics().elidedText(QString::fromStdString(name), Qt::ElideRight, cameraNameWidth);
}

} // namespace

// This does more than display: it also writes to the configuration. The corrections come before
// the show methods because those read the same configuration and would otherwise show a choice
// that no longer holds.
void ToolboxFocal::formUpdate(PanoramaProject* project)
{
    PanoramaBase& engine = *project->panorama();
    _panoconfig& config = project->options().config;
    LensSettings settings(engine);
    config.configValid = true;

    const bool fisheye = isFisheye(settings.lens());
    // A digital camera without an EXIF focal length has nothing to follow, so the choice is
    // dropped here and the focal length fields become editable again in showFocalLength.
    if (config.cameraType == CameraType::digital && !settings.hasExifFocalLength())
        config.useExif = false;
    // The converter row is hidden for fisheye lenses below, so a converter left switched on could
    // not be switched off by the user.
    if (fisheye)
        config.useConverter = false;
    if (engine.isMultiRow() && config.cameraType == CameraType::digital)
        settings.followExif();

    showCameraType(*project);
    showFocalLength(*project);
    // The enum value serves as the row number, so the entries of the combo box must stay in the
    // order of tLens. The camera type and focal mode boxes rely on the same match.
    ui_->lensCombo->setCurrentIndex(int(settings.lens()));
    ui_->vignettingBox->setChecked(settings.correctsVignetting());
    ui_->cropImgButton->setVisible(settings.lens() == tLens::circularFisheye);
    ui_->converterRow->setVisible(!fisheye);

    // A single row of fisheye images becomes a multi-row project on OK.
    const bool singleRow = !engine.isMultiRow() && !fisheye;
    // The simple projection choice and the advanced section exclude each other: a single row of
    // normal images gets the first, a multi-row project or fisheye images get the second.
    ui_->projHorWidget->setVisible(singleRow);
    ui_->advancedAccordion->setVisible(!singleRow);
    ui_->advancedWidget->setVisible(!singleRow);
    ui_->gridAccordion->setVisible(engine.isMultiRow());

    ui_->projComboBox->setCurrentIndex(config.spherical ? 1 : 0);
    ui_->projComboBox->setToolTip(config.spherical ? tr("Panorama wird auf eine Kugelform projiziert")
                                                   : tr("Panorama wird auf eine Zylinderform projiziert"));
    ui_->projComboBox->setStatusTip(ui_->projComboBox->toolTip());
    // The stored horizon is a fraction that runs against the displayed percentage: 0.3 is shown as
    // 70. While no horizon is set, the disabled field shows the middle, 50.
    showValue(ui_->horizonEdit, config.horizonSet ? qRound(100 - 100 * config.horizon) : 50);
    ui_->horizonEdit->setEnabled(config.horizonSet);

    ui_->detectionBox->setCurrentIndex(config.detectionQuality);
    ui_->badCPRemovalBox->setChecked(config.autoOptimize);
    ui_->metaDataAlignBox->setChecked(engine.gridAlign.metaDataEnabled());
    ui_->metaDataAlignBox->setEnabled(engine.gridAlign.metaDataAvailable(engine.images));
}

void ToolboxFocal::showCameraType(PanoramaProject& project)
{
    const _panoconfig& config = project.options().config;
    const PanoramaMetadata& camera = project.metadata();
    const bool digital = config.cameraType == CameraType::digital;

    ui_->camTypeBox->setCurrentIndex(int(config.cameraType));
    ui_->focalBox->setTitle(digital ? tr("Brennweite (35mm-Kleinbild-Äquivalent)") : tr("Brennweite"));
    ui_->camLabel1->setVisible(digital);
    // The second label is empty when updateCamBox found no focal length to report, and hiding it
    // then avoids a blank line.
    ui_->camLabel2->setVisible(digital && !ui_->camLabel2->text().isEmpty());
    // The button appears when the EXIF data names both make and model and gives a focal length,
    // yet no model name has been filled in for the camera.
    ui_->defineButton->setVisible(digital && !camera.exifMake.empty() && !camera.exifModel.empty() &&
                                  camera.focalLength != 0 && camera.modelName.empty());

    ui_->filmSizeLabel->setVisible(!digital);
    ui_->filmSizeRow->setVisible(!digital);
    // The size is visible for both kinds of film but can be edited only for otherFilm. The cast
    // gives the list elements one common type, without which the initializer list could not be
    // deduced.
    for (QWidget* control : {static_cast<QWidget*>(ui_->filmSizeLabel), ui_->filmSizeRow})
        control->setEnabled(config.cameraType == CameraType::otherFilm);
    showValue(ui_->filmWidth, config.filmWidth);
    showValue(ui_->filmHeight, config.filmHeight);
}

void ToolboxFocal::showFocalLength(PanoramaProject& project)
{
    const _panoconfig& config = project.options().config;
    const bool digital = config.cameraType == CameraType::digital;
    // EXIF counts only for a digital camera, so a useExif flag that is still set has no effect on
    // the page while a film type is selected.
    const bool fromExif = digital && config.useExif;
    const bool given = config.focalMode != FocalMode::automatic;

    ui_->exifButton->setVisible(digital && project.metadata().focalLength35mm != 0);
    ui_->exifButton->setChecked(fromExif);
    ui_->exifButton->setIcon(
        AccordionButton::createIcon(fromExif ? AccordionIconType::greenDot : AccordionIconType::redDot));

    ui_->focalLengthMode->setCurrentIndex(int(config.focalMode));
    ui_->focalLengthMode->setEnabled(!fromExif);
    ui_->focLabel1->setEnabled(given);
    showValue(ui_->focalLength, config.presetFocalLength);
    // The field is open when the user has to supply a value: not in automatic mode, and not while
    // EXIF supplies it.
    ui_->focalLength->setEnabled(given && !fromExif);
    ui_->hfovLabel1->setEnabled(given && !fromExif);
    showValue(ui_->estEdit, config.focalTolerance);
    ui_->estEdit->setEnabled(config.focalMode == FocalMode::estimated);
    ui_->estLabel1->setEnabled(config.focalMode == FocalMode::estimated);
    updateHFovLabel(project);

    const bool converted = fromExif && config.useConverter;
    ui_->converterBox->setChecked(config.useConverter);
    ui_->converterBox->setEnabled(fromExif);
    // The factor is stored in thousandths, so 1500 is shown as 1.5. When no converter applies, the
    // field shows the neutral factor 1 and the stored factor stays as it is.
    showValue(ui_->converterEdit, converted ? config.converterFactor / 1000.0 : 1);
    ui_->converterEdit->setEnabled(converted);
    ui_->converterLabel1->setEnabled(converted);
    ui_->converterLabel2->setEnabled(converted);
}

// Computes the angle from the first image's proportions, the film size and the preset focal
// length, so it describes the setting and not an aligned result. With no image there are no
// proportions, and a dash is shown.
void ToolboxFocal::updateHFovLabel(PanoramaProject& project)
{
    PanoramaBase& engine = *project.panorama();
    const PanoImage* image = engine.images.empty() ? nullptr : engine.images.workImg(0);
    if (!image)
        return ui_->hfovLabel1->setText(tr("( HFOV: - )"));

    const _panoconfig& config = project.options().config;
    const double hfov = tMath::hfovFromFocalLength(config.presetFocalLength, config.filmWidth, config.filmHeight,
                                                   image->width(), image->height(), LensSettings(engine).lens());
    ui_->hfovLabel1->setText(formatted(tr("( HFoV: %.2f° )"), hfov));
}

void ToolboxFocal::updateCamBox(ProjectView* window)
{
    const PanoramaMetadata& camera = window->project()->metadata();
    _panoconfig& config = window->project()->options().config;
    const double focal = camera.focalLength, equivalent = camera.focalLength35mm;
    // A camera is known when it has a model name and a 35mm equivalent. Otherwise it still counts
    // as named if EXIF gives at least a make or a model, and those raw names are shown.
    const bool known = equivalent != 0 && !camera.modelName.empty();
    const bool named = !camera.exifMake.empty() || !camera.exifModel.empty();

    QString name = tr("Keine EXIF-Information"), lens;
    if (known) {
        name = formatted(tr("Kamera: %s %s"), QString::fromStdString(camera.makeName),
                         QString::fromStdString(camera.modelName));
        lens = formatted(tr("Brennweite: %.2fmm ( = %.2fmm im KB-Format)"), focal, equivalent);
    } else if (named) {
        name = formatted(tr("Unbekannte Kamera: %s; %s"), shortened(ui_->camLabel1, camera.exifMake),
                         shortened(ui_->camLabel1, camera.exifModel));
        if (focal != 0)
            lens = equivalent != 0 ? formatted(tr("Brennweite: %.2fmm ( = %.2fmm im 35mm-Format)"), focal, equivalent)
                                   : formatted(tr("Brennweite: %.2fmm ( = ?? im 35mm-Format)"), focal);
    }
    ui_->camLabel1->setText(name);
    ui_->camLabel2->setText(lens);

    // EXIF data shows that the images come from a digital camera, so the 35mm setting gives way. A
    // film size chosen through otherFilm is left alone.
    if ((known || named) && config.cameraType == CameraType::film35mm)
        config.cameraType = CameraType::digital;
    // For a known camera the user's choice is kept. For a named but unknown one, EXIF is used
    // exactly when both focal length and equivalent are there. The camera type is tested
    // afterwards, so the change made just above already counts.
    const bool useExif = known ? config.useExif : named && focal != 0 && equivalent != 0;
    applyExifChoice(window, useExif && config.cameraType == CameraType::digital);
}
