/*
 * Connects the controls of the focal page to the camera, lens and alignment options of the
 * project. Handlers either write an option directly or go through LensSettings when other options
 * must follow. After a change to the lens, lensChanged() refreshes the form and, if the grid is
 * on, its preview. Combo box positions are cast straight to enum values, so the order of the
 * entries must match the enums.
 */
#include "ui/toolboxes/focal/toolbox_focal.h"

#include "ui_toolbox_focal.h"

#include "model/engine/panorama_base.h"
#include "ui/crop/crop_dialog.h"
#include "ui/preferences/cam_edit_dialog.h"
#include "ui/services/messages.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/focal/lens_settings.h"
#include "ui/toolboxes/focal/toolbox_grid_align.h"
#include "ui/widgets/icons/icon_list.h"

using namespace vlx;

namespace {

// These signals can have several overloads, so the one with the wanted argument type is picked
// here.
constexpr auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
constexpr auto integerChanged = qOverload<int>(&QSpinBox::valueChanged);
constexpr auto numberChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);

_panoconfig& configOf(ProjectView* window)
{
    return window->panorama()->options.config;
}

// The returned object only refers to the engine and its options, so changes made through a
// temporary reach the project.
LensSettings settingsOf(ProjectView* window)
{
    return LensSettings(*window->panorama());
}

} // namespace

ToolboxFocal::ToolboxFocal(ToolPageHost* dialog)
    : ToolboxBase(dialog, {.wide = true, .okCancel = true, .reset = false, .presets = true}),
      ui_(std::make_unique<Ui_focalWidget>())
{
    ui_->setupUi(getWidget());
    addSection(ui_->cameraAccordion, ui_->cameraWidget, /*collapsible=*/false);
    addSection(ui_->advancedAccordion, ui_->advancedWidget);
    ui_->cropImgButton->setIcon(IconList::get(tIcons::circleCrop));

    // The icon is as high as a capital letter and half as wide again: a cap height of 10 gives 15
    // by 10. The space added to the text keeps it off the icon.
    const int capHeight = ui_->exifButton->fontMetrics().capHeight();
    ui_->exifButton->setIconSize({capHeight * 3 / 2, capHeight});
    ui_->exifButton->setText(' ' + ui_->exifButton->text());

    QFont recommended = ui_->lensCombo->font();
    recommended.setBold(true);
    // Uses the enum value as the position of the entry to print in bold.
    ui_->lensCombo->setItemData(int(tLens::regular), recommended, Qt::FontRole);

    onEdit(ui_->defineButton, &QPushButton::clicked, [this](ProjectView* window, bool) { defineCamera(window); });
    connectFocalLength();
    connectLens();
    connectAlignment();
}

ToolboxFocal::~ToolboxFocal() = default;

// Edits a copy of the camera list. Cancelling drops the copy, and with it the entry that was added
// for an unknown camera.
void ToolboxFocal::defineCamera(ProjectView* window)
{
    if (!Digicams)
        return;
    const PanoramaMetadata& shot = window->panorama()->metadata;
    std::vector<_digicam> cameras = Digicams->getCopy();
    const int known = Digicams->getDigicam(shot.exifMake, shot.exifModel);
    // A negative index means that the camera is unknown; a new entry then starts with the names
    // from the EXIF data. The reference points into the vector, so nothing may be added to it
    // while camera is in use.
    _digicam& camera =
        known >= 0 ? cameras[known]
                   : cameras.emplace_back(_digicam{shot.exifMake, shot.exifModel, shot.exifMake, shot.exifModel});

    CamEditDialog editor(getWidget(), camera);
    if (editor.exec() != QDialog::Accepted)
        return;
    camera = editor.camera();
    // The result has to be in the list before the list is moved away, and the list has to be
    // stored before the engine identifies its camera again.
    storeCameras(std::move(cameras), getWidget());
    window->panorama()->identifyCamera();
    updateCamBox(window);
    parentFormUpdate();
}

void ToolboxFocal::connectFocalLength()
{
    onEdit(ui_->focalLengthMode, indexChanged, [this](ProjectView* window, int index) {
        settingsOf(window).setFocalMode(FocalMode(index));
        parentFormUpdate();
    });
    onEdit(ui_->focalLength, numberChanged, [this](ProjectView* window, double millimetres) {
        settingsOf(window).setFocalLength(millimetres);
        lensChanged(window);
    });
    onEdit(ui_->estEdit, integerChanged,
           [](ProjectView* window, int percent) { configOf(window).focalTolerance = percent; });
    onEdit(ui_->exifButton, &QPushButton::clicked,
           [this](ProjectView* window, bool on) { applyExifChoice(window, on); });

    onEdit(ui_->converterBox, &QCheckBox::clicked, [this](ProjectView* window, bool on) {
        configOf(window).useConverter = on;
        // Computes the focal length anew with or without the converter. This does nothing while
        // the EXIF choice is off, but the form is refreshed either way.
        settingsOf(window).followExif();
        lensChanged(window);
    });
    // The value arrives once typing is finished, not with each key, so that typing 1.4 does not
    // apply a factor of 1 on the way.
    ui_->converterEdit->setKeyboardTracking(false);
    onEdit(ui_->converterEdit, numberChanged, [this](ProjectView* window, double factor) {
        // Stored in thousandths: 1.4 becomes 1400. Rounding keeps a product that falls just short
        // of a whole number from losing one.
        configOf(window).converterFactor = uint16_t(qRound(factor * 1000));
        settingsOf(window).followExif();
        lensChanged(window);
    });
}

void ToolboxFocal::connectLens()
{
    onEdit(ui_->camTypeBox, indexChanged, [this](ProjectView* window, int index) {
        settingsOf(window).setCameraType(CameraType(index));
        lensChanged(window);
    });
    for (const auto& [box, side] :
         {std::pair{ui_->filmWidth, &_panoconfig::filmWidth}, std::pair{ui_->filmHeight, &_panoconfig::filmHeight}}) {
        box->setKeyboardTracking(false);
        // Takes its own copy of the member pointer, because the handler lives on after the loop.
        onEdit(box, numberChanged, [this, side = side](ProjectView* window, double millimetres) {
            configOf(window).*side = millimetres;
            lensChanged(window);
        });
    }
    onEdit(ui_->lensCombo, indexChanged, [this](ProjectView* window, int index) {
        settingsOf(window).chooseLens(tLens(index));
        lensChanged(window);
        // lensChanged() sees to the form and the grid preview only, so the panorama is repainted
        // separately.
        window->repaintPano();
    });
    onEdit(ui_->cropImgButton, &QPushButton::clicked, [](ProjectView* window, bool) {
        CropDialog(mainWidget(), *window->panorama()).exec();
        // Repaints however the crop dialog was closed.
        window->repaintPano(ProjectView::UpdateLevel::images);
    });
    onEdit(ui_->vignettingBox, &QCheckBox::clicked,
           [](ProjectView* window, bool on) { settingsOf(window).setCorrectsVignetting(on); });
}

void ToolboxFocal::connectAlignment()
{
    onEdit(ui_->projComboBox, indexChanged, [this](ProjectView* window, int index) {
        // The second entry stands for spherical.
        configOf(window).spherical = index == 1;
        parentFormUpdate();
    });
    onEdit(ui_->horizonEdit, integerChanged, [](ProjectView* window, int percent) {
        // The box counts the other way round from the option: 100 percent is stored as 0, 40
        // percent as 0.6.
        configOf(window).horizon = (100 - percent) / 100.0;
        window->repaintPano();
    });
    onEdit(ui_->detectionBox, indexChanged,
           [](ProjectView* window, int quality) { configOf(window).detectionQuality = quality; });
    onEdit(ui_->badCPRemovalBox, &QCheckBox::clicked,
           [](ProjectView* window, bool on) { configOf(window).autoOptimize = on; });
    onEdit(ui_->metaDataAlignBox, &QCheckBox::clicked, [this](ProjectView* window, bool on) {
        // For other projects the setting is left alone, but the form is still updated.
        if (window->multiRow())
            window->panorama()->gridAlign.setMetaDataEnabled(on);
        parentFormUpdate();
    });
    connect(ui_->gridAccordion, &QToolButton::clicked, this, &ToolboxFocal::gridAlignButtonClicked);
}

void ToolboxFocal::lensChanged(ProjectView* window)
{
    parentFormUpdate();
    if (window->panorama()->gridAlign.gridEnabled())
        ToolboxGridAlign::updatePreview(window);
}

// Switching off is ignored, as is a call without an active project window; use applyExifChoice()
// to switch off.
void ToolboxFocal::setExifChoice(bool on)
{
    ProjectView* window = activeWindow();
    if (window && on)
        applyExifChoice(window, /*on=*/true);
}

void ToolboxFocal::applyExifChoice(ProjectView* window, bool on)
{
    settingsOf(window).setUseExif(on);
    lensChanged(window);

    // Looks at the option and not at the argument, because setUseExif() refuses without EXIF data.
    // The question comes only while the preference is off and askForExifFL is unset. Setting that
    // flag before the dialog opens keeps the question from coming up again, whatever the answer.
    if (configOf(window).useExif && !globalConfig.useExifFocalLength && !globalConfig.askForExifFL) {
        globalConfig.askForExifFL = true;
        globalConfig.useExifFocalLength =
            Messages::confirm(getWidget(), tr("Frage"), tr("Soll diese Auswahl künftig immer voreingestellt sein?"));
    }
}
