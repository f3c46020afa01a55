/*
 * Shows the program's global settings and writes them back when the dialog is accepted. Many
 * controls are tied to their setting by a pair of functions in bindings_: FormInit runs all the
 * show halves, accept all the store halves. The constructor fills the lists, binds and connects,
 * and calls FormInit last, when the boxes have entries to select. Language, cameras and colour
 * management are handled by hand beside the bindings. A confirmed reset writes to the globals at
 * once and then runs FormInit again.
 */
#include "ui/preferences/prefs_dialog.h"

#include "color/icc/color_management.h"
#include "model/single_row/overlap/overlap.h"
#include "photo/options/global_config.h"
#include "ui/preferences/cam_edit_dialog.h"
#include "ui/services/messages.h"
#include "ui/widgets/appearance/tool_window.h"
#include "ui/widgets/language/translator.h"
#include "ui_prefs_dialog.h"

#include <QDir>

using namespace vlx;

namespace {

constexpr int largestPreviewMegapixels = 10;
constexpr int usualBlendingLimit = 500;
// From this number on, the blending limit counts as no limit at all.
constexpr int noBlendingLimit = 1'000'000;

constexpr char expanderStyle[] = R"(
    QGroupBox::indicator { width: 16px; height: 16px; }
    QGroupBox::indicator:unchecked { image: url(:/treeBranch/BMPS/png/branchClosed.png); }
    QGroupBox::indicator:unchecked:hover { image: url(:/treeBranch/BMPS/png/branchClosedHover.png); }
    QGroupBox::indicator:checked { image: url(:/treeBranch/BMPS/png/branchOpen.png); }
    QGroupBox::indicator:checked:hover { image: url(:/treeBranch/BMPS/png/branchOpenHover.png); })";

constexpr auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);

void showValueBeside(QSlider* slider, QLabel* label, const QString& unit = {})
{
    const auto show = [=](int value) { label->setText(QString::number(value) + unit); };
    QObject::connect(slider, &QSlider::valueChanged, label, show);
    // valueChanged comes only with a change, so the first value is shown by hand.
    show(slider->value());
}

} // namespace

PrefsDialog::PrefsDialog(QWidget* parent) : QDialog(parent, toolWindowFlags), ui_(std::make_unique<Ui_PrefsDialog>())
{
    ui_->setupUi(this);
    // The entries must stand in the order of the pages of tabWidget, because the row is used as
    // the page index.
    ui_->catList->addItems({tr("Allgemein"), tr("Import/Export"), tr("Ausrichten"), tr("Berechnen/Zuschneiden"),
                            tr("Kameras"), tr("Farbverwaltung"), tr("Klassischer Modus")});
    ui_->catList->setCurrentRow(0);
    ui_->showDialogsBox->setStyleSheet(expanderStyle);
    ui_->notices->hide();
    ui_->megapixelLimit->setGroupSeparatorShown(true);

    for (int megapixels = 1; megapixels <= largestPreviewMegapixels; ++megapixels)
        ui_->srPreviewSizeBox->addItem(tr("%1 Megapixel").arg(megapixels));
    ui_->srPreviewSizeBox->addItem(tr("unbeschränkt"));
    ui_->langBox->addItem(tr("automatisch"));
    // The automatic entry takes the place of the list's entry 0, so an index in the box equals
    // tTranslator::currentIndex.
    for (const tLanguage& language : tTranslator::languageList.mid(1))
        ui_->langBox->addItem(language.name);

    bindSettings();
    bindBlendingLimit();
    connectControls();
    connectTempFolder();
    connectCameras();
    updateStyle();
    FormInit();
}

PrefsDialog::~PrefsDialog() = default;

// Buttons are tied by `checked`, combo boxes by their index and other controls by `value`. A
// control without that property fails silently, as setProperty then only adds a dynamic one. The
// setting is held by reference and must outlive the dialog.
template <class Control, class Setting>
void PrefsDialog::bind(Control* control, Setting& setting)
{
    using Value = std::conditional_t<std::derived_from<Control, QAbstractButton>, bool, int>;
    const char* property = std::same_as<Value, bool>          ? "checked"
                           : std::same_as<Control, QComboBox> ? "currentIndex"
                                                              : "value";
    bindings_.push_back({[=, &setting] { control->setProperty(property, Value(setting)); },
                         [=, &setting] { setting = Setting(control->property(property).toInt()); }});
}

// Entry i of the box stands for values[i]; a setting that is not in the list is shown as entry
// `otherwise`. The lambdas hold their own copies of the list. Storing needs a selected entry that
// the list covers, as the index is not checked.
template <class Setting>
void PrefsDialog::bindChoices(QComboBox* box, Setting& setting, const std::vector<int>& values, int otherwise)
{
    const auto show = [=, &setting] {
        const auto found = std::ranges::find(values, int(setting));
        box->setCurrentIndex(found == values.end() ? otherwise : int(found - values.begin()));
    };
    bindings_.push_back({show, [=, &setting] { setting = Setting(values[box->currentIndex()]); }});
}

void PrefsDialog::bindSettings()
{
    _CONFIG& c = globalConfig;
    const Ui_PrefsDialog& ui = *ui_;

    bind(ui.updateNotice, c.autoUpdateCheck);
    bind(ui.polygonNotice, c.showPolygonHotspotsNotice);
    bind(ui.imageSizeNotice, c.formatsMessage);
    bind(ui.viewpointNotice, c.showViewpointNotice);
    bind(ui.fisheyeNotice, c.fisheyeModeMessage);
    bind(ui.singleRowNotice, c.classicSingleRowMessage);

    bind(ui.exifRotateBox, c.exifAutoRotate);
    bind(ui.keepExifBox, c.keepExif);
    bind(ui.photosphereBox, c.pSphereXMP);
    bind(ui.saveImportNameBox, c.suggestNameFromSrc);
    bind(ui.ldrOutputFormat, c.ldrOutputFormat);
    bind(ui.ldrOutputColorDepth, c.ldrOutputDepth);
    bind(ui.hdrOutputFormat, c.hdrOutputFormat);
    // {true, false} puts true at index 0; a plain bind would show it at index 1.
    bindChoices(ui.exportAsImportDirBox, c.useImportAsExportDir, {true, false});
    bindChoices(ui.exportInteractiveAsImportDirBox, c.useImportAsExportDirInteractive, {true, false});

    bind(ui.useExifBox, c.useExifFocalLength);
    bind(ui.detectionBox, c.detection);
    bind(ui.autoOptimizeBox, c.autoOptimize);
    bind(ui.useMetadataToAlign, c.useOrientationMetadata);
    bindChoices(ui.optimizeBoxRegular, c.optimizeModeR, {0, 1});
    bindChoices(ui.optimizeBoxFisheye, c.optimizeModeF, {0, 1});
    bind(ui.autoStrongDistortionBox, c.autoStrongDistortion);
    bind(ui.expCorrectBox, c.exposureAutoCorrect);
    bind(ui.expMatchBox, c.exposureAutoMatch);
    bind(ui.wbMatchBox, c.whiteBalanceAutoCorrect);

    using enum HdrStrategy;
    // The list follows the order of the box, whatever numbers stand behind the enumerators.
    bindChoices(ui.hdrModeBox, c.hdrStrategy, {int(fusion), int(toneMapping), int(ask), int(ignore)});
    bind(ui.hdrTonemapImportedBox, c.tonemapperOnImportedHDR);
    bind(ui.megapixelLimit, c.maxInternalRenderSize);

    bind(ui.minOverlapBar, c.minOverlap);
    bind(ui.maxOverlapBar, c.maxOverlap);
    bind(ui.vertOffsetBar, c.maxVertOffset);
    bind(ui.minTileBar, singlerow::Overlap::vals[0]);
    bind(ui.iterBar, singlerow::Overlap::vals[1]);
    bindChoices(ui.blendingBox, c.adaptive, {true, false});
    // Indexes 0 to 9 mean 1 to 10 megapixels, index 10 means no limit. A stored 25 is not in the
    // list, so it is shown as unlimited and becomes -1 when the dialog is accepted.
    bindChoices(ui.srPreviewSizeBox, c.singleRowMegapixels, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1},
                largestPreviewMegapixels);
}

// One number carries three choices: 0 is static blending, 1'000'000 or more is adaptive blending
// without a limit, and other values are adaptive blending with that limit. A stored 800 selects
// the limited choice and shows 800. A stored 0 selects the static one and offers 500 in the edit,
// which is stored only if the user switches to the limited choice.
void PrefsDialog::bindBlendingLimit()
{
    const auto show = [this] {
        const int limit = globalConfig.adaptiveBlendingMP;
        const bool limited = limit != 0 && limit < noBlendingLimit;
        (limited      ? ui_->mrBlendAdaptiveMPBox
         : limit == 0 ? ui_->mrBlendStaticBox
                      : ui_->mrBlendAdaptiveBox)
            ->setChecked(true);
        ui_->blendMPEdit->setValue(limited ? limit : usualBlendingLimit);
    };
    const auto store = [this] {
        const int unlimited = ui_->mrBlendAdaptiveBox->isChecked() ? noBlendingLimit : 0;
        globalConfig.adaptiveBlendingMP =
            ui_->mrBlendAdaptiveMPBox->isChecked() ? ui_->blendMPEdit->value() : unlimited;
    };
    bindings_.push_back({show, store});
}

void PrefsDialog::connectControls()
{
    connect(ui_->catList, &QListWidget::currentRowChanged, this, [this](int row) {
        // A list without a current row reports -1. Going back to row 0 emits the signal again,
        // which runs this handler with 0.
        if (row < 0)
            return ui_->catList->setCurrentRow(0);
        ui_->tabWidget->setCurrentIndex(row);
        if (ui_->tabWidget->currentWidget() == ui_->dbSheet)
            ui_->camGrid->setFocus();
    });
    connect(ui_->buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
        if (Messages::ask(this, tr("Einstellungen zurücksetzen?"),
                          tr("Alle Einstellungen auf Werkseinstellungen zurücksetzen?"),
                          {.defaultButton = QMessageBox::NoButton}) == QMessageBox::Yes) {
            resetSettings();
            FormInit();
        }
    });
    // The group box serves as an expander for the notices; its check mark is not a setting.
    connect(ui_->showDialogsBox, &QGroupBox::toggled, ui_->notices, &QWidget::setVisible);
    connect(ui_->mrBlendAdaptiveMPBox, &QRadioButton::toggled, ui_->blendMPEdit, &QWidget::setEnabled);
    connect(ui_->monitorCMSBox, indexChanged, this, &PrefsDialog::updateColorControls);
    showValueBeside(ui_->minOverlapBar, ui_->minOverlapLabel, "%");
    showValueBeside(ui_->maxOverlapBar, ui_->maxOverlapLabel, "%");
    showValueBeside(ui_->vertOffsetBar, ui_->vertOffsetLabel, "%");
    showValueBeside(ui_->minTileBar, ui_->minTileLabel);
    showValueBeside(ui_->iterBar, ui_->iterLabel);
}

void PrefsDialog::FormInit()
{
    for (const Binding& binding : bindings_)
        binding.show();
    ui_->langBox->setCurrentIndex(tTranslator::currentIndex);

    (globalConfig.useWinTemp ? ui_->winTempRadio : ui_->userTempRadio)->setChecked(true);
    ui_->dirEdit->setText(QString::fromStdWString(globalConfig.tempDir));
    UpdateMemLabel();

    // This is a working copy: changes to it reach the database only through accept, and a reset
    // drops them.
    cameras_ = Digicams ? Digicams->getCopy() : std::vector<_digicam>();
    UpdateCamGrid(0);

    ui_->monitorCMSBox->setCurrentIndex(ColorManagement::displayTransformEnabled ? 1 : 0);
    ui_->monitorProfile->setText(QString::fromStdWString(ColorManagement::monitorProfileDescription()));
    // setCurrentIndex emits nothing when the index stays the same, so the colour controls are
    // updated explicitly.
    updateColorControls();
}

void PrefsDialog::updateColorControls()
{
    const bool managed = ColorManagement::cmsEnabled;
    const bool corrected = managed && ui_->monitorCMSBox->currentIndex() != 0;
    ui_->monitorCMSBox->setEnabled(managed);
    ui_->monitorCMSBoxCaption->setEnabled(managed);
    ui_->monitorProfile->setEnabled(corrected);
    ui_->monitorProfileCaption->setEnabled(corrected);
}

void PrefsDialog::accept()
{
    // Closing comes first, so the messages below belong to the parent and not to the hidden
    // dialog. The controls can still be read.
    QDialog::accept();
    switchTempFolder();
    for (const Binding& binding : bindings_)
        binding.store();
    storeCameras(cameras_, parentWidget());
    ColorManagement::cmsEnabled = true;
    ColorManagement::displayTransformEnabled = ui_->monitorCMSBox->currentIndex() == 1;

    if (ui_->langBox->currentIndex() != tTranslator::currentIndex) {
        tTranslator::currentIndex = ui_->langBox->currentIndex();
        Messages::information(
            parentWidget(), tr("Hinweis"),
            tr("Die geänderte Sprach-Einstellung wird erst beim nächsten Neustart der Anwendung angewandt."));
    }
}

void PrefsDialog::resetSettings()
{
    _CONFIG& c = globalConfig;
    // Copies the named members from a default-made _CONFIG. A member that is neither listed nor
    // set below keeps its value, so a new setting has to be added here to take part in the reset.
    const auto toDefault = [&, defaults = _CONFIG()](auto... members) { ((c.*members = defaults.*members), ...); };
    using C = _CONFIG;
    toDefault(&C::minOverlap, &C::maxVertOffset, &C::exposureAutoMatch, &C::exposureAutoCorrect, &C::adaptive,
              &C::adaptiveBlendingMP, &C::singleRowMegapixels, &C::maxInternalRenderSize, &C::detection,
              &C::autoOptimize, &C::autoStrongDistortion, &C::optimizeModeR, &C::optimizeModeF,
              &C::useOrientationMetadata, &C::exifAutoRotate, &C::keepExif, &C::useImportAsExportDir,
              &C::useImportAsExportDirInteractive, &C::suggestNameFromSrc, &C::useExifFocalLength,
              &C::showProjectDialog, &C::pSphereXMP, &C::ldrOutputDepth, &C::ldrOutputFormat, &C::hdrOutputFormat,
              &C::useWinTemp, &C::showPolygonHotspotsNotice, &C::showViewpointNotice, &C::formatsMessage,
              &C::fisheyeModeMessage, &C::classicSingleRowMessage, &C::autoUpdateCheck);

    // These factory values are not the ones that stand in for a missing key.
    c.maxOverlap = 70;
    c.whiteBalanceAutoCorrect = false;
    c.hdrStrategy = HdrStrategy::fusion;

    c.tempDir = QDir::homePath().toStdWString();
    // homePath ends without a slash unless it is the root itself, which must not get a second one.
    if (!c.tempDir.ends_with(L'/'))
        c.tempDir += L'/';
    singlerow::Overlap::vals[0] = 16;
    singlerow::Overlap::vals[1] = 6;
    tTranslator::currentIndex = 0;
    ColorManagement::cmsEnabled = ColorManagement::displayTransformEnabled = true;
}

void PrefsDialog::changeEvent(QEvent* event)
{
    if (isVisible() && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
        updateStyle();
    QDialog::changeEvent(event);
}

// Dark means that the channels of the base colour average less than 128: (42, 42, 42) sums to 126
// and is dark, white with 765 is not. The result goes into globalConfig, so it counts beyond this
// dialog.
void PrefsDialog::updateStyle()
{
    const QColor base = QApplication::palette().color(QPalette::Base);
    globalConfig.darkTheme = base.red() + base.green() + base.blue() < 3 * 128;
    ui_->headerLabel->setStyleSheet(globalConfig.darkTheme ? "color: #AAAAAA" : "color: #555555");
}
