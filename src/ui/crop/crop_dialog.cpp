/*
 * Edits the crop circle stored in each image's projection, the one place where the current value
 * lives. Drags in the view and changes in the number fields both go through setCrop(), which
 * writes to the images; UpdateControls() goes the other way and fills the fields from there. Crops
 * are stored as fractions and shown in pixels, so each direction converts. begin() fills backup_,
 * on which restoreBackup() depends.
 */
#include "ui/crop/crop_dialog.h"

#include "core/interface/pano_interface.h"
#include "model/multi_row/panorama_multi_row.h"
#include "registration/crop/crop_detection.h"
#include "ui/crop/crop_renderer.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/source_view/working_copy.h"
#include "ui/widgets/language/formatted.h"
#include "ui/widgets/numbers/show_value.h"
#include "ui_crop_dialog.h"

using namespace vlx;

CropDialog::CropDialog(QWidget* parent, PanoramaBase& panorama, int startIndex)
    : ImageEditorDialog(parent), ui_(std::make_unique<Ui_CropDialog>()), panorama_(panorama), startIndex_(startIndex)
{
    ui_->setupUi(this);
    renderer_ = std::make_unique<CropRenderer>(panorama, *ui_->imgPanel);
    ui_->zoomBar->attach(*renderer_);
    connectControls();
    completeForm(ui_->infoLabel);
}

// Defined here because the header only forward-declares the classes that the unique_ptr members
// delete.
CropDialog::~CropDialog() = default;

void CropDialog::connectControls()
{
    connect(ui_->imgRow, &ImageStrip::imageChosen, this, &CropDialog::ChangeImage);
    connect(renderer_.get(), &CropRenderer::cropDragged, this, [this](const _CircularCrop& crop) {
        setCrop(crop);
        UpdateControls();
    });

    // The unit is passed as a function because it depends on the image shown at the time of the
    // edit. In an image of 4000 x 3000 pixels, 1000 in cxEdit is stored as 0.25, and 1200 in
    // radiusEdit, with a unit of 1500, as 0.8.
    const auto bind = [this](QDoubleSpinBox* field, double _CircularCrop::*value, auto pixelsPerUnit) {
        connect(field, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [=, this](double pixels) {
            // Without an image there is no size to divide by, and the renderer's index may be -1,
            // which shownCrop() must not use.
            if (!shownImage_)
                return;
            _CircularCrop crop = shownCrop();
            crop.*value = pixels / pixelsPerUnit();
            setCrop(crop);
        });
    };
    bind(ui_->cxEdit, &_CircularCrop::centreX, [this] { return shownImage_->width(); });
    bind(ui_->cyEdit, &_CircularCrop::centreY, [this] { return shownImage_->height(); });
    bind(ui_->radiusEdit, &_CircularCrop::radius, [this] { return renderer_->radiusUnit(); });

    connect(ui_->resetAllButton, &QPushButton::clicked, this, [this] {
        restoreBackup();
        UpdateControls();
    });
    connect(ui_->removeButton, &QPushButton::clicked, this, [this] {
        CropDetection::setFullframeCrop(panorama_.images);
        UpdateControls();
    });
}

void CropDialog::begin()
{
    const WaitCursor waiting;
    if (auto* multiRow = dynamic_cast<PanoramaMultiRow*>(&panorama_))
        multiRow->cancelPreview();
    ui_->imgRow->fill(panorama_, EditorColors::editor_background);
    CropDetection::detectFisheyeCrop(panorama_.images);
    // Copied after the detection, so that restoreBackup() leads back to the detected circles
    // rather than to those from before the dialog opened.
    for (const InputImage* image : panorama_.images)
        backup_.push_back(image->projection.crop);
    ChangeImage(startIndex_);
    ui_->zoomBar->setFitMode(true);
}

void CropDialog::finish(bool accepted)
{
    if (!accepted)
        restoreBackup();
}

void CropDialog::ChangeImage(int index)
{
    const WaitCursor waiting;
    // The renderer gets a plain pointer to the working copy, so it has to let go before the copy
    // is freed. Freeing the old copy before making the next also avoids holding two large images
    // at once.
    renderer_->setImage(nullptr, -1);
    shownImage_.reset();
    shownImage_ = makeWorkingCopy(panorama_, index);
    renderer_->setImage(shownImage_.get(), index);
    ui_->imgRow->showCurrent(index);
    ui_->zoomBar->UpdateZoom();
    UpdateControls();
}

_CircularCrop CropDialog::shownCrop() const
{
    return panorama_.images[renderer_->imageIndex()]->projection.crop;
}

void CropDialog::UpdateControls()
{
    // Without a working copy the tab is disabled and the fields show placeholders, so that neither
    // the size nor the crop is read.
    const PanoImage* image = shownImage_.get();
    ui_->tabWidget->setEnabled(image);
    showValue(ui_->cxEdit, image ? shownCrop().centreX * image->width() : 0);
    showValue(ui_->cyEdit, image ? shownCrop().centreY * image->height() : 0);
    showValue(ui_->radiusEdit, image ? shownCrop().radius * renderer_->radiusUnit() : 1);
    ui_->sizeLabel->setText(image ? formatted(QObject::tr("%d x %d Pixel"), image->width(), image->height())
                                  : QObject::tr("- x - Pixel"));
    renderer_->update();
}

void CropDialog::setCrop(const _CircularCrop& crop)
{
    const auto workSize = [](const InputImage* image) {
        return QSize(image->workImage->width(), image->workImage->height());
    };
    const InputImage* shown = panorama_.images[renderer_->imageIndex()];
    // Crops are fractions of the image size, so one value gives the same circle in all images of
    // equal size. A checked box restricts the edit to the image shown.
    for (InputImage* image : panorama_.images)
        if (ui_->imgCheckBox->isChecked() ? image == shown : workSize(image) == workSize(shown))
            image->projection.crop = crop;
    renderer_->update();
}

void CropDialog::restoreBackup()
{
    // If the counts differ, as before begin() has filled backup_, all crops stay as they are
    // instead of being read from beyond its end.
    if (std::ssize(backup_) == panorama_.images.size())
        for (int i = 0; i < panorama_.images.size(); ++i)
            panorama_.images[i]->projection.crop = backup_[i];
}
