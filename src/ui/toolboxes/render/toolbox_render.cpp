/*
 * Runs the page that prepares a render, from opening to OK, Cancel or reset. Opening records the
 * planned outputs and the tone-mapping mode, which Cancel puts back. The widgets hold the
 * rendering options until okClicked moves them into the engine through storeOptions; only then
 * does it choose between batch renderer, disk and memory. Tone mapping is the exception, since
 * setHdrMode changes the engine and redraws at once.
 */
#include "ui/toolboxes/render/toolbox_render.h"

#include "ui_toolbox_render.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "ui/mouse/base_mouse_handler.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/services/progress.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/services/shell_events.h"
#include "ui/toolboxes/render/output_shape.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/icons/svg_icon.h"

#include <QColorDialog>
#include <QMenu>

#include <algorithm>

using namespace vlx;

namespace {

// Row numbers of completionBox; the entries in the form have to keep this order.
enum CompletionRow { colourRow, interpolateRow };

bool isImportedHDRPano(const PanoramaBase& engine)
{
    // workImg may answer null, which counts as not HDR. An imported panorama with integer pixels
    // does not count either.
    const PanoImage* image = engine.importedPano() && !engine.images.empty() ? engine.images.workImg(0) : nullptr;
    return image && isFloat(image->pixelType());
}

/// The main window's commands that the "back to" menu offers, and whether each suits the project.
std::vector<std::pair<const char*, bool>> editCommands(const ProjectView* window)
{
    // The window may be null, when only the names matter. The kind then defaults to multiRow,
    // which keeps the horizon entry below from dereferencing the null engine, and `several` is
    // false, which does the same for the window.
    const PanoramaBase* engine = window ? window->panorama() : nullptr;
    const tPanoramaType kind = engine ? engine->panoType() : tPanoramaType::multiRow;
    const bool multiRow = kind == tPanoramaType::multiRow, document = kind == tPanoramaType::document;
    const bool several = engine && engine->images.size() > 1;
    // A multi-row project with five images but only one entry in connectedImages is `several` but
    // not `joined`: masks and key points are offered, focal length and alignment are not.
    const bool joined = several && (!multiRow || window->multiRow()->connectedImages.size() > 1);
    return {{"actionEditFocal", joined && !document},
            {"actionEditMask", several},
            {"actionEditKeyPoints", several && multiRow},
            {"actionEditImgAlignment", joined},
            {"actionEditDetails", joined && kind == tPanoramaType::singleRow},
            {"actionEditBlendings", joined && !multiRow},
            {"actionEditExposure", true},
            {"actionEditMRHorizon", multiRow || (engine->importedPano() && !document)},
            {"actionInsertGraphics", true}};
}

void showResult(ProjectView& window)
{
    if (window.edit()->mode() != tPanoEditMode::none)
        window.enterEditMode(tPanoEditMode::none, 0);
    if (window.multiRow())
        window.ZoomFullView();
    else
        window.ZoomFullHeight();
    window.UpdateScrollBars();
    window.UpdateTitle();
    // A rendered image only needs to be shown; without one the preview has to be built completely.
    window.repaintPano(window.panorama()->renderedImage ? ProjectView::UpdateLevel::nothing
                                                        : ProjectView::UpdateLevel::everything);
    projectHost()->UpdateControls();
    ShellEvent::send(ShellEvent::panoramaChanged);
}

} // namespace

ToolboxRender::ToolboxRender(ToolPageHost* dialog)
    : ToolboxBase(dialog, {.wide = true, .okCancel = true}), ui_(std::make_unique<Ui_renderWidget>())
{
    ui_->setupUi(getWidget());
    addSection(ui_->renderSizeAccordion, ui_->renderSizeWidget, /*collapsible=*/false);
    addSection(ui_->renderOptionsAccordion, ui_->renderOptionsWidget);
    addSection(ui_->renderSaveAccordion, ui_->renderSaveWidget, /*collapsible=*/false);
    setUpSize();
    setUpOptions();
    buildEditModesMenu();
    setUpOutputs();
}

ToolboxRender::~ToolboxRender() = default;

void ToolboxRender::setUpOptions()
{
    // currentIndexChanged also fires when showOptions sets the row, so the colour button follows
    // there too.
    connect(ui_->completionBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int row) { ui_->completionColorButton->setEnabled(row == colourRow); });
    onEdit(ui_->completionColorButton, &QPushButton::clicked,
           [this](ProjectView* window) { chooseCompletionColour(window); });
    // `clicked` answers only to the user. With `toggled`, the setChecked in formUpdate would come
    // back here as an edit.
    onEdit(ui_->enableTonemappingBox, &QCheckBox::clicked,
           [this](ProjectView* window, bool on) { setHdrMode(window, on ? hdr::hdrMerge : hdr::hdrOff); });
}

void ToolboxRender::buildEditModesMenu()
{
    auto* menu = new QMenu(getWidget());
    // Without a window editCommands still gives the full list of names; which of them suit is
    // settled each time the menu opens.
    for (const auto& [name, suits] : editCommands(nullptr))
        menu->addAction(projectHost()->action(name));
    menu->addAction(ui_->actionHDR);
    ui_->editSwitchButton->setMenu(menu);
    ui_->editSwitchButton->setIcon(SvgIcon::icon(svgPath("leftBack")));

    onEdit(menu, &QMenu::aboutToShow, [this](ProjectView* window) {
        // This thaws the edit commands, which are frozen while a tool is open, but not those of the overlaps.
        projectHost()->thawEditCommands();
        for (const auto& [name, suits] : editCommands(window)) {
            QAction* command = projectHost()->action(name);
            // These are the main window's own actions, so hiding one here hides it wherever else
            // it appears. Unsuitable commands keep their enabled state.
            command->setVisible(suits);
            if (suits)
                command->setEnabled(true);
        }
        ui_->actionHDR->setVisible(window->multiRow() || isImportedHDRPano(*window->panorama()));
    });
    connect(ui_->actionHDR, &QAction::triggered, this, [this] {
        dialog()->cancelTool();
        projectHost()->run(ProjectHost::Command::hdrToneMapping);
    });
}

void ToolboxRender::onShow()
{
    ProjectView* window = activeWindow();
    PanoramaBase& engine = *window->panorama();
    lineUpOutputNames();
    initCropSize(engine, /*recompute=*/false, /*proposeScale=*/false);
    // Taken after initCropSize, so that a section set by the page itself counts as the starting
    // one and not as the user's choice.
    if (const auto* sphere = window->multiRow())
        openedSection_ = sphere->cropSection;
    showOptions(engine);

    settingsBackup_ = window->project()->saveSettings();
    // Must precede setHdrMode, or Cancel would return to the mode that the page has just set.
    savedHdrMode_ = engine.options.hdrMode;
    setHdrMode(window, globalConfig.tonemapperOnImportedHDR ? hdr::hdrMerge : hdr::hdrOff);
}

// Leaves out showOptions on purpose: it would replace choices that are not stored before OK with
// the values in the engine.
void ToolboxRender::formUpdate(PanoramaProject* project)
{
    PanoramaBase& engine = *project->panorama();
    for (QWidget* row : {ui_->projectionContainer, ui_->blendContainer, ui_->aspectRatioContainer})
        row->setVisible(engine.isMultiRow());
    ui_->tonemappingContainer->setVisible(isImportedHDRPano(engine));
    ui_->enableTonemappingBox->setChecked(engine.options.hdrMode != hdr::hdrOff);
    ui_->saveHdrImgContainer->setVisible(engine.isMultiRow() || isImportedHDRPano(engine));

    showSize(*project);
    showSection(engine);
    showOutputs(*project);
}

void ToolboxRender::showOptions(PanoramaBase& engine)
{
    const _panoconfig& config = engine.options.config;
    ui_->interpolationBox->setMode(config.interpolation);

    // Until a first render has settled the method, the slower one is proposed only up to a size.
    const bool adaptive = engine.isMultiRow() && !engine.status.rendered
                              ? int64_t(megapixels(fullSize(engine))) <= globalConfig.adaptiveBlendingMP
                              : config.adaptiveBlending;
    // Row 1 is the adaptive method, as storeOptions expects. The size is cut to whole megapixels:
    // with a limit of 50, a size of 50.9 still proposes it and 51 does not.
    ui_->blendMethodBox->setCurrentIndex(adaptive ? 1 : 0);

    ui_->completionBox->setCurrentIndex(config.fillMethod == FillMethod::interpolate ? interpolateRow : colourRow);
    // QColor ignores the alpha byte of a QRgb, so the value that storeOptions masks to 24 bits
    // still gives an opaque colour.
    completionColour_ = QColor(QRgb(config.backgroundColor));
    UpdateColorButton(ui_->completionColorButton, completionColour_);
}

void ToolboxRender::storeOptions(PanoramaBase& engine) const
{
    _panoconfig& config = engine.options.config;
    // Interpolation, gap filling and colour also go to globalConfig; blending, projection and
    // pixel type stay with this project.
    config.interpolation = globalConfig.interpolation = ui_->interpolationBox->mode();
    // An imported panorama is never blended adaptively, whatever row the box shows.
    config.adaptiveBlending = ui_->blendMethodBox->currentIndex() == 1 && !engine.importedPano();

    const bool coloured = ui_->completionBox->currentIndex() == colourRow;
    config.fillMethod = globalConfig.fillGaps = coloured ? FillMethod::color : FillMethod::interpolate;
    // With interpolation chosen, the colours stored earlier remain untouched.
    if (coloured)
        config.backgroundColor = globalConfig.completionColor = int32_t(completionColour_.rgb() & RGB_MASK);

    // The rows of the box must follow the order of the OutputProjection values.
    config.mrOutputProjection = OutputProjection(ui_->cropProjectionBox->currentIndex());
    config.outputPixelType = outputPixelType(engine);
}

// storeOptions and showSaveImgDialog both ask here, so the save dialog is given the same pixel
// type that the render is set to.
tPixelType ToolboxRender::outputPixelType(const PanoramaBase& engine)
{
    return engine.isMultiRow() || engine.importedPano() ? tPixelType::rgbaHalf : tPixelType::rgba16;
}

void ToolboxRender::chooseCompletionColour(ProjectView* window)
{
    trect unused;
    window->mouseHandler()->Deactivate(unused);
    // A dismissed dialog gives an invalid colour and changes nothing. A chosen one stays on the
    // page until storeOptions.
    if (const QColor chosen = QColorDialog::getColor(completionColour_, getWidget()); chosen.isValid()) {
        completionColour_ = chosen;
        UpdateColorButton(ui_->completionColorButton, chosen);
    }
}

void ToolboxRender::setHdrMode(ProjectView* window, hdr::tHdrMode mode)
{
    PanoramaBase& engine = *window->panorama();
    // Lets opening, Cancel and reset call this for any project: without an imported HDR panorama,
    // or with the mode already set, there is neither an update nor a redraw.
    if (!isImportedHDRPano(engine) || engine.options.hdrMode == mode)
        return;
    engine.options.hdrMode = mode;
    engine.postProcess.update();
    redraw(window, UpdateLevel::result);
}

bool ToolboxRender::okClicked(ProjectView* window)
{
    PanoramaBase& engine = *window->panorama();
    // Comes first because the batch hand-off and both kinds of render take the options from the
    // engine.
    storeOptions(engine);

    if (engine.status.batchRender) {
        // A refused hand-off returns with the page still shown and the options already stored.
        if (!prepareForBatchRenderer(window))
            return false;
    } else {
        dialog()->widget()->hide();
        Progress::Type = engine.isMultiRow() ? Progress::askPlainly : Progress::warnOfLoss;
        // Whole megapixels count: with a limit of 100, a size of 100.9 is rendered in memory and
        // 101 goes to disk.
        if (exceedsInternalRenderSize(outputSize(engine))) {
            renderToDisk(window);
        } else {
            const ProgressScope progress(/*cancelAllowed=*/true);
            engine.render();
            window->changeRenderer();
        }
    }
    keepChosenSection(engine);
    showResult(*window);
    return true;
}

void ToolboxRender::cancelClicked(ProjectView* window)
{
    keepChosenSection(*window->panorama()); // the section outlasts Cancel
    setHdrMode(window, savedHdrMode_);
    // saveSettings gives a reference, so this writes the backup into the project.
    window->project()->saveSettings() = settingsBackup_;
    // Needed besides setHdrMode, which returns without redrawing for most projects.
    window->repaintPano(UpdateLevel::result);
    projectHost()->UpdateControls();
    ShellEvent::send(ShellEvent::panoramaChanged);
}

void ToolboxRender::resetClicked(ProjectView* window)
{
    PanoramaBase& engine = *window->panorama();
    setHdrMode(window, savedHdrMode_);
    engine.options.config.backgroundColor = int32_t(EditorColors::editor_background);
    // The field of view has to be reset before initCropSize works out the size anew from it.
    resetFOV(engine);
    initCropSize(engine, /*recompute=*/true, /*proposeScale=*/true);
    // Drops unstored choices, since the widgets take up the engine's values again, including the
    // background colour set above.
    showOptions(engine);

    engine.status.batchRender = false;
    // settingsBackup_ is left alone, so Cancel after a reset still brings the old file names back.
    SavePanoramaSettings& outputs = window->project()->saveSettings();
    for (std::wstring* name : {&outputs.ldrFileName, &outputs.hdrFileName, &outputs.html5FileName})
        name->clear();
}
