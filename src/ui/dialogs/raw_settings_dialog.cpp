/*
 * Lets the user change globalRawSettings with a preview of one file. checkRaw() is the way in: it
 * looks at the file, asks, keeps a copy of the settings and runs the dialog. The controls and the
 * settings meet only in showSettings() and storeSettings(), so the preview button stores first and
 * then loads the file again. The rest handles the zoom of the picture, which follows the window
 * while the fit button is checked.
 */
#include "ui/dialogs/raw_settings_dialog.h"

#include "color/icc/color_management.h"
#include "formats/exif/exif_info.h"
#include "formats/host/image_formats.h"
#include "formats/host/raw_settings.h"
#include "photo/img_metadata.h"
#include "photo/options/global_config.h"
#include "photo/pano_image.h"
#include "ui/dialogs/display_picture.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/language/formatted.h"
#include "ui_raw_settings_dialog.h"

#include <QWheelEvent>

using namespace vlx;

namespace {

// What the items of the boxes stand for.
const QList<int> colorProfiles{1, 2, 4, 7, 8, 3};
// Indexed by the item of preprocessingBox. RAW values use the lower four bits of one shared byte,
// DNG values the upper four.
const QList<int> rawScopes{0x03, 0x00};
const QList<int> dngScopes{0x30, 0x20, 0x10};
// Item of depthBox from which no colour space can be chosen.
constexpr int floatDepth = 2;
// The box is ticked for this value only. Any other stored value shows as unticked and is saved as
// 0.
constexpr int fullReconstruction = 9;

/// Null when the file cannot be read.
QImage develop(const std::wstring& fileName)
try {
    ImageReader reader(fileName, nullptr, /*keepHighDepth=*/true, /*keepFloat=*/true, 0);
    if (!reader.identify() || reader.width() <= 0 || reader.height() <= 0)
        return {};
    PanoImage image(reader);
    ExifInfo exif;
    if (!image.readFromFile(&InternalCMS::default_sRGB, &exif, &image.profile, nullptr, /*loadOption=*/false))
        return {};
    if (int orientation = 0; globalConfig.exifAutoRotate && exif.getOrientation(&orientation))
        ImgMetadata::orientationRotate(&image, orientation, nullptr);
    // A colour management of its own, set to the picture's profile, so the panorama's settings
    // play no part in the preview.
    ColorManagement colors;
    colors.setAsLDRProfile(image.profile);
    colors.convertToLDRProfile(image.profile, &image);
    return displayPicture(image, colors);
} catch (const std::bad_alloc&) {
    // Running out of memory counts as an unreadable file, so the caller handles both the same way.
    return {};
}

} // namespace

void RawSettingsDialog::checkRaw(QWidget* parent, const std::wstring& fileName)
{
    ImageLoadOptions found;
    // Reads only the information, to learn the format. Files that cannot be read or are of another
    // format end here without a message.
    if (!Formats->loadThumbnail(fileName.c_str(), nullptr, nullptr, found, nullptr, nullptr, /*infoOnly=*/true) ||
        !Formats->isRawOrDng(found.formatId))
        return;
    const bool raw = found.formatId == Formats->rawFormat;
    if (!Messages::confirm(parent, raw ? tr("RAW-Parameter") : tr("DNG-Parameter"),
                           raw ? tr("Möchten Sie die Parameter für den RAW-Import verändern?")
                               : tr("Möchten Sie die Parameter für den DNG-Import verändern?")))
        return;

    // Taken before the dialog exists, because its buttons write to the global settings while it is
    // open.
    const RawSettings before = globalRawSettings;
    RawSettingsDialog dialog(parent, fileName, found.formatId);
    // The first preview uses the settings as they are. Nothing has been stored at this point, so a
    // failure needs no restoring.
    if (!dialog.OpenPreview())
        return Messages::critical(parent, tr("Fehler"),
                                  formatted(tr("Nicht unterstütztes Format in Datei %ls !"), fileName));
    if (dialog.exec() != Accepted)
        globalRawSettings = before;
}

RawSettingsDialog::RawSettingsDialog(QWidget* parent, std::wstring fileName, int formatId)
    : QDialog(parent), ui_(std::make_unique<Ui_RawSettingsDialog>()), fileName_(std::move(fileName)),
      dng_(formatId == Formats->dngFormat)
{
    ui_->setupUi(this);
    if (dng_) {
        setWindowTitle(tr("Einstellungen für das Importieren von DNG-Bildern"));
        ui_->groupBox->setTitle(tr("DNG-Vorverarbeitung"));
        ui_->depthBox->setItemText(0, tr("wie Original"));
        ui_->preprocessingBox->setItemText(1, tr("Nur native DNG-Bilder"));
        // Gives DNG a third item, matching the third entry of dngScopes.
        ui_->preprocessingBox->addItem(tr("Alle DNG-Bilder"));
        ui_->cameraWBBox->hide();
        ui_->autoWBBox->hide();
    }
    QFont recommended = font();
    recommended.setBold(true);
    // Bold marks the item that resetSettings() selects.
    ui_->preprocessingBox->setItemData(1, recommended, Qt::FontRole);
    ui_->exposureSlider->init(-4, 4, 0, 1, 10, " EV", 2, 0);
    ui_->exposureSlider->setTickPosition(QSlider::TicksAbove);
    // Has to run before the event filter is installed: a resize calls fit(), which needs
    // fitAction_ and zoomLabel_.
    buildToolBar();
    ui_->preview->setScene(new QGraphicsScene(ui_->preview));
    ui_->preview->setBackgroundBrush(QColor(QRgb{EditorColors::editor_background}));
    ui_->preview->viewport()->installEventFilter(this);
    // Runs before the boxes are connected, so filling them does not call updateControls();
    // OpenPreview() does that later.
    showSettings();

    for (QComboBox* box : {ui_->depthBox, ui_->preprocessingBox})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &RawSettingsDialog::updateControls);
    connect(ui_->resetButton, &QPushButton::clicked, this, &RawSettingsDialog::resetSettings);
    connect(ui_->previewButton, &QPushButton::clicked, this, [this] {
        // A further click during the loading emits no signal, so the preview cannot start inside
        // itself.
        const QSignalBlocker busy(ui_->previewButton);
        storeSettings();
        OpenPreview();
    });
}

RawSettingsDialog::~RawSettingsDialog()
{
    // ui_ is destroyed before the child widgets, so the viewport's events must stop reaching
    // eventFilter() first.
    ui_->preview->viewport()->removeEventFilter(this);
}

void RawSettingsDialog::accept()
{
    storeSettings();
    QDialog::accept();
}

bool RawSettingsDialog::OpenPreview()
{
    const WaitCursor waitCursor;
    const ProgressScope progress(/*cancelAllowed=*/false, this);
    const QImage picture = develop(fileName_);
    if (picture.isNull())
        return false;
    QGraphicsScene* scene = ui_->preview->scene();
    scene->clear();
    QPen frame(Qt::black, 2); // the picture covers its inner half
    // Cosmetic keeps the frame 2 screen pixels wide at every zoom.
    frame.setCosmetic(true);
    frame.setJoinStyle(Qt::MiterJoin);
    scene->addRect(picture.rect(), frame);
    scene->addPixmap(QPixmap::fromImage(picture));
    // Without this the scene's rectangle would include the frame and never shrink, and fit() takes
    // the picture's size from it.
    scene->setSceneRect(picture.rect());
    // Comes after the loading, as it reads Formats->loadResultFlag.
    updateControls();
    return true;
}

void RawSettingsDialog::showSettings()
{
    const RawSettings& s = globalRawSettings;
    const int depth = dng_ ? s.dngDepthMode : s.rawDepthMode;
    // A stored depth outside 0 to 2 shows as item 1.
    ui_->depthBox->setCurrentIndex(depth >= 0 && depth <= floatDepth ? depth : 1);
    // An unknown profile gives -1 and so falls back to the first item.
    ui_->colorModeBox->setCurrentIndex(std::max(colorProfiles.indexOf(s.colorProfile), 0));
    ui_->cameraWBBox->setChecked(s.cameraWB);
    ui_->autoWBBox->setChecked(s.autoWB);
    ui_->exposureSlider->setValue(s.exposure);
    ui_->reconstructHighlightsBox->setChecked((dng_ ? s.dngHighlights : s.rawHighlights) == fullReconstruction);
    // For DNG files, an empty field means all of them.
    const int scope = dng_ ? dngScopes.indexOf(std::max(s.preprocessing & 0xF0, dngScopes.last()))
                           : rawScopes.indexOf(s.preprocessing & 0x0F);
    // A byte of 0x23 selects item 0 for RAW (0x03) and item 1 for DNG (0x20). Unknown values
    // select item 1.
    ui_->preprocessingBox->setCurrentIndex(scope < 0 ? 1 : scope);
}

// Depth, highlights and scope are stored for the current file kind only; profile, white balance
// and exposure are shared by both.
void RawSettingsDialog::storeSettings()
{
    RawSettings& s = globalRawSettings;
    (dng_ ? s.dngDepthMode : s.rawDepthMode) = ui_->depthBox->currentIndex();
    (dng_ ? s.dngHighlights : s.rawHighlights) = ui_->reconstructHighlightsBox->isChecked() ? fullReconstruction : 0;
    s.colorProfile = colorProfiles[ui_->colorModeBox->currentIndex()];
    s.cameraWB = ui_->cameraWBBox->isChecked();
    s.autoWB = ui_->autoWBBox->isChecked();
    s.exposure = float(ui_->exposureSlider->value());
    const int scope = ui_->preprocessingBox->currentIndex();
    // Replaces one half of the byte and keeps the other kind's half: 0x23 becomes 0x13 with DNG
    // item 2, or 0x20 with RAW item 1.
    s.preprocessing =
        uint8_t(dng_ ? (s.preprocessing & 0x0F) | dngScopes[scope] : (s.preprocessing & 0xF0) | rawScopes[scope]);
}

// Sets the controls and stores them, but leaves the preview as it is until the next click on its
// button.
void RawSettingsDialog::resetSettings()
{
    ui_->depthBox->setCurrentIndex(dng_ ? 0 : 1);
    ui_->colorModeBox->setCurrentIndex(0);
    ui_->preprocessingBox->setCurrentIndex(1);
    ui_->cameraWBBox->setChecked(true);
    ui_->autoWBBox->setChecked(false);
    ui_->exposureSlider->setValue(0);
    ui_->reconstructHighlightsBox->setChecked(true);
    storeSettings();
}

void RawSettingsDialog::updateControls()
{
    const bool hasColorSpace = ColorManagement::cmsEnabled && ui_->depthBox->currentIndex() < floatDepth;
    ui_->colorModeLabel->setVisible(hasColorSpace);
    ui_->colorModeBox->setVisible(hasColorSpace);

    const bool sensorData = !dng_ || Formats->loadResultFlag < 2;
    const int scope = ui_->preprocessingBox->currentIndex();
    // Item 2 exists for DNG only and always enables the controls, item 1 needs sensorData, and
    // item 0 disables them.
    const bool active = scope == 2 || (scope == 1 && sensorData);
    for (QWidget* control : QWidgetList{ui_->cameraWBBox, ui_->autoWBBox, ui_->exposureLabel, ui_->exposureSlider})
        control->setEnabled(active);
    ui_->reconstructHighlightsBox->setEnabled(active && sensorData);
    ui_->reconstructHighlightsNotice->setVisible(!sensorData);
}

void RawSettingsDialog::buildToolBar()
{
    const auto add = [this](tIcons icon, auto command) {
        return ui_->toolBar->addAction(IconList::get(icon), QString(), this, command);
    };
    fitAction_ = add(tIcons::fitWindow, [this] { fit(); });
    fitAction_->setCheckable(true);
    fitAction_->setChecked(true);
    add(tIcons::fullSize, [this] {
        // Unchecked first, or the next resize would fit the picture again.
        fitAction_->setChecked(false);
        setZoom(1);
    });
    add(tIcons::zoomIn, [this] { stepZoom(/*in=*/true); });
    add(tIcons::zoomOut, [this] { stepZoom(/*in=*/false); });
    zoomLabel_ = new QLabel;
    ui_->toolBar->addWidget(zoomLabel_);
}

void RawSettingsDialog::fit()
{
    const QSizeF picture = ui_->preview->sceneRect().size();
    // The size without scroll bars, so the result does not depend on whether they are showing. A
    // view of 604 by 404 leaves 600 by 400, and a picture of 6000 by 3000 gets the smaller of 0.1
    // and 0.133.
    const QSize room = ui_->preview->maximumViewportSize() - QSize(4, 4);
    if (fitAction_->isChecked() && !picture.isEmpty())
        setZoom(std::min(room.width() / picture.width(), room.height() / picture.height()));
}

// Goes to the next power of two, between 1/16 and 16. From 0.3, the exponent is about -1.74, so
// zooming in gives 0.5 and zooming out 0.25; from exactly 0.5 the steps are 1 and 0.25.
void RawSettingsDialog::stepZoom(bool in)
{
    constexpr double lastExponent = 4;
    const double exponent = std::log2(ui_->preview->transform().m11());
    fitAction_->setChecked(false);
    setZoom(
        std::exp2(std::clamp(in ? std::floor(exponent) + 1 : std::ceil(exponent) - 1, -lastExponent, lastExponent)));
}

void RawSettingsDialog::setZoom(double zoom)
{
    // Replaces the old transform, so zoom is absolute and repeated steps do not add up errors.
    ui_->preview->setTransform(QTransform::fromScale(zoom, zoom));
    zoomLabel_->setText(formatted(tr(" Ansicht: %.2f%%"), zoom * 100));
}

bool RawSettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fit();
    if (event->type() != QEvent::Wheel)
        return QDialog::eventFilter(watched, event);

    // Turning the wheel while the left button is held does not count towards a step.
    if (const auto* wheel = static_cast<QWheelEvent*>(event); !(wheel->buttons() & Qt::LeftButton))
        wheelDelta_ += wheel->angleDelta().y();
    // Fine wheels send small amounts, so three events of 40 make one step of 120. The sum restarts
    // at 0, dropping any excess.
    if (std::abs(wheelDelta_) >= QWheelEvent::DefaultDeltasPerStep)
        stepZoom(/*in=*/std::exchange(wheelDelta_, 0) > 0);
    // Keeps wheel events from the view, which would scroll.
    return true;
}
