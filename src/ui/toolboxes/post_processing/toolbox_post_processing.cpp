/*
 * Edits the tone settings of the whole panorama: tone mapping, light and colour, balance and
 * curves, each in a section that can be folded. Sliders come from the base class, while the curve
 * editor is handled here. It works on the copy `edited_`, which showCurve() fills from the options
 * and the editor's change signal writes back. Whether tone mapping is offered depends on the HDR
 * mode and the imported image; the same test decides about the section, its title and the content
 * of presets.
 */
#include "ui/toolboxes/post_processing/toolbox_post_processing.h"

#include "ui_toolbox_post_processing.h"

#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/tone/tone_preset.h"
#include "ui/widgets/appearance/dpi_scale.h"

using namespace vlx;
using hdr::tHdrPPOptions;

namespace {

// The image count is checked before workImg(0) is asked for, since a panorama may have no images.
bool isImportedWithDepth(const PanoramaBase& engine, bool floatingPoint)
{
    return engine.importedPano() && engine.images.size() > 0 &&
           isFloat(engine.images.workImg(0)->pixelType()) == floatingPoint;
}

// The title names what is missing: an imported image without floating point needs another image,
// any other panorama the HDR mode.
QString toneMappingTitle(const PanoramaBase& engine)
{
    if (ToolboxPostProcessing::tonemappingAvailable(engine))
        return QObject::tr("HDR / Tone Mapping");
    return isImportedWithDepth(engine, /*floatingPoint=*/false)
               ? QObject::tr("HDR / Tone Mapping (erfordert HDR-Bild)")
               : QObject::tr("HDR / Tone Mapping (erfordert aktiven HDR-Modus)");
}

} // namespace

ToolboxPostProcessing::ToolboxPostProcessing(ToolPageHost* dialog)
    : TonePage(dialog, "ppSettings"), ui_(std::make_unique<Ui_ppWidget>())
{
    ui_->setupUi(getWidget());
    addSliders(ui_->toneMappingGrid, ppTonemapping);
    addLightAndColor(ui_->basicsGrid);

    constexpr size_t barsPerRange = 3;
    // Each range takes the next three balance sliders: highlights 0 to 2, midtones 3 to 5, shadows
    // 6 to 8. This relies on their order in ppBalance.
    for (size_t firstBar = 0; const QString& range : {tr("Lichter"), tr("Mitteltöne"), tr("Schatten")}) {
        addHeading(ui_->balanceGrid, range);
        addSliders(ui_->balanceGrid, ppBalance, firstBar, barsPerRange);
        firstBar += barsPerRange;
    }
    chainTabOrder();
    setUpSections();
    setUpCurveEditor();
}

ToolboxPostProcessing::~ToolboxPostProcessing() = default;

void ToolboxPostProcessing::setUpSections()
{
    ui_->hdrTonemappingAccordion->plain = true;
    ui_->hdrTonemappingAccordion->updateStyle();

    const std::pair<AccordionButton*, QWidget*> sections[] = {
        {ui_->hdrTonemappingAccordion, ui_->hdrContentWidget},
        {ui_->postProcessingAccordion, ui_->postProcessingContentWidget},
        {ui_->curvesAccordion, ui_->curvesContentWidget},
        {ui_->colorsAccordion, ui_->colorsContentWidget},
    };
    // Each header is given the three others, so the relation holds in both directions.
    for (const auto& [header, content] : sections) {
        addClosedSection(header, content);
        for (const auto& other : sections)
            if (other.first != header)
                header->addRepelling(other.first);
    }
}

void ToolboxPostProcessing::setUpCurveEditor()
{
    // The position in this array is also the channel number of the curve editor, from 0 for RGB to
    // 3 for blue. showCurve() and the change handler below both depend on that.
    curves_ = {{{ui_->curveChannelRGB, &tHdrPPOptions::curveGray},
                {ui_->curveChannelRed, &tHdrPPOptions::curveRed},
                {ui_->curveChannelGreen, &tHdrPPOptions::curveGreen},
                {ui_->curveChannelBlue, &tHdrPPOptions::curveBlue}}};
    for (const Curve& curve : curves_) {
        curve.button->installEventFilter(this);
        onEdit(curve.button, &QAbstractButton::toggled,
               [this](ProjectView* window) { showCurve(window->panorama()->options.hdrOptions); });
    }

    ui_->vertGradient->vertical = true;
    ui_->curveEdit->setDpiScale(getDpiScale());
    // The editor keeps this pointer, so later curves are copied into `edited_` rather than handed
    // over as new objects.
    ui_->curveEdit->setChannel(&edited_);
    onEdit(ui_->curveEdit, &TCurveEdit::changed, [this](ProjectView* window) {
        optionsToEdit(window).*curves_[ui_->curveEdit->histogramChannel].points = edited_.points;
        showEffect(window, UpdateLevel::result);
    });
}

// Either the mode itself maps tones, or HDR is on in some other mode and the imported image has
// floating-point pixels.
bool ToolboxPostProcessing::tonemappingAvailable(const PanoramaBase& engine)
{
    const hdr::tHdrMode mode = engine.options.hdrMode;
    return hdr::isToneMapped(mode) || (mode != hdr::hdrOff && isImportedWithDepth(engine, /*floatingPoint=*/true));
}

void ToolboxPostProcessing::setMode(tPPMode mode)
{
    const ProjectView* window = activeWindow();
    switch (mode) {
    case tPPMode::toneMapping:
        if (window && tonemappingAvailable(*window->panorama())) {
            // The header may still be disabled from an earlier form update, so it is enabled
            // before it is opened.
            ui_->hdrTonemappingAccordion->disableAndHideContent(false);
            return ui_->hdrTonemappingAccordion->setChecked(true);
        }
        // Where tone mapping is not available, the basic settings open instead.
        [[fallthrough]];
    case tPPMode::basics:
        return ui_->postProcessingAccordion->setChecked(true);
    case tPPMode::curves:
        return ui_->curvesAccordion->setChecked(true);
    case tPPMode::colors:
        return ui_->colorsAccordion->setChecked(true);
    case tPPMode::closed:
        for (AccordionButton* header : {ui_->postProcessingAccordion, ui_->curvesAccordion, ui_->colorsAccordion})
            header->setChecked(false);
    }
}

void ToolboxPostProcessing::onShow()
{
    TonePage::onShow();
    ui_->curveChannelRGB->setChecked(true);
}

void ToolboxPostProcessing::resetClicked(ProjectView* window)
{
    TonePage::resetClicked(window);
    ui_->curveChannelRGB->setChecked(true);
}

void ToolboxPostProcessing::formUpdate(PanoramaProject* project)
{
    const PanoramaBase& engine = *project->panorama();
    ui_->hdrTonemappingAccordion->disableAndHideContent(!tonemappingAvailable(engine));
    ui_->hdrTonemappingAccordion->setText(toneMappingTitle(engine));
    showSliders(engine.options.hdrOptions);
    showCurve(engine.options.hdrOptions);
}

// Copies the curve of the checked channel into the editor. If no button is checked, the previous
// curve and channel stay.
void ToolboxPostProcessing::showCurve(const tHdrPPOptions& options)
{
    for (int channel = 0; channel < std::ssize(curves_); ++channel) {
        if (curves_[channel].button->isChecked()) {
            edited_.points = options.*curves_[channel].points;
            ui_->curveEdit->histogramChannel = channel;
        }
    }
    ui_->curveEdit->UpdateCurves();
}

// A double click on a channel button resets that channel's curve to the identity. Other events
// pass through untouched.
bool ToolboxPostProcessing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto curve = std::ranges::find(curves_, watched, &Curve::button);
    if (ProjectView* window = activeWindow(); window && curve != curves_.end()) {
        tHdrPPOptions& options = optionsToEdit(window);
        options.*curve->points = hdr::identityCurve();
        // Shows the checked channel, which need not be the one that was reset.
        showCurve(options);
        showEffect(window, UpdateLevel::pyramid);
    }
    // Keeps the double click from reaching the button as well.
    return true;
}

ppCategories ToolboxPostProcessing::offeredCategories(const PanoramaBase& engine) const
{
    return (ppLight | ppColor | ppCurves | ppBalance).setFlag(ppTonemapping, tonemappingAvailable(engine));
}

void ToolboxPostProcessing::writePreset(PresetFile& file, const PanoramaBase& engine, ppCategories categories) const
{
    // Clarity is not among the offered categories but may be written if the caller asks for it.
    // Tone mapping is left out when it is unavailable, even if requested.
    writeTonePreset(file, engine, categories & (offeredCategories(engine) | ppClarity));
}

ToolboxPostProcessing::UpdateLevel ToolboxPostProcessing::readPreset(const PresetFile& file, PanoramaBase& engine)
{
    // The same limits apply when loading, so a preset cannot bring tone mapping into a panorama
    // that does not offer it.
    readTonePreset(file, engine, offeredCategories(engine) | ppClarity);
    ui_->curveChannelRGB->setChecked(true);
    return UpdateLevel::pyramid;
}
