/*
 * Keeps the panorama's HDR mode and two accordion headers in step, and edits the parameters that
 * go with the modes. The mode lives in the engine's options: formUpdate() opens or closes the
 * headers to match it, and their toggled signal leads to followHeaders(), which reads the headers
 * back into a mode. Header toggles, presets and the correction for imported panoramas all change
 * the mode through setHdrMode(), whose result tells the caller whether anything is left to
 * recompute.
 */
#include "ui/toolboxes/hdr/toolbox_hdr.h"

#include "ui_toolbox_hdr.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/panorama_project.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/tone/tone_preset.h"
#include "ui/toolboxes/tone/tone_sliders.h"
#include "ui/widgets/language/formatted.h"

using namespace vlx;
using namespace vlx::hdr;

namespace {

constexpr const char* modeKey = "HdrMode";

bool isFusion(tHdrMode mode)
{
    return mode == hdrExposureFusion || mode == hdrSingleImageFusion || mode == hdrLaplaceFusion;
}

/// Only a multi-row engine looks for stacks.
const PanoHdrProperties& stacksOf(const PanoramaBase& engine)
{
    // Static, because the function returns a reference that has to outlive the call for engines
    // that are not multi-row.
    static const PanoHdrProperties none;
    const auto* sphere = dynamic_cast<const PanoramaMultiRow*>(&engine);
    return sphere ? sphere->hdrProperties : none;
}

tHdrMode fusionModeFor(const PanoramaBase& engine)
{
    return stacksOf(engine).stackCount > 0 ? hdrExposureFusion : hdrSingleImageFusion;
}

/// Tells whether that is a change.
bool setHdrMode(PanoramaBase& engine, tHdrMode mode)
{
    // An equal mode ends here, which spares the blend layers and stops the round from formUpdate()
    // over the headers back to this function.
    if (engine.options.hdrMode == mode)
        return false;
    if (auto* sphere = dynamic_cast<PanoramaMultiRow*>(&engine)) {
        // The preview is cancelled first, so that it does not go on while the layers and the mode
        // change.
        sphere->cancelPreview();
        sphere->invalidateBlendLayers();
    }
    engine.options.hdrMode = mode;
    projectHost()->updateHDRIconState();
    return true;
}

QString modeText(tHdrMode mode)
{
    if (mode == hdrMerge)
        return ToolboxHDR::tr("HDR/Tonemapping aktiv");
    if (mode == hdrExposureFusion)
        return ToolboxHDR::tr("Exposure Fusion aktiv");
    // hdrExposureFusion has returned above, so isFusion() stands here for hdrSingleImageFusion and
    // hdrLaplaceFusion. Other modes, hdrUnweighted among them, read as switched off.
    return isFusion(mode) ? ToolboxHDR::tr("Exposure Fusion auf Einzelbildern aktiv")
                          : ToolboxHDR::tr("HDR deaktiviert");
}

QString stacksText(const PanoHdrProperties& stacks, tHdrMode mode)
{
    if (stacks.stackCount == 1)
        return formatted(ToolboxHDR::tr("Eine Belichtungsreihe aus %d Bildern"), stacks.maxStackSize);
    // Four stacks, the largest of five images, give the numbers 4 and 5; a single stack needs just
    // its size.
    if (stacks.stackCount > 1)
        return formatted(ToolboxHDR::tr("%d Belichtungsreihen aus bis zu %d Bildern"), stacks.stackCount,
                         stacks.maxStackSize);
    const QString none = ToolboxHDR::tr("Keine Belichtungsreihen gefunden");
    // Missing stacks are set in bold when the mode would combine exposures. The range test relies
    // on the order of the values in tHdrMode.
    return mode >= hdrMerge && mode <= hdrLaplaceFusion ? "<b>" + none + "</b>" : none;
}

} // namespace

ToolboxHDR::ToolboxHDR(ToolPageHost* dialog) : TonePage(dialog, "hdrSettings"), ui_(std::make_unique<Ui_hdrWidget>())
{
    ui_->setupUi(getWidget());
    addSliders(ui_->toneMappingGrid, ppTonemapping);
    addSliders(ui_->fusionGrid, ppFusion);
    addLightAndColor(ui_->basicsGrid);
    addHeading(ui_->basicsGrid, {});
    addSliders(ui_->basicsGrid, ppClarity);
    chainTabOrder();

    // Each of the two mode sections names the other as its rival, whereas post-processing is a
    // plain section whose header has no influence on the mode.
    addModeSection(ui_->hdrTonemappingAccordion, ui_->hdrContentWidget, ui_->exposureFusionAccordion);
    addModeSection(ui_->exposureFusionAccordion, ui_->exposureFusionContentWidget, ui_->hdrTonemappingAccordion);
    addClosedSection(ui_->postProcessingAccordion, ui_->postProcessingContentWidget);
}

ToolboxHDR::~ToolboxHDR() = default;

void ToolboxHDR::addModeSection(AccordionButton* header, QWidget* content, AccordionButton* rival)
{
    header->openIconType = AccordionIconType::greenDot;
    header->closedIconType = AccordionIconType::redDot;
    header->addRepelling(rival);
    // The section is closed before the signal is connected, so setting it up does not reach
    // followHeaders().
    addClosedSection(header, content);

    // Also while the form is filled: that turns a mode which the headers cannot show into one that they can.
    connect(header, &AccordionButton::toggled, this, &ToolboxHDR::followHeaders);
}

void ToolboxHDR::followHeaders()
{
    ProjectView* window = activeWindow();
    if (!window)
        return;
    PanoramaBase& engine = *window->panorama();
    tHdrMode mode = ui_->hdrTonemappingAccordion->isChecked() ? hdrMerge : hdrOff;
    // Tested second, so fusion wins if both headers are open for a moment. On a multi-row engine
    // the stacks decide which fusion it is, so a stored hdrLaplaceFusion becomes hdrExposureFusion
    // or hdrSingleImageFusion once this header toggles. Other engines keep the mode they have.
    if (ui_->exposureFusionAccordion->isChecked())
        mode = engine.isMultiRow() ? fusionModeFor(engine) : engine.options.hdrMode;

    // Opening one section can also toggle its rival; a toggle that ends in the same mode costs no
    // redraw.
    if (setHdrMode(engine, mode))
        showEffect(window, UpdateLevel::images);
    updateInfoLabel(engine);
}

void ToolboxHDR::onShow()
{
    TonePage::onShow();
    ProjectView* window = activeWindow();
    if (!window)
        return;
    optionsToEdit(window);
    showEffect(window, UpdateLevel::result);
    window->setPreviewType(tPreviewType::multiBand);
    ui_->postProcessingAccordion->showContent(/*immediate=*/true);

    // Chosen anew whenever the page is shown, since it depends on the panorama. The test is the
    // one in fusionModeFor(), so the tip describes the fusion that the header would switch on.
    const QString tip =
        stacksOf(*window->panorama()).stackCount > 0
            ? tr("Vereint die am besten belichteten Bereiche einer Belichtungsreihe, so dass ein Bild mit erweitertem "
                 "Dynamikbereich und ausgewogener Farbwiedergabe entsteht.")
            : tr("Erstellt mehrere Belichtungen aus jedem Bild und vereint die am besten belichteten Bereiche daraus, "
                 "so dass ein Bild mit erweitertem Dynamikbereich und ausgewogener Farbwiedergabe entsteht.");
    ui_->exposureFusionAccordion->setToolTip(tip);
    ui_->exposureFusionAccordion->setStatusTip(tip);
}

void ToolboxHDR::formUpdate(PanoramaProject* project)
{
    PanoramaBase& engine = *project->panorama();
    // A reference, not a copy: the tests further down must see the hdrOff that the correction for
    // imported panoramas may have set.
    const tHdrMode& mode = engine.options.hdrMode;

    // An imported panorama is not blended, so it can neither be fused nor gain clarity.
    const bool imported = engine.importedPano();
    enableSlider(&tHdrPPOptions::clarity, !imported);
    ui_->exposureFusionAccordion->setVisible(!imported);
    if (imported && (mode == hdrExposureFusion || mode == hdrSingleImageFusion || mode == hdrUnweighted)) {
        setHdrMode(engine, hdrOff);
        engine.postProcess.update();
    }

    showSliders(engine.options.hdrOptions);
    enableFusionSliders(engine.options.hdrOptions);

    // setChecked() emits toggled when the state changes, so followHeaders() may run within these
    // calls. Opening one header is enough, as closing the other is left to the repelling link from
    // addModeSection(); with neither mode active, both are closed explicitly.
    if (isFusion(mode) && !imported) {
        ui_->exposureFusionAccordion->setChecked(true);
    } else if (mode == hdrMerge) {
        ui_->hdrTonemappingAccordion->setChecked(true);
    } else {
        ui_->hdrTonemappingAccordion->setChecked(false);
        ui_->exposureFusionAccordion->setChecked(false);
    }
    updateInfoLabel(engine);
}

void ToolboxHDR::sliderMoved(ProjectView* window, const ToneSlider& slider, double position)
{
    const PanoramaOptions& options = window->panorama()->options;
    // Fusion parameters have an effect just in a multi-row panorama with a fusion mode; elsewhere
    // the move is dropped before the base class handles it.
    if (slider.category == ppFusion && !(window->multiRow() && isFusion(options.hdrMode)))
        return;
    TonePage::sliderMoved(window, slider, position);
    // Read through the reference after the base class has dealt with the move, as the new value
    // may enable or disable other sliders.
    enableFusionSliders(options.hdrOptions);
}

void ToolboxHDR::enableFusionSliders(const tHdrPPOptions& options)
{
    // Values this close to an end count as the end. A brightness of 0.005 disables the shadow
    // boost, 0.995 the boost of the lights. Sigma goes only when both boosts reach 0.99: boosts of
    // 1 and 0.5 leave it enabled.
    constexpr double nearlyNone = 0.01, nearlyAll = 0.99;
    enableSlider(&tHdrPPOptions::efBoostShadows, options.efBrightness > nearlyNone);
    enableSlider(&tHdrPPOptions::efBoostLights, options.efBrightness < nearlyAll);
    enableSlider(&tHdrPPOptions::efSigma, options.efBoostLights < nearlyAll || options.efBoostShadows < nearlyAll);
}

void ToolboxHDR::updateInfoLabel(const PanoramaBase& engine)
{
    const bool imported = engine.importedPano();
    const tHdrMode mode = engine.options.hdrMode;
    ui_->hdrStatusLabel->setText(
        formatted(tr("<table><tr><td><b>Status:&nbsp;</b></td><td>%ls</td></tr><tr><td></td><td>%ls</td></tr></table>"),
                  imported ? tr("Importiertes HDR-Panorama") : modeText(mode),
                  imported ? tr("Tonemapping verfügbar") : stacksText(stacksOf(engine), mode)));
}

ppCategories ToolboxHDR::offeredCategories(const PanoramaBase& engine) const
{
    // Light and colour are offered for any panorama, the rest as far as it applies. A panorama
    // that is not imported and uses hdrExposureFusion, for instance, also offers clarity and
    // fusion.
    return (ppLight | ppColor)
        .setFlag(ppClarity, !engine.importedPano())
        .setFlag(ppFusion, isFusion(engine.options.hdrMode))
        .setFlag(ppTonemapping, isToneMapped(engine.options.hdrMode));
}

void ToolboxHDR::writePreset(PresetFile& file, const PanoramaBase& engine, ppCategories categories) const
{
    // Written whatever categories were chosen, and as a number, so renumbering tHdrMode would
    // change the meaning of existing presets.
    file.write(modeKey, int(engine.options.hdrMode));
    writeTonePreset(file, engine, categories & ~(ppCurves | ppBalance));
}

ToolboxHDR::UpdateLevel ToolboxHDR::readPreset(const PresetFile& file, PanoramaBase& engine)
{
    readTonePreset(file, engine, ~(ppCurves | ppBalance));
    const tHdrMode mode = file.readChoice(modeKey, hdrOff, hdrSingleImageFusion);
    // A fusion mode is fitted to this panorama: hdrExposureFusion from a preset becomes
    // hdrSingleImageFusion where no stacks were found. The costlier update of the images is asked
    // for just when the mode has really changed.
    return setHdrMode(engine, isFusion(mode) ? fusionModeFor(engine) : mode) ? UpdateLevel::images
                                                                             : UpdateLevel::pyramid;
}
