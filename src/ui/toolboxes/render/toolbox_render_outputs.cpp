/*
 * Decides where the result goes. The file names live in the project's SavePanoramaSettings: the
 * dialogs change them, then ask for a refresh, and showOutputs derives the fields, the output
 * section and the OK button from them. At OK, renderToDisk or prepareForBatchRenderer passes them
 * to BatchRenderer, together with a callback that opens the save dialog again for an output that
 * does not fit.
 */
#include "ui/toolboxes/render/toolbox_render.h"

#include "ui_toolbox_render.h"

#include "files/batch/batch_renderer.h"
#include "files/project/project_file.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "ui/file_dialogs/project_outputs.h"
#include "ui/services/messages.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/render/output_shape.h"
#include "ui/viewer_export/pano_export.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/icons/svg_icon.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <array>

using namespace vlx;

namespace {

void reportHandOffFailure(QWidget* parent, const std::wstring& path)
{
    Messages::error(
        ToolboxRender::tr("Fehler beim Senden des Projekts an Batch-Renderer.\nSchreiben von %1 nicht möglich!")
            .arg(QString::fromStdWString(path)),
        parent);
}

bool saveForBatchRenderer(ProjectView* window, QWidget* parent)
{
    const PanoramaBase& engine = *window->panorama();
    // The batch renderer is given a file name, so a project without a file must get one first.
    // saveProjectAs receives the failure report as a callback; the direct save below reports for
    // itself.
    if (!engine.status.hasProjectFile)
        return projectHost()->saveProjectAs(window, ToolboxRender::tr("Projekt für Batch-Renderer speichern..."),
                                            reportHandOffFailure);
    if (ProjectFile::saveProject(engine.name, window->project()))
        return true;
    reportHandOffFailure(parent, engine.name);
    return false;
}

} // namespace

void ToolboxRender::setUpOutputs()
{
    for (QPushButton* button : {ui_->renderSaveImgButton, ui_->renderSaveHdrImgButton, ui_->renderSaveFlashButton})
        button->setIcon(IconList::get(tIcons::save));
    for (QLineEdit* name : {ui_->imgFileName, ui_->hdrImgFileName, ui_->flashFileName})
        name->installEventFilter(this);
    // The spaces set the caption off from the icon. They are added to the present text, so this
    // may run only once per page.
    ui_->batchRenderButton->setText("  " + ui_->batchRenderButton->text());

    onEdit(ui_->renderSaveImgButton, &QPushButton::clicked,
           [this](ProjectView* window) { showSaveImgDialog(window, tSaveDialogInitState::ldr); });
    onEdit(ui_->renderSaveHdrImgButton, &QPushButton::clicked,
           [this](ProjectView* window) { showSaveImgDialog(window, tSaveDialogInitState::hdr); });
    onEdit(ui_->renderSaveFlashButton, &QPushButton::clicked, [this](ProjectView* window) {
        const tSize size = outputSize(*window->panorama());
        // A reference into the project's settings: the old name goes into the dialog and its
        // answer replaces it.
        std::wstring& page = window->project()->saveSettings().html5FileName;
        page = PanoExport::exportAppletShowDialog(*window->panorama(), size.width, size.height, page);
        parentFormUpdate();
    });

    // `toggled` also fires when showOutputs calls setChecked. The state then already matches the
    // project, and setChecked with an unchanged state emits nothing, so the refresh does not go
    // round in circles.
    onEdit(ui_->batchRenderButton, &QPushButton::toggled, [this](ProjectView* window, bool on) {
        window->panorama()->status.batchRender = on;
        parentFormUpdate();
    });
}

void ToolboxRender::lineUpOutputNames()
{
    // However long a translated caption is.
    const std::array captions{ui_->saveImgLabel, ui_->saveHdrImgLabel, ui_->saveFlashLabel};
    int widest = 0;
    // With hints of 80, 95 and 70 all three captions get 95. Counting the present minimum as well
    // means that a later visit never makes them narrower.
    for (const QLabel* caption : captions)
        widest = std::max({widest, caption->minimumWidth(), caption->sizeHint().width()});
    for (QLabel* caption : captions)
        caption->setMinimumWidth(widest);
}

// Watches the three file name fields. The button is looked up below the field's parent, so each
// field needs a parent that it shares with its own button and no other.
bool ToolboxRender::eventFilter(QObject* watched, QEvent* event)
{
    // A click into a file name counts as one on the button in its row.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        watched->parent()->findChild<QPushButton*>()->click();
    // The click is not consumed, so the field still receives it.
    return false;
}

void ToolboxRender::showOutputs(PanoramaProject& project)
{
    const SavePanoramaSettings& outputs = project.saveSettings();
    ui_->imgFileName->setText(QString::fromStdWString(outputs.ldrFileName));
    ui_->hdrImgFileName->setText(QString::fromStdWString(outputs.hdrFileName));
    ui_->flashFileName->setText(QString::fromStdWString(outputs.html5FileName));

    const bool batch = project.status().batchRender;
    ui_->batchRenderButton->setIcon(SvgIcon::icon(svgPath(batch ? "addToStackActive" : "addToStack")));
    ui_->batchRenderButton->setChecked(batch);

    // A result that fits in memory needs no file, unless it goes to the batch renderer.
    const bool needsFiles = batch || exceedsInternalRenderSize(outputSize(*project.panorama()));
    ui_->renderSaveAccordion->setText(batch ? tr("Ausgabe - in Batch-Renderer") : tr("Ausgabe - auf Datenträger"));
    ui_->renderSaveAccordion->setVisible(needsFiles);
    ui_->renderSaveWidget->setVisible(needsFiles);

    QPushButton* ok = dialog()->okButton();
    // With the batch button on and no file name chosen, OK stays disabled; one output is enough to
    // enable it.
    ok->setEnabled(!needsFiles || outputs.numberOfOutputs() > 0);
    ok->setText(batch ? tr("Hinzufügen") : tr("Berechnen"));
    ok->setToolTip(batch ? tr("Panorama für spätere Berechnung zur Warteschlange des Batch-Renderers hinzufügen")
                         : tr("Panorama jetzt in voller Qualität berechnen"));
    ok->setStatusTip(ok->toolTip());
}

bool ToolboxRender::showSaveImgDialog(ProjectView* window, tSaveDialogInitState state)
{
    PanoramaBase& engine = *window->panorama();
    const tSize size = outputSize(engine);
    FormatLimitMessage({size.width, size.height, tPixelType::rgba8});
    const bool accepted =
        chooseImageOutputs(*window->project(), {size.width, size.height, outputPixelType(engine)}, state);
    // Refreshes after a dismissed dialog too. The answer goes back to the caller, which for
    // BatchRenderer's callbacks tells whether the user settled on new outputs.
    parentFormUpdate();
    return accepted;
}

void ToolboxRender::renderToDisk(ProjectView* window)
{
    // The dialog callback refers to locals of this call, and the state callback is empty because
    // the page does not follow the progress.
    BatchRenderer::diskRenderOutput(
        *window->project(), [&](tSaveDialogInitState unfit) { return showSaveImgDialog(window, unfit); },
        [](tRenderState) {}, /*silent=*/false, /*skipExisting=*/false);
    window->panorama()->status.processingStep = ProcessingStep::renderSetUp;
}

bool ToolboxRender::prepareForBatchRenderer(ProjectView* window)
{
    PanoramaBase& engine = *window->panorama();
    const SavePanoramaSettings& outputs = window->project()->saveSettings();
    tSize size;
    // Testing for outputs first avoids checking render properties when there is nothing to write.
    if (outputs.numberOfOutputs() == 0 ||
        !BatchRenderer::setAndCheckRenderProperties(
            engine, size.width, size.height, outputs,
            [&](tSaveDialogInitState unfit) { return showSaveImgDialog(window, unfit); }))
        return false;

    // Set before the save, which takes the project as it then stands.
    engine.status.processingStep = ProcessingStep::renderSetUp;
    if (!saveForBatchRenderer(window, dialog()->widget()))
        return false;
    // Hidden only after a successful save; a failed one leaves the page open for another try.
    dialog()->widget()->hide();
    // The name is read after the save, because a project without a file gets its file only there.
    projectHost()->showBatchRenderer(engine.name);
    return true;
}
