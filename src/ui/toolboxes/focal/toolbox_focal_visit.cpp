/*
 * Carries a visit to the focal length page from opening to OK or Cancel, and handles its presets.
 * beginMode stores what Cancel needs, and okClicked and cancelClicked both finish through
 * leaveMode, which picks the next edit mode or starts stitching. While the grid assistant is open,
 * the processing step of an aligned project is put aside in suspendedStep_ so that the grid can be
 * previewed. Both ways out put it back before they go on.
 */
#include "ui/toolboxes/focal/toolbox_focal.h"

#include "model/multi_row/panorama_multi_row.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/focal/focal_preset.h"
#include "ui/toolboxes/focal/lens_settings.h"
#include "ui/toolboxes/focal/toolbox_grid_align.h"
#include "ui/toolboxes/presets/preset_folder.h"
#include "ui/widgets/notices/popup_notification.h"

#include <QInputDialog>

using namespace vlx;

namespace {

PresetFolder focalPresets()
{
    return PresetFolder("focalSettings");
}

/// Only the multi-row engine can align fisheye images.
void switchFisheyeRowToMultiRow(ProjectView* window, QWidget* parent)
{
    if (window->multiRow() || !isFisheye(LensSettings(*window->panorama()).lens()))
        return;
    // The flag takes the opposite of the box's answer: once show returns true, the notice is not
    // shown again, but the switch below still takes place.
    if (globalConfig.fisheyeModeMessage)
        globalConfig.fisheyeModeMessage = !NotificationBox::show(
            parent, ToolboxFocal::tr("Hinweis"),
            ToolboxFocal::tr("Für Fischaugenbilder wird in den kontrollpunkt-gestützten Modus umgeschaltet!"));
    window->switchPanoToMultirow();
    projectHost()->UpdateActiveWinTitle();
}

} // namespace

void ToolboxFocal::onShow()
{
    ProjectView* window = activeWindow();
    _panoconfig& config = window->panorama()->options.config;
    // The mode is set before updateCamBox runs, so that whatever the camera data triggers there
    // already finds the mode in force.
    config.focalMode = config.previousFocalMode;
    updateCamBox(window);
    LensSettings(*window->panorama()).proposeFisheye();
}

void ToolboxFocal::beginMode(ProjectView* window)
{
    snapshot_ = window->panorama()->options.config;
    // The grid backup exists only for a multi-row project, and cancelClicked restores it under the
    // same condition.
    if (window->multiRow())
        window->panorama()->gridAlign.initBackup();
}

void ToolboxFocal::endMode()
{
    gridAlignActive_ = false;
    suspendedStep_.reset();
}

void ToolboxFocal::showGridAssistant(bool shown)
{
    // The flag changes before the current mode and action are set again, so code run by SetMode
    // sees the new choice.
    gridAlignActive_ = shown;
    dialog()->SetMode(dialog()->mode(), dialog()->action());
}

void ToolboxFocal::suspendAlignment(ProjectView* window)
{
    PanoramaMultiRow* engine = window->multiRow();
    // A single-row project or one not yet aligned has nothing to put aside. suspendedStep_ is then
    // left untouched.
    if (!engine || engine->status.processingStep < ProcessingStep::aligned)
        return;
    // The step must be lowered before the preview call below, because
    // ToolboxGridAlign::updatePreview does nothing for an aligned project.
    suspendedStep_ = std::exchange(engine->status.processingStep, ProcessingStep::started);
    engine->updateConnectedImagesFromGrid();
    window->gridAlignChanged(engine->gridAlign.gridEnabled());
    ToolboxGridAlign::updatePreview(window);
}

void ToolboxFocal::resumeAlignment(ProjectView* window)
{
    // Emptying the optional while reading it means that a step is put back once at most, and a
    // call without a suspended step changes nothing.
    if (const auto step = std::exchange(suspendedStep_, std::nullopt))
        window->panorama()->status.processingStep = *step;
}

bool ToolboxFocal::okClicked(ProjectView* window)
{
    // The suspended step has to return first. Put back later, it would undo the lowering to
    // started further down, and an aligned project would keep its old step despite the new
    // settings.
    resumeAlignment(window);
    window->panorama()->setDetectFocalLengthAndDistortion(0, true);
    window->panorama()->setDetectVignetting(0, true);
    switchFisheyeRowToMultiRow(window, getWidget());

    // The engine is fetched after the possible switch to multi-row, so a fisheye row that has just
    // been converted is set up here too.
    if (PanoramaMultiRow* engine = window->multiRow()) {
        engine->setDetectionQuality(engine->options.config.detectionQuality);
        // The minimum only ever lowers the step: an aligned project goes back to started, while
        // one that has not got that far stays where it is.
        engine->status.processingStep = std::min(engine->status.processingStep, ProcessingStep::started);
    }
    leaveMode(window);
    return true;
}

void ToolboxFocal::cancelClicked(ProjectView* window)
{
    LensSettings(*window->panorama()).restore(snapshot_);
    if (PanoramaMultiRow* engine = window->multiRow()) {
        engine->cancelPreview();
        engine->gridAlign.restoreBackup();
    }
    // The step returns before leaveMode, which reads it to decide whether to stitch.
    resumeAlignment(window);
    leaveMode(window);
}

void ToolboxFocal::leaveMode(ProjectView* window)
{
    // The request is read and cleared at once, before the early return below, so it cannot linger
    // until the next visit.
    const bool stitchWaits = std::exchange(stitchAfterClose, false);
    const toolboxAction action = dialog()->action();
    window->enterEditMode(tPanoEditMode::none, 0);

    // A project that has reached started goes straight on to stitching, whether or not a stitch
    // was waiting.
    if (window->processingStep() >= ProcessingStep::started)
        return projectHost()->run(ProjectHost::Command::stitchPartial);

    if (!stitchWaits)
        window->enterEditMode(tPanoEditMode::imageSelection, 0);
    else if (action == toolboxAction::stitch360 && !window->multiRow())
        projectHost()->run(ProjectHost::Command::stitch360);
    else
        projectHost()->run(ProjectHost::Command::stitchPartial);
    projectHost()->UpdateControls();
    window->repaintPano();
}

bool ToolboxFocal::saveSetting(const QString& name)
{
    const ProjectView* window = activeWindow();
    return window && focalPresets().save(name, [&](PresetFile& file) { writeFocalPreset(file, *window->panorama()); });
}

bool ToolboxFocal::loadSetting(const QString& name)
{
    ProjectView* window = activeWindow();
    if (!window ||
        !focalPresets().load(name, [&](const PresetFile& file) { readFocalPreset(file, *window->panorama()); }))
        return false;
    // Reached only after a successful load, since the preset may have changed the lens on which
    // other settings depend.
    lensChanged(window);
    return true;
}

void ToolboxFocal::saveButtonClicked()
{
    const QString name =
        QInputDialog::getText(getWidget(), tr("Einstellung speichern"), tr("Bezeichnung:"), QLineEdit::Normal, {},
                              nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // A cancelled dialog also returns an empty name, so this one test covers both cases.
    if (!name.isEmpty())
        focalPresets().saveAsking(getWidget(), name, [&] { return saveSetting(name); });
}

void ToolboxFocal::loadButtonClicked()
{
    if (const std::optional<QString> name = focalPresets().choose(getWidget()))
        loadSetting(*name);
}
