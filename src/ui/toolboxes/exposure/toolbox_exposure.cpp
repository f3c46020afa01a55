/*
 * Ties the brightness and white balance controls to the options of the panorama and to the
 * exposure model of its current image. A moved slider or an edited number runs through change(),
 * where a Store writes the value in the unit its field uses and answers which image is affected.
 * showChange() then rebuilds the tables, redraws and asks for a form update. formUpdate() goes the
 * opposite way and converts the stored values back for display, so each scaling here has its
 * inverse there. The check boxes write their flags directly, without a Store.
 */
#include "ui/toolboxes/exposure/toolbox_exposure.h"

#include "ui_toolbox_exposure.h"

#include "geometry/photometric/exposure_correction.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "model/single_row/exposure/exposure_correction.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/services/project_view.h"
#include "ui/widgets/language/formatted.h"

#include <cmath>

using namespace vlx;
using VxRegistration::ExposureCorrection;
using VxRegistration::whiteBalanceBlue;
using VxRegistration::whiteBalanceRed;

namespace {

// Sliders hold whole steps, so EV values are multiplied by this on the way to a slider and divided
// on the way back. The manualOverallEV option is kept in these steps too.
constexpr double stepsPerEV = ExposureCorrection::sliderStepsPerEV;
// Stands in for an image index where a change concerns the whole panorama.
constexpr int allImages = -1;

// Both controls take whole numbers, so 62.5 percent appears as 63 in each.
void showPercent(QSlider* bar, QSpinBox* box, QLabel* caption, double percent, bool enabled)
{
    bar->setValue(qRound(percent));
    box->setValue(qRound(percent));
    for (QWidget* control : std::initializer_list<QWidget*>{bar, box, caption})
        control->setEnabled(enabled);
}

// The slider gets the nearest step, the box the EV value itself.
void showEV(QSlider* bar, QDoubleSpinBox* box, double ev, bool enabled = true)
{
    bar->setValue(qRound(ev * stepsPerEV));
    box->setValue(ev);
    // Asks the box rather than ev, because the box rounds to its own decimals: a tiny positive
    // value that it turns into 0 gets no plus sign.
    box->setPrefix(box->value() > 0 ? "+" : "");
    bar->setEnabled(enabled);
    box->setEnabled(enabled);
}

// Gives "+0.50" for 0.5 and "-0.50" for -0.5. A negative zero compares equal to 0 and is replaced,
// as it would otherwise print with a minus sign.
QString signedEV(double ev)
{
    return formatted(ev > 0 ? "+%.2f" : "%.2f", ev == 0 ? 0.0 : ev);
}

// The sign is turned round: a factor of 0.5 gives +1 EV, a factor of 2 gives -1 EV. Factors of 0
// or below have no logarithm and are returned as they are.
double whiteBalanceEV(const ExposureCorrection& model, int channel)
{
    const double factor = model.totalWB(channel);
    return factor > 0 ? -std::log2(factor) : factor;
}

/// A closed single row ends with a copy of its first image, which has to stay as bright as that.
InputImage* twinOf(const InputImage* image, const PanoramaBase& engine)
{
    // Multi-row, imported and open panoramas have no such copy, so callers must expect null.
    if (engine.isMultiRow() || engine.importedPano() || !engine.options.config.is360)
        return nullptr;
    // Needs at least one image. For an image between the two ends the result is null as well.
    InputImage* first = engine.images[0];
    InputImage* last = engine.images[engine.images.size() - 1];
    return image == first ? last : image == last ? first : nullptr;
}

// Goes back to the state of restoreGAligned() and stitches from there with the initial alignment,
// the control point cleaning and the refinement switched off. A failure is reported as lack of
// memory.
void fitWhiteBalance(PanoramaMultiRow& engine)
{
    const ProgressScope progress;
    engine.restoreGAligned();
    if (!engine.StitchMultirow({.initialAlignment = false, .cleanBadControlPoints = false, .skipRefinement = true}))
        Messages::error(PanoramaMultiRow::alignmentOutOfMemoryText());
}

} // namespace

ToolboxExposure::ToolboxExposure(ToolPageHost* dialog)
    : ToolboxBase(dialog, {}), ui_(std::make_unique<Ui_exposureWidget>())
{
    ui_->setupUi(getWidget());
    addSection(ui_->exposureAccordion, ui_->exposureContentWidget);
    addSection(ui_->whiteBalanceAccordion, ui_->whiteBalanceContentWidget);
    ui_->exposureAccordion->addRepelling(ui_->whiteBalanceAccordion);
    ui_->whiteBalanceAccordion->addRepelling(ui_->exposureAccordion);

    connectSwitches();
    connectPanoramaValues();
    connectImageValues();
}

// Defined here because unique_ptr needs the complete Ui_exposureWidget to delete it, and the
// header only declares that class.
ToolboxExposure::~ToolboxExposure() = default;

void ToolboxExposure::connectSwitches()
{
    // The flag is a pointer to a member of the options, so one handler serves three boxes. It is
    // captured by value, since the handler outlives this function.
    const auto connectSwitch = [this](QCheckBox* box, bool _panoconfig::*flag, UpdateLevel level) {
        onEdit(box, &QCheckBox::clicked, [=, this](ProjectView* window, bool on) {
            _panoconfig& config = window->panorama()->options.config;
            config.*flag = on;
            // Matching the white balance needs a fit first. It runs when the box is switched on
            // while wbMatched is still false, and before showChange(), so that the tables are
            // rebuilt after it.
            if (flag == &_panoconfig::wbMatch && on && !config.wbMatched && window->multiRow())
                fitWhiteBalance(*window->multiRow());
            showChange(window, allImages, level);
        });
    };
    connectSwitch(ui_->expCorrCheck, &_panoconfig::expCorr, UpdateLevel::pyramid);
    connectSwitch(ui_->expMatchCheck, &_panoconfig::expMatch, UpdateLevel::images);
    connectSwitch(ui_->wbMatchCheck, &_panoconfig::wbMatch, UpdateLevel::images);

    // This choice belongs to the global preferences and not to the project, so a repaint is enough
    // and no tables are rebuilt.
    onEdit(ui_->exposureNoBandBox, &QCheckBox::clicked, [](ProjectView* window, bool hide) {
        globalConfig.hideExposureFrames = hide;
        window->repaintPano(UpdateLevel::pyramid);
    });
}

void ToolboxExposure::connectPanoramaValues()
{
    // Makes a Store that scales the shown value to the unit of its field. With a factor of 0.01 a
    // setting of 80 percent is stored as 0.8; expCorrAmount stays in percent and therefore uses 1.
    const auto storeIn = [](double _panoconfig::*field, double factor) {
        return [=](PanoramaProject& project, double value) {
            project.options().config.*field = value * factor;
            return allImages;
        };
    };
    connectPercent(ui_->expCorrAmBar, ui_->expCorrAmBox, storeIn(&_panoconfig::expCorrAmount, 1));
    connectPercent(ui_->expMatchAmBar, ui_->expMatchAmBox, storeIn(&_panoconfig::expMatchAmount, 0.01));
    connectEV(ui_->manualOverallEVBar, ui_->manualOverallEVBox, storeIn(&_panoconfig::manualOverallEV, stepsPerEV));

    // The global balance is stored as a linear factor: 0 EV becomes 1, +1 EV becomes 2. exp2 gives
    // positive results, which formUpdate() relies on when it takes the logarithm.
    const auto storeBalance = [](int channel) {
        return [=](PanoramaProject& project, double ev) {
            project.options().config.whiteBalance[channel] = std::exp2(ev);
            return allImages;
        };
    };
    connectEV(ui_->wbGlobalRedBar, ui_->wbGlobalRedBox, storeBalance(whiteBalanceRed));
    connectEV(ui_->wbGlobalBlueBar, ui_->wbGlobalBlueBox, storeBalance(whiteBalanceBlue));
}

void ToolboxExposure::connectImageValues()
{
    // Sets the twin along with the current image, so both ends of a closed row get the same
    // brightness. The twin may be null and an image may lack an exposure model; either is skipped.
    connectEV(ui_->expMatchBrightBar, ui_->expMatchBrightBox, [](PanoramaProject& project, double ev) {
        if (InputImage* current = currentImage(project))
            for (InputImage* image : {current, twinOf(current, *project.panorama())})
                if (image && image->projection.exposure)
                    image->projection.exposure->setManualExposure_EV(float(ev));
        return project.edit()->currentIndex();
    });

    // Unlike the global balance, that of an image is handed over in EV, without exp2. No twin is
    // considered, because the white balance section is shown for multi-row panoramas only and
    // twinOf() finds none there.
    const auto storeBalance = [](int channel) {
        return [=](PanoramaProject& project, double ev) {
            if (InputImage* image = currentImage(project); image && image->projection.exposure)
                image->projection.exposure->setManualWB(float(ev), channel);
            return project.edit()->currentIndex();
        };
    };
    connectEV(ui_->wbImgRedBar, ui_->wbImgRedBox, storeBalance(whiteBalanceRed));
    connectEV(ui_->wbImgBlueBar, ui_->wbImgBlueBox, storeBalance(whiteBalanceBlue));
}

void ToolboxExposure::connectPercent(QSlider* bar, QSpinBox* box, const Store& store)
{
    const auto edit = [this, store](ProjectView* window, int percent) { change(window, store, percent); };
    onEdit(bar, &QSlider::valueChanged, edit);
    onEdit(box, qOverload<int>(&QSpinBox::valueChanged), edit);
}

// The slider reports steps and the box reports EV, so they need separate handlers. stepsPerEV is a
// double, which keeps the division from dropping fractions of an EV.
void ToolboxExposure::connectEV(QSlider* bar, QDoubleSpinBox* box, const Store& store)
{
    onEdit(bar, &QSlider::valueChanged,
           [this, store](ProjectView* window, int steps) { change(window, store, steps / stepsPerEV); });
    onEdit(box, qOverload<double>(&QDoubleSpinBox::valueChanged),
           [this, store](ProjectView* window, double ev) { change(window, store, ev); });
}

// A multi-row preview is cancelled before the store touches the project. The store runs while the
// arguments are evaluated, so showChange() already works with the new value.
void ToolboxExposure::change(ProjectView* window, const Store& store, double value)
{
    if (PanoramaMultiRow* engine = window->multiRow())
        engine->cancelPreview();
    showChange(window, store(*window->project(), value), UpdateLevel::pyramid);
}

// The tables must be rebuilt before the redraw that uses them. The form update comes last and
// brings the other control of a slider and box pair into line.
void ToolboxExposure::showChange(ProjectView* window, int image, UpdateLevel level)
{
    window->panorama()->UpdateImgLUTs(image);
    redraw(window, level);
    parentFormUpdate();
}

void ToolboxExposure::formUpdate(PanoramaProject* project)
{
    const _panoconfig& config = project->options().config;
    const bool multiRow = project->panorama()->isMultiRow();
    // White balance is offered for multi-row panoramas, the choice about exposure frames for the
    // others.
    ui_->whiteBalanceAccordion->setVisible(multiRow);
    ui_->whiteBalanceContentWidget->setVisible(multiRow);
    ui_->exposureNoBandWidget->setVisible(!multiRow);
    ui_->exposureNoBandBox->setChecked(globalConfig.hideExposureFrames);

    ui_->expCorrCheck->setChecked(config.expCorr);
    ui_->expMatchCheck->setChecked(config.expMatch);
    ui_->wbMatchCheck->setChecked(config.wbMatch);
    // The amount controls are enabled only while their switch is on. The matching amount is a
    // fraction and is multiplied by 100 to show percent.
    showPercent(ui_->expCorrAmBar, ui_->expCorrAmBox, ui_->expAmLabel2, config.expCorrAmount, config.expCorr);
    showPercent(ui_->expMatchAmBar, ui_->expMatchAmBox, ui_->expMatchLabel2, config.expMatchAmount * 100,
                config.expMatch);
    showEV(ui_->manualOverallEVBar, ui_->manualOverallEVBox, config.manualOverallEV / stepsPerEV);
    // Undoes the exp2 of connectPanoramaValues(): a factor of 1 is shown as 0 EV.
    showEV(ui_->wbGlobalRedBar, ui_->wbGlobalRedBox, std::log2(config.whiteBalance[whiteBalanceRed]));
    showEV(ui_->wbGlobalBlueBar, ui_->wbGlobalBlueBox, std::log2(config.whiteBalance[whiteBalanceBlue]));
    showCurrentImage(*project);
}

// Without a current image, or when it has no exposure model, the controls show 0 and are disabled
// and both labels stay empty. The model pointer itself serves as the enabled flag.
void ToolboxExposure::showCurrentImage(PanoramaProject& project)
{
    const PanoramaBase& engine = *project.panorama();
    const InputImage* image = currentImage(project);
    const ExposureCorrection* model = image ? image->projection.exposure.get() : nullptr;

    float red = 0, blue = 0;
    if (model)
        model->manualWB_EV(red, blue);
    showEV(ui_->expMatchBrightBar, ui_->expMatchBrightBox, model ? model->manualExposure_EV() : 0, model);
    showEV(ui_->wbImgRedBar, ui_->wbImgRedBox, red, model);
    showEV(ui_->wbImgBlueBar, ui_->wbImgBlueBox, blue, model);
    ui_->Label2->setEnabled(model);

    ui_->expImageLabel->clear();
    ui_->wbImageLabel->clear();
    if (!model)
        return;
    const int number = engine.images.indexOf(image) + 1;
    // The two kinds of engine compute the total differently: the multi-row model knows its own,
    // while a single row also needs the options.
    const double total = engine.isMultiRow()
                             ? model->totalEV()
                             : singlerow::OldSRExposureCorrection::totalEV(engine.options.config, image);
    ui_->expImageLabel->setText(formatted(tr("Bild %d: %s EV"), number, signedEV(total)));
    if (engine.isMultiRow())
        ui_->wbImageLabel->setText(formatted(tr("Bild %d: R/B %s %s"), number,
                                             signedEV(whiteBalanceEV(*model, whiteBalanceRed)) + '/',
                                             signedEV(whiteBalanceEV(*model, whiteBalanceBlue)) + " EV"));
}

void ToolboxExposure::onShow()
{
    ui_->exposureAccordion->setChecked(true);
}

// Opens the section before focusing, since a hidden box cannot take the focus. Requests for red or
// blue are ignored while the white balance section is not visible, as with a single row.
void ToolboxExposure::focusControl(tToolControl control)
{
    if (control == ToolControl::brightness) {
        ui_->exposureAccordion->showContent(/*immediate=*/false);
        focusAndSelect(ui_->expMatchBrightBox);
    } else if ((control == ToolControl::red || control == ToolControl::blue) &&
               ui_->whiteBalanceAccordion->isVisible()) {
        ui_->whiteBalanceAccordion->showContent(/*immediate=*/false);
        focusAndSelect(control == ToolControl::red ? ui_->wbImgRedBox : ui_->wbImgBlueBox);
    }
}
