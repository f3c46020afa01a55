/*
 * Holds one project together with the objects that display and edit it, and keeps the two in step.
 * The constructor makes the project and the canvas; the first show adds display properties,
 * renderer and mouse handler. These views refer to the project and the canvas, so they are
 * released before either goes away and built anew when the project is replaced or passes between
 * its unrendered and rendered state. Finished previews come back as a queued signal that repaints
 * the canvas. Closing goes through a question about unsaved changes and settles an open tool
 * first.
 */
#include "ui/shell/project_window.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "ui/mouse/base_mouse_handler.h"
#include "ui/mouse/choice/handler_choice.h"
#include "ui/preview/display_props.h"
#include "ui/preview/renderer_3d.h"
#include "ui/preview/tooltip_window.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/services/shell_events.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/widgets/appearance/border_layout.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/language/formatted.h"
#include "ui_project_window.h"

#include <QCloseEvent>
#include <QMenu>

using namespace vlx;

// Level 0 is 1:1; positive levels reduce and negative ones enlarge, so 1 gives "1:2" and -1 gives
// "2:1".
QString zoomText(int level)
{
    return level >= 0 ? formatted(QObject::tr("1:%d"), level + 1) : formatted(QObject::tr("%d:1"), 1 - level);
}

MDIChildWin::MDIChildWin(QWidget* parent, const std::wstring& name, tPanoramaType type)
    : QMdiSubWindow(parent), provisionalName_(name), ui_(std::make_unique<Ui_MDIChildWin>()),
      dockHost_(new QMainWindow(this, Qt::Widget)), activePreviewType_(tPreviewType(globalConfig.defaultPreviewType))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(DavoRado->windowIcon());
    // QMainWindow adds the window flag to whatever its constructor is given; it has to be cleared
    // again for the object to sit inside this window as a plain widget.
    dockHost_->setWindowFlags(Qt::Widget);
    ui_->setupUi(dockHost_);
    setWidget(dockHost_);
    // Comes before the canvas and the tabs, because panorama(), edit() and processingStep() all go
    // through project_.
    createProject(name, DavoRado->projectNumber(), type);

    canvas_ = new PanoScrollCanvas(ui_->centralwidget, this);
    canvas_->installEventFilter(this);
    setUpTabs();
    auto* layout = new CLayout(ui_->centralwidget, 0, 0);
    layout->addWidget(canvas_, CLayout::Centre);
    layout->addWidget(ui_->DisplayModeTab, CLayout::Bottom);
    dpiScale(this);

    // The window's own Ctrl+W would collide with that of the command that rotates images.
    for (QAction* entry : systemMenu()->actions())
        entry->setShortcuts(QList<QKeySequence>());

    connect(this, &QMdiSubWindow::windowStateChanged, this, &MDIChildWin::fitFirstRestore);
    // Queued, because the signal may be emitted on a rendering thread while the repaint has to
    // happen on the thread of the window.
    connect(this, &MDIChildWin::previewReady, this, &MDIChildWin::previewBufferUpdate, Qt::QueuedConnection);
}

MDIChildWin::~MDIChildWin()
{
    // The base class still reports the loss of activation once this part of the window is gone.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, &MDIChildWin::fitFirstRestore);
    hideImageManager();
    releaseViews();
    // Left to the base class, the canvas would be deleted as a child widget only after the members
    // of this class are gone, while its owner pointer still leads here. It goes after the views,
    // which were given a pointer to it.
    delete canvas_;
}

void MDIChildWin::createProject(const std::wstring& name, int number, tPanoramaType type)
{
    // The new project is complete before the assignment destroys the old one. Release the views
    // beforehand, as they hold a pointer to the old one.
    project_ = std::make_unique<PanoramaProject>(name, number, type, getPreviewReadyCallback());
    panorama()->setPanoType(type);
}

void MDIChildWin::firstInit()
{
    // Show events can come repeatedly; existing display properties mean that the views are already
    // there.
    if (displayProps_)
        return;
    createViews();
    renderer_->tooltip->visible = true;
    UpdateTitle();
}

void MDIChildWin::createViews()
{
    // Only a multi-row project that is not yet rendered gets the 3D renderer; single-row, document
    // and rendered projects share the flat one.
    const bool onSphere = multiRow() && processingStep() < ProcessingStep::rendered;
    // Made first, since the 3D renderer takes the display properties as an argument.
    displayProps_ = std::make_unique<DisplayProps>(project(), this, canvas_);
    if (onSphere)
        renderer_ = std::make_unique<Renderer3D>(project(), displayProps(), activePreviewType_);
    else
        renderer_ = std::make_unique<PreviewRenderer>(project(), canvas_);
    renderer_->tooltip->collapsed = !globalConfig.overlayTooltip;
    mouseHandler_ = createMouseHandler(this, onSphere ? tPanoEditMode::none : tPanoEditMode::imageSelection);
    showDisplayModeTab(onSphere);
    DavoRado->showZoomLevel(displayProps_->zoomLevel);
}

void MDIChildWin::releaseViews()
{
    // Stops a running preview before the renderer it belongs to is destroyed.
    if (PanoramaMultiRow* engine = multiRow())
        engine->cancelPreview();
    // The collapsed state of the panel would be lost with the renderer; createViews() reads it
    // back from the configuration.
    if (renderer_)
        globalConfig.overlayTooltip = !renderer_->tooltip->collapsed;
    // Destroyed in the reverse of the order in which createViews() made them.
    mouseHandler_.reset();
    renderer_.reset();
    displayProps_.reset();
}

void MDIChildWin::replaceProject(tPanoramaType type)
{
    // Everything to be carried over is read now, because the calls below destroy the manager, the
    // views and the project.
    const bool managerShown = isImageManagerVisible();
    const bool panelShown = renderer_ && renderer_->tooltip->visible;
    const std::wstring name = panorama()->name;
    const int number = project_->status().projectNumber;

    hideImageManager();
    releaseViews();
    createProject(name, number, type);
    {
        // There are no views at this point, so resetting the tabs must not be announced as a
        // change of display mode.
        const QSignalBlocker displayModeIsFresh(ui_->DisplayModeTab);
        setTabVisible(tDisplayMode::thumbnails, true);
        ui_->DisplayModeTab->setCurrentIndex(0);
    }
    createViews();
    showInfoPanel(panelShown);
    if (managerShown)
        showImageManager();
}

void MDIChildWin::changeRenderer()
{
    const bool rendered = processingStep() >= ProcessingStep::rendered;
    // The renderer already fits when a rendered project has no 3D renderer or an unrendered one
    // has it. In both cases the two sides of the comparison are equal and nothing is rebuilt.
    if (!multiRow() || !renderer_ || rendered == !renderer3D())
        return;

    const bool panelShown = renderer_->tooltip->visible;
    releaseViews();
    canvas_->setContentSize({0, 0});
    createViews();
    showInfoPanel(panelShown);
    ShellEvent::send(ShellEvent::panoramaChanged);
    DavoRado->UpdateControls();
    // A freshly rendered panorama is first shown at 1:1.
    if (rendered)
        ZoomTo(0);
}

void MDIChildWin::switchPanoToMultirow()
{
    if (multiRow())
        return;
    const WaitCursor waiting;
    {
        const ProgressScope progress;
        // A copy, not a reference: replaceProject() destroys the options it comes from.
        const _panoconfig kept = project_->options().config;
        std::vector<std::wstring> files;
        std::map<std::wstring, _CircularCrop> crops;
        // Without the copy that closes a full circle: the panorama mode closes its rings itself.
        for (const InputImage* image : panorama()->photographs()) {
            files.push_back(
                image->get(panorama()->importedPano() ? tInputSize::work : tInputSize::full)->reader().filename());
            // Crops are kept by file name rather than position, so they find their images again
            // whatever order the new project holds them in.
            crops[files.back()] = image->projection.crop;
        }

        replaceProject(tPanoramaType::multiRow);
        // Fetched only after the replacement, so that it refers to the new project.
        _panoconfig& config = project_->options().config;
        config = kept;
        // The whole configuration was copied, so the fields that differ between the modes are set
        // afterwards.
        config.docMode = false;
        config.mrFalloffMode = kept.srFalloffMode;
        config.mrBarrelMode = kept.srBarrelMode == oldSlightBarrelMode ? 1 : kept.srBarrelMode;

        panorama()->loadImages(files, globalConfig.exifAutoRotate, nullptr, globalConfig.singleRowMegapixels,
                               /*quiet=*/false);
        // A path that is not in the map yields a default crop.
        for (int i = 0; i < panorama()->images.size(); ++i)
            panorama()->images[i]->projection.crop = crops[GetImageFilePath(panorama(), i)];
    }
    rearrangeImageManagerItems();
    edit()->enterEditMode(tPanoEditMode::imageSelection, -1);
    setEditMode(tPanoEditMode::imageSelection);
}

PanoramaBase* MDIChildWin::panorama() const
{
    return project_->panorama();
}

PanoramaMultiRow* MDIChildWin::multiRow() const
{
    // The cast gives null for the other project types, which callers use as their test for
    // multi-row.
    return dynamic_cast<PanoramaMultiRow*>(panorama());
}

PanoramaEditorHelper* MDIChildWin::edit() const
{
    return project_->edit();
}

ProcessingStep MDIChildWin::processingStep() const
{
    return project_->status().processingStep;
}

Renderer3D* MDIChildWin::renderer3D() const
{
    // Also null before the first show, as casting a null renderer gives null.
    return dynamic_cast<Renderer3D*>(renderer());
}

QWidget* MDIChildWin::canvasViewport() const
{
    return canvas_->viewport();
}

void MDIChildWin::drawOverlay(const QLine& first, const QLine& second)
{
    canvas_->drawOverlay(first, second);
}

QString MDIChildWin::title() const
{
    const PanoramaBase& engine = *panorama();
    const ProcessingStep step = processingStep();
    QString name = QString::fromStdWString(shownName());
    // Before the first show there are no display properties, and the title assumes level 0.
    const QString zoom = zoomText(displayProps_ ? displayProps_->zoomLevel : 0);

    if (step == ProcessingStep::empty)
        return name;
    if (step == ProcessingStep::imagesLoaded && engine.images.size() == 1)
        return formatted(engine.isMultiRow() ? QObject::tr("%ls - 1 Einzelbild")
                                             : QObject::tr("%ls - 1 Einzelbild <%ls>"),
                         name, zoom);
    if (step == ProcessingStep::imagesLoaded)
        return formatted(engine.isMultiRow() ? QObject::tr("%ls - %d Einzelbilder")
                                             : QObject::tr("%ls - %d Einzelbilder <%ls>"),
                         name, engine.images.size(), zoom);
    if (step >= ProcessingStep::rendered)
        return formatted(QObject::tr("%ls [%dx%d Pixel] <%ls>"), name, engine.layoutWidth, engine.layoutHeight, zoom);
    if (engine.isMultiRow())
        return edit()->displayMode() == tDisplayMode::view2D ? formatted(QObject::tr("%ls <%ls>"), name, zoom) : name;

    // The layout is measured at working scale; dividing by the scale gives the full size, and 0.5
    // rounds it: 500 at a scale of 0.3 is 1666.67 and becomes 1667.
    const auto fullSize = [&](int pixels) { return int(pixels / engine.options.singleRowWorkScale + 0.5); };
    return formatted(QObject::tr("%ls [%dx%d Pixel] (Vorschau) <%ls>"), name, fullSize(engine.layoutWidth),
                     fullSize(engine.layoutHeight), zoom);
}

std::wstring MDIChildWin::shownName() const
{
    // A path being read takes precedence over both the project's name and the provisional one.
    if (!loadingPath_.empty())
        return loadingPath_;
    return project_->status().hasProjectFile ? panorama()->name : provisionalName_;
}

void MDIChildWin::setLoadingPath(const std::wstring& path)
{
    loadingPath_ = path;
    UpdateTitle();
}

void MDIChildWin::UpdateTitle()
{
    setWindowTitle(title());
}

void MDIChildWin::UpdateScrollBars()
{
    // Calls that come while no views exist, as during replaceProject(), are ignored.
    if (displayProps_)
        displayProps_->UpdateScrollBars();
}

void MDIChildWin::setRendererUpdateLevel(UpdateLevel level)
{
    // Only the 3D renderer takes update levels; for a flat view the level has no effect.
    if (Renderer3D* sphere = renderer3D())
        sphere->invalidate(level);
}

void MDIChildWin::repaintPano(UpdateLevel level)
{
    setRendererUpdateLevel(level);
    canvas_->viewport()->repaint();
}

void MDIChildWin::previewBufferUpdate()
{
    // The signal is queued, so by the time it arrives the project may have been replaced by one of
    // another type.
    if (multiRow())
        canvas_->viewport()->repaint();
}

PreviewFinishedCallback MDIChildWin::getPreviewReadyCallback()
{
    return [this](VxRenderer::previewFinishStatus status) {
        // Other outcomes do not lead to a repaint.
        if (status == VxRenderer::previewFinishStatus::finished)
            emit previewReady();
    };
}

bool MDIChildWin::infoPanelShown() const
{
    return renderer_->tooltip->visible;
}

void MDIChildWin::showInfoPanel(bool shown)
{
    if (renderer_)
        renderer_->tooltip->visible = shown;
    invalidateInfoPanel();
}

void MDIChildWin::invalidateInfoPanel()
{
    if (renderer_)
        renderer_->tooltip->contentValid = false;
}

void MDIChildWin::setPreviewType(tPreviewType type)
{
    // exchange() stores the new type in any case and returns the old one for the comparison.
    // Without a renderer the type is just remembered, and createViews() passes it on.
    if (type == std::exchange(activePreviewType_, type) || !renderer_)
        return;
    if (PanoramaMultiRow* engine = multiRow())
        engine->cancelPreview();
    renderer_->setInvalid();
    repaintPano(UpdateLevel::everything);
}

void MDIChildWin::restorePreviewType()
{
    // Taking the backup also clears it, so a second call without a new backup changes nothing.
    if (const tPreviewType saved = std::exchange(previewTypeBackup_, tPreviewType::none); saved != tPreviewType::none)
        setPreviewType(saved);
}

void MDIChildWin::showEvent(QShowEvent* event)
{
    // The views have to exist before the base class shows the window and painting starts.
    firstInit();
    QMdiSubWindow::showEvent(event);
    DavoRado->UpdateControls();
}

/// A window that has only ever been maximized has no sensible size to go back to.
void MDIChildWin::fitFirstRestore(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    // exchange() comes last so that the single chance is used up only by a real restore: going
    // from maximized to minimized leaves it pending, while going to normal size gives 640x480.
    if (oldState & Qt::WindowMaximized && !(newState & (Qt::WindowMaximized | Qt::WindowMinimized)) &&
        std::exchange(firstRestorePending_, false))
        resize(sizeHint());
}

bool MDIChildWin::mayClose()
{
    // In unattended mode the window closes without asking, and unsaved changes are not saved.
    if (!project_->status().modified || Messages::unattended)
        return true;

    const QMessageBox::StandardButton answer = Messages::ask(
        DavoRado, QObject::tr("Warnung"), formatted(QObject::tr("Änderungen am Projekt %ls speichern ?"), shownName()),
        {.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, .harmless = QMessageBox::Cancel});
    // No allows closing without saving; Cancel keeps the window open.
    if (answer != QMessageBox::Yes)
        return answer == QMessageBox::No;

    // The tool dialog serves the active project. Its changes are confirmed first so that they are
    // part of what is saved.
    if (DavoRado->activeProject() == this)
        Toolbox->confirmTool();
    return DavoRado->saveProject(this);
}

void MDIChildWin::closeEvent(QCloseEvent* event)
{
    // A long operation is pumping the events, and still works on the project.
    if ((Progress::isVisible() && !panorama()->images.empty()) || !mayClose())
        return event->ignore();

    // An open tool must not outlive its project: one with a ready button is confirmed, another is
    // cancelled.
    if (DavoRado->activeProject() == this && Toolbox->isVisible()) {
        if (Toolbox->hasReadyButton())
            Toolbox->confirmTool();
        else
            Toolbox->cancelTool();
    }
    if (renderer_)
        globalConfig.overlayTooltip = !renderer_->tooltip->collapsed;
    hideImageManager();
    QMdiSubWindow::closeEvent(event);
}

void MDIChildWin::customEvent(QEvent* event)
{
    // The event type vouches for the class in the cast, so each type must be sent with its
    // matching event class.
    if (event->type() == ShellEvent::openImgAlign) {
        DavoRado->openImageAlign(this, static_cast<OpenImgAlignEvent*>(event)->imageIndex, tToolControl::none);
    } else if (event->type() == ShellEvent::openKeypointEditor) {
        const auto& link = *static_cast<KeypointEditorEvent*>(event);
        DavoRado->OpenKeyPointEditor(this, link.firstImage, link.secondImage);
    }
}
