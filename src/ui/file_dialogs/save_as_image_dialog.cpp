/*
 * Runs the one shared save-as-image dialog, with an LDR and an HDR section that follow the same
 * rules. Callers first store names, image data and preselections through the setters, beginning
 * with setFileName; showing the dialog then makes init turn them into the visible state. From
 * there a change of file type goes through followFileType, which adjusts depths, colour space,
 * metadata options and the name's extension, while opening or closing a section goes through
 * sectionToggled, which keeps the two names related. accept checks the names, and getSettings
 * reads the result.
 */
#include "ui/file_dialogs/save_as_image_dialog.h"

#include "model/project/save_panorama_settings.h"
#include "photo/img_metadata.h"
#include "photo/options/global_config.h"
#include "ui/file_dialogs/file_chooser.h"
#include "ui/file_dialogs/output_names.h"
#include "ui/services/messages.h"
#include "ui/services/project_host.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/notices/popup_notification.h"
#include "ui_save_as_image_dialog.h"

#include <QDir>
#include <QMouseEvent>
#include <QScreen>

using namespace vlx;

SaveAsImageDialog* SaveAsImgDlg = nullptr;

namespace {

constexpr int defaultDpi = 300;

// In the order of the form's rows.
constexpr auto ldrColorSpaces =
    std::array{colorSpaceCustom,   colorSpaceSRGB,          colorSpaceACEScg,       colorSpaceACES2065,
               colorSpaceAdobeRGB, colorSpaceDciP3,         colorSpaceDisplayP3D50, colorSpaceDisplayP3D65,
               colorSpaceProPhoto, colorSpaceProPhotoTrc24, colorSpaceRec2020,      colorSpaceWideGamut};
// The two lists differ, so a row number means something else in each box: row 0 is colorSpaceSRGB
// here but colorSpaceCustom in the LDR list.
constexpr auto hdrColorSpaces =
    std::array{colorSpaceSRGB,  colorSpaceACEScg,   colorSpaceACES2065, colorSpaceAdobeRGB,
               colorSpaceDciP3, colorSpaceProPhoto, colorSpaceRec2020,  colorSpaceWideGamut};

/// All zero for a closed section.
_FormatProperties propertiesOf(const OutputSection& section)
{
    _FormatProperties properties{};
    // A closed section writes no file, so its format must not enable the metadata options.
    if (section.isOpen())
        Formats->formatProperties(section.format(), properties);
    return properties;
}

bool prefersDeepLdrOutput(tPixelType sourceType)
{
    const LdrDepthChoice choice = globalConfig.ldrOutputDepth;
    // Following the source, anything other than rgba8 asks for 16 bits, floating-point images
    // included.
    return choice == LdrDepthChoice::asSource ? sourceType != tPixelType::rgba8 : choice == LdrDepthChoice::bits16;
}

} // namespace

SaveAsImageDialog::SaveAsImageDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ui_(std::make_unique<Ui_SaveAsImgDlg>())
{
    ui_->setupUi(this);
    dpiScale(this);

    // The values follow the order of the fields in OutputSection, and the depths the order
    // shallow, deep. Fields not listed get their defaults, so the notice can only be created
    // afterwards, in setUpSection.
    ldr_ = {ui_->ldrAccordion,     ui_->ldrSaveBox,
            ui_->ldrImgFileName,   ui_->ldrImgDlgButton,
            ui_->ldrFileTypeBox,   ui_->ldrCompressionButton,
            ui_->ldrColorDepthBox, ui_->ldrColorspaceLabel,
            ui_->ldrColorspaceBox, {tPixelType::rgba8, tPixelType::rgba16},
            ldrColorSpaces};
    hdr_ = {ui_->hdrAccordion,     ui_->hdrSaveBox,
            ui_->hdrImgFileName,   ui_->hdrImgDlgButton,
            ui_->hdrFileTypeBox,   ui_->hdrCompressionButton,
            ui_->hdrColorDepthBox, ui_->hdrColorspaceLabel,
            ui_->hdrColorspaceBox, {tPixelType::rgbaHalf, tPixelType::rgbaFloat},
            hdrColorSpaces};
    setUpSection(ldr_);
    setUpSection(hdr_);
    ui_->propertiesAccordion->setContent(ui_->propertiesBox, /*collapsible=*/false, /*scaleByDpi=*/false);
    connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &SaveAsImageDialog::accept);
}

SaveAsImageDialog::~SaveAsImageDialog()
{
    // Clears the shared pointer, so that saveAsImageDialog builds a new dialog instead of
    // returning a deleted one.
    if (SaveAsImgDlg == this)
        SaveAsImgDlg = nullptr;
}

SaveAsImageDialog& saveAsImageDialog()
{
    // Built when the user first saves: building it took a twentieth of the program's start.
    if (!SaveAsImgDlg) {
        // The main widget is the parent and deletes the dialog with itself.
        SaveAsImgDlg = new SaveAsImageDialog(mainWidget());
        centerOnMainWidget(SaveAsImgDlg, /*keepSize=*/true);
        SaveAsImgDlg->setFileTypes(Formats->saveFilters());
    }
    return *SaveAsImgDlg;
}

void SaveAsImageDialog::setUpSection(OutputSection& section)
{
    section.notice = new PopUpNotifcation(section.box, /*autoHide=*/0);
    section.notice->setPopupIcon(IconList::get(tIcons::warning));
    section.browseButton->setIcon(IconList::get(tIcons::save));
    // Lets eventFilter see clicks into the name field, which open the file dialog.
    section.nameEdit->installEventFilter(this);
    section.header->setCollapsible(true);
    // Comes before toggled is connected, so sectionToggled does not run while the dialog is being
    // built.
    section.header->setChecked(true);
    section.header->setContent(section.box, /*collapsible=*/true, /*scaleByDpi=*/false, [this](int) { fitHeight(); });

    // The handlers below keep a reference to the section, which works because ldr_ and hdr_ are
    // members and live as long as the dialog.
    connect(section.header, &QToolButton::toggled, this, [this, &section] { sectionToggled(section); });
    connect(section.browseButton, &QPushButton::clicked, this, [this, &section] { browse(section); });
    connect(section.typeBox, &QComboBox::currentTextChanged, this, [this, &section] { followFileType(section); });
    // The depth enters the estimate of the file size, so a new depth may show or hide the warning.
    connect(section.depthBox, &QComboBox::currentTextChanged, this,
            [this, &section] { section.updateFormatWarning(inputSize_); });
    connect(section.compressionButton, &QPushButton::clicked, this,
            [this, &section] { Formats->ShowOptions(section.format(), /*hdr=*/&section == &hdr_, this); });
}

void SaveAsImageDialog::setFileTypes(const SaveFilters& filters)
{
    ldr_.setFileTypes(filters.ldr);
    hdr_.setFileTypes(filters.hdr);
}

void SaveAsImageDialog::setFileName(const QString& name, const QString& folder)
{
    // Drops what the previous use left behind. metadata_ points into that caller's image and is
    // not owned here.
    metadata_ = nullptr;
    plannedLdrDepth_.reset();
    // The proposal is kept without a suffix, so that init can use it for LDR and derive the HDR
    // name from it: "pano_ldr.tif" is stored as "pano.tif" and later gives "pano_hdr.tif".
    proposal_ = removeHDR_LDRSuffix(pathInFolder(name, folder));
    setFileNames({}, {});
}

void SaveAsImageDialog::setFileNames(const QString& ldrName, const QString& hdrName)
{
    storedLdrName_ = ldrName;
    storedHdrName_ = hdrName;
}

void SaveAsImageDialog::initHdrFiltersMetadata(const OutputSize& image, const ImgMetadata* metadata,
                                               const SavePanoramaSettings& settings, tSaveDialogInitState state)
{
    // Only a floating-point image can have an HDR output. For others arrangeSections hides that
    // section, whatever `state` says.
    hdrEnabled_ = isFloat(image.pixelType);
    initState_ = state;
    metadata_ = metadata;
    // A stored resolution comes first, then that of the image, and the default only if there is no
    // metadata.
    ui_->resolutionBox->setValue(settings.dpi > 0 ? settings.dpi : metadata ? int(metadata->resolution) : defaultDpi);
    Formats->SetupSaveFilter(image);
}

void SaveAsImageDialog::setInputColorDepthAndSize(tPixelType type, int width, int height)
{
    inputPixelType_ = type;
    inputSize_ = {width, height};
}

void SaveAsImageDialog::setFilterIndex(int ldrFormatId, int hdrFormatId)
{
    const int id = ldrFormatId;
    // The wanted type may be missing from the list. These formats then fall back to TIFF and next
    // to BigTIFF, PSD falls back to PSB, and any other format to the first row.
    if (id == Formats->jpegFormat || id == Formats->bmpFormat || id == Formats->pngFormat || id == Formats->tiffFormat)
        ldr_.selectFormat({id, Formats->tiffFormat, Formats->bigTiffFormat});
    else if (id == Formats->psdFormat)
        ldr_.selectFormat({id, Formats->psbFormat});
    else
        ldr_.selectFormat({id});
    hdr_.selectFormat({hdrFormatId});
}

void SaveAsImageDialog::setOutputColorspace(tColorSpaceType ldr, tColorSpaceType hdr)
{
    ldr_.selectColorSpace(ldr);
    hdr_.selectColorSpace(hdr);
}

void SaveAsImageDialog::setLdrColorDepth(tPixelType type)
{
    // Only noted here. init applies it once the file type has settled which depths are enabled, as
    // selectDepth ignores a disabled one.
    plannedLdrDepth_ = type;
}

void SaveAsImageDialog::setHdrColorDepth(tPixelType type)
{
    // Any type but rgbaHalf selects the 32-bit row.
    hdr_.selectDepth(/*deep=*/type != tPixelType::rgbaHalf);
}

void SaveAsImageDialog::getSettings(SavePanoramaSettings& settings) const
{
    // A closed section gives an empty name, which marks the output as not wanted. Its format,
    // depth and colour space are stored all the same.
    settings.ldrFileName = ldr_.outputName().toStdWString();
    settings.hdrFileName = hdr_.outputName().toStdWString();
    settings.ldrFormatID = ldr_.format();
    settings.hdrFormatID = hdr_.format();
    settings.ldrColorDepth = ldr_.depth();
    settings.hdrColorDepth = hdr_.depth();
    settings.ldrColorspace = ldr_.colorSpace();
    settings.hdrColorspace = hdr_.colorSpace();
    settings.keepExif = ui_->keepExifBox->isChecked();
    settings.dpi = ui_->resolutionBox->value();
}

void SaveAsImageDialog::accept()
{
    // Cleaned so that two spellings of one path compare equal, such as "out/./pano.tif" and
    // "out/pano.tif". An empty name stays empty.
    const QString ldrName = QDir::cleanPath(ldr_.outputName());
    const QString hdrName = QDir::cleanPath(hdr_.outputName());
    if (ldrName.isEmpty() && hdrName.isEmpty())
        return;
    // At least one name is filled at this point, so equal names mean that both outputs would go to
    // one file.
    if (ldrName == hdrName) {
        Messages::warning(this, QObject::tr("Hinweis"),
                          QObject::tr("Bild und HDR-Bild können nicht in derselben Datei gespeichert werden."));
        return;
    }
    // Both questions are asked before either answer counts. Refusing one keeps the dialog open,
    // and a closed section passes without a question.
    const bool mayWriteLdr = ldr_.mayWrite(QObject::tr("Speichern als Bild bestätigen"));
    const bool mayWriteHdr = hdr_.mayWrite(QObject::tr("Speichern als HDR-Bild bestätigen"));
    if (mayWriteLdr && mayWriteHdr)
        QDialog::accept();
}

void SaveAsImageDialog::showEvent(QShowEvent* event)
{
    // Only a show by the program sets the dialog up. Restoring a minimised window also sends this
    // event, and init would then discard what the user has entered.
    if (!event->spontaneous() && Formats)
        init();
    QDialog::showEvent(event);
}

bool SaveAsImageDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (OutputSection* section : {&ldr_, &hdr_})
            if (watched == section->nameEdit)
                browse(*section);
    return QDialog::eventFilter(watched, event);
}

void SaveAsImageDialog::init()
{
    // Opening a section derives its name from the other's, so the names come afterwards.
    arrangeSections();
    ldr_.setName(storedLdrName_.isEmpty() ? proposal_ : storedLdrName_);
    // Without a stored HDR name the suffix tells the two proposals apart, so the sections do not
    // start with the same file.
    hdr_.setName(storedHdrName_.isEmpty() ? generateHdrFilename(proposal_) : storedHdrName_);
    for (OutputSection* section : {&ldr_, &hdr_}) {
        // setName keeps the consent when the name is unchanged, so consent given in an earlier use
        // has to be cleared here.
        section->overwriteConfirmed = false;
        // Called directly because the type box sends no signal if its row is the same as last
        // time.
        followFileType(*section);
    }
    // Comes after followFileType, which enables the depths that the format can write. A planned
    // depth takes precedence over the preference.
    ldr_.selectDepth(plannedLdrDepth_ ? *plannedLdrDepth_ != tPixelType::rgba8 : prefersDeepLdrOutput(inputPixelType_));
    fitHeight();
}

void SaveAsImageDialog::arrangeSections()
{
    const tSaveDialogInitState state = hdrEnabled_ ? initState_ : tSaveDialogInitState::ldr;
    // LDR is opened first and closed last because sectionToggled reopens the other section when
    // one closes. For an HDR-only state LDR opens, HDR opens, and then LDR can close with HDR
    // already open.
    ldr_.setOpen(true);
    hdr_.setOpen(state != tSaveDialogInitState::ldr);
    ldr_.setOpen(state != tSaveDialogInitState::hdr);
    hdr_.header->setVisible(hdrEnabled_);
    hdr_.box->setVisible(hdrEnabled_);
}

void SaveAsImageDialog::fitHeight()
{
    // Brings the layout up to date first, since the size hint would otherwise still reflect the
    // old contents.
    layout()->activate();
    resize(width(), sizeHint().height());

    // An opened section must not push the buttons off the screen.
    const QRect desktop = screen()->availableGeometry();
    // With the frame's bottom at 1100 and the desktop's at 1040 the overhang is 60, so a window at
    // y 200 moves to 140. It does not go above the desktop's top.
    if (const int overhang = frameGeometry().bottom() - desktop.bottom(); isVisible() && overhang > 0)
        move(x(), std::max(desktop.top(), y() - overhang));
}

void SaveAsImageDialog::sectionToggled(OutputSection& section)
{
    OutputSection& other = &section == &ldr_ ? hdr_ : ldr_;
    if (!section.isOpen()) {
        // Keeps one section open while HDR is available. Checking the other header sends its own
        // toggled signal, which gives that section its name.
        if (hdrEnabled_)
            other.header->setChecked(true);
    } else if (&section == &hdr_) {
        // Reads the name field directly, since outputName would be empty if the LDR section were
        // closed.
        hdr_.setName(generateHdrFilename(ldr_.nameEdit->text()));
    } else if (hdr_.isOpen()) {
        // With HDR closed there is no second file to tell apart, so the LDR name stays as it is.
        ldr_.setName(generateLdrFilename(hdr_.nameEdit->text()));
    }
    // The derived name still has the other section's extension, which this replaces where it does
    // not fit the type.
    followFileType(section);
}

void SaveAsImageDialog::followFileType(OutputSection& section)
{
    // format() also gives kNoFormat when Formats is null, so the uses of Formats below rely on
    // this check.
    if (section.format() == kNoFormat)
        return;
    if (&section == &ldr_)
        updateLDROptions();
    else
        updateHDROptions();
    updateMetadataOptions();
    section.compressionButton->setEnabled(Formats->hasOptions(section.format()));
    section.giveNameExtensionOfType();
    // Comes after the depth options, because allowDepths may have changed the depth that the
    // estimate uses.
    section.updateFormatWarning(inputSize_);
}

void SaveAsImageDialog::browse(OutputSection& section)
{
    section.browse(&section == &ldr_ ? QObject::tr("Als Bild speichern unter...")
                                     : QObject::tr("Als HDR-Bild speichern unter..."));
}

void SaveAsImageDialog::updateLDROptions()
{
    const int format = ldr_.format();
    // pixelTypes is a set of bits, one for each depth tested here. If the format's properties are
    // not available, the depth rows stay as they were.
    if (_FormatProperties properties{}; Formats->formatProperties(format, properties))
        ldr_.allowDepths(properties.pixelTypes & uint32_t(tPixelType::rgba8),
                         properties.pixelTypes & uint32_t(tPixelType::rgba16));
    ldr_.showColorSpace(format != Formats->bmpFormat && format != Formats->dngFormat);
}

void SaveAsImageDialog::updateHDROptions()
{
    const int format = hdr_.format();
    const bool hasOwnEncoding = format == Formats->radianceFormat;
    // DNG leaves only the 32-bit row, EXR and Radiance only the 16-bit one, and other formats
    // both. For Radiance the depth box is hidden as well.
    hdr_.allowDepths(/*shallow=*/format != Formats->dngFormat,
                     /*deep=*/format != Formats->exrFormat && !hasOwnEncoding);
    ui_->hdrColorDepthLabel->setVisible(!hasOwnEncoding);
    ui_->hdrColorDepthBox->setVisible(!hasOwnEncoding);
    hdr_.showColorSpace(format != Formats->dngFormat);
}

void SaveAsImageDialog::updateMetadataOptions()
{
    const _FormatProperties ldr = propertiesOf(ldr_);
    const _FormatProperties hdr = propertiesOf(hdr_);

    // Needs an open section whose format writes EXIF and an image that has some. Otherwise the box
    // is unticked, and getSettings stores false.
    const bool canKeepExif = (ldr.writesExif || hdr.writesExif) && metadata_ && metadata_->exif;
    ui_->keepExifBox->setEnabled(canKeepExif);
    ui_->keepExifBox->setChecked(canKeepExif && globalConfig.keepExif);

    for (QWidget* widget : std::array<QWidget*, 3>{ui_->resolutionLabel, ui_->resolutionBox, ui_->resolutionSuffix})
        widget->setEnabled(ldr.writesResolution || hdr.writesResolution);
}
