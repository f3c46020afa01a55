#include "ui/shell/main_window.h"

#include "core/platform/shared_folder.h"
#include "core/stream/stream_image.h"
#include "files/batch/batch_renderer.h"
#include "formats/host/image_formats.h"
#include "formats/program_name.h"
#include "photo/options/global_config.h"
#include "ui/effects/filter_host.h"
#include "ui/file_dialogs/open_dialog.h"
#include "ui/file_dialogs/save_as_image_dialog.h"
#include "ui/file_dialogs/save_dialog.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/folders.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/services/project_host.h"
#include "ui/services/shell_events.h"
#include "ui/shell/mdi_area.h"
#include "ui/shell/pano_preview_thumb.h"
#include "ui/shell/project_window.h"
#include "ui/shell/stored_preferences.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/viewer_export/pano_export.h"
#include "ui/widgets/appearance/theme.h"
#include "ui_main_window.h"

#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QStringList>

#include <ranges>
#include <utility>

VexloraQT* DavoRado = nullptr;
PFilters* FX = nullptr;

void makeMainWindow(VexloraQT* window)
{
    DavoRado = window;
    setMainWindow(window, window);
}

/// What the globals of the shared dialogs, formats and filters point to.
struct VexloraQT::SharedServices {
    std::unique_ptr<ToolboxDialog> toolbox;
    std::unique_ptr<IOpenDialog> open;
    std::unique_ptr<ISaveDialog> save;
    std::unique_ptr<IOpenProjectDialog> openProject;
    std::unique_ptr<ISaveDialog> saveLayer;
    std::unique_ptr<ImageFormats> formats;
    std::unique_ptr<PFilters> filters;
};

namespace {

constexpr QRgb areaBackground = 0x808080;

template <class Service, class... Arguments>
Service* install(std::unique_ptr<Service>& owner, Service*& global, Arguments&&... arguments)
{
    owner = std::make_unique<Service>(std::forward<Arguments>(arguments)...);
    return global = owner.get();
}

/// The global is null before the service begins to go.
template <class Service>
void release(std::unique_ptr<Service>& owner, Service*& global)
{
    global = nullptr;
    owner.reset();
}

} // namespace

VexloraQT::VexloraQT(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), ui_(std::make_unique<Ui_VexloraQTClass>()),
      services_(std::make_unique<SharedServices>())
{
    ThemeHelpers::init();
    readPreferences();
    updateStyle();
    setUpTempFolder();

    ui_->setupUi(this);
    setWindowTitle(vlx::kProgramName);
    QIcon icon(":/VexloraQT/ProgramIcons/ProgramIconPro1616.png");
    icon.addFile(":/VexloraQT/ProgramIcons/ProgramIconPro3232.png");
    setWindowIcon(icon);

    mdiArea = new MyMDIArea;
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setBackground(QColor(areaBackground));
    setCentralWidget(mdiArea);

    buildMainToolBar();
    buildTaskBar();
    buildViewBar();
    arrangeToolBars();
    setActionIcons();

    connectMenus();
    connectViewCommands();
    connectProjectCommands();
    connectApplicationCommands();
    connectImageCommands();
    connectToolCommands();
    connectEditorCommands();
    connect(stitchTBAction, &QAction::triggered, this, &VexloraQT::stitchTBAction_triggered);
    restorePlacement();
}

VexloraQT::~VexloraQT()
{
    closing_ = true;
    discardProjects();
    destroySharedServices();
    if (DavoRado == this)
        makeMainWindow(nullptr);
    // The base class deletes the widgets, whose signals must not reach this object any more.
    mdiArea->disconnect(this);
}

void VexloraQT::restorePlacement()
{
    const WindowPlacement placement = mainWindowPositionFromInI();
    move(placement.area.topLeft());
    resize(placement.area.size());
    setWindowState(placement.maximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

void VexloraQT::showEvent(QShowEvent* event)
{
    if (!std::exchange(servicesCreated_, true))
        createSharedServices();
    QMainWindow::showEvent(event);
    UpdateControls();
}

void VexloraQT::createSharedServices()
{
    SharedServices& owned = *services_;
    install(owned.toolbox, Toolbox, this);
    install(owned.open, OpenDialog);
    install(owned.save, SaveDialog, /*hasFixedFormat=*/false);
    install(owned.openProject, OpenProjectDialog);
    install(owned.saveLayer, SaveLayerDialog, /*hasFixedFormat=*/true);

    install(owned.formats, Formats, ExeDir, AppDataDir);
    OpenDialog->SetFilter(Formats->openFilter());
    Formats->setSaveFilterListener([](const vlx::SaveFilters& filters) {
        SaveDialog->SetFilter(filters.all);
        if (SaveAsImgDlg)
            SaveAsImgDlg->setFileTypes(filters);
    });

    vlx::BatchRenderer::viewerExport = [](vlx::PanoramaProject& project, vlx::VxRenderer::StreamImage& image,
                                          bool silent, std::wstring& problem) {
        std::wstring written;
        const AppletResult result = PanoExport::exportAppletSaveImage(project, image, silent, &written);
        problem = result == AppletResult::success ? std::wstring() : PanoExport::failureText(result, written);
        return result == AppletResult::success;
    };
    install(owned.filters, FX, ui_->menuOptimize, this, [this](int effect) { effect_triggered(effect); });
    FX->serve(*vlx::PanoInterface);
    ui_->menuOptimize->addSeparator();
    ui_->menuOptimize->addAction(ui_->actionScalePano);
    if (FX->effectCount() == 0) {
        Messages::error(QStringList{QObject::tr("filters not found!"), FX->loadProblem()}.join('\n').trimmed(), this);
        startFailed_ = true;
    }
}

void VexloraQT::destroySharedServices()
{
    if (!servicesCreated_)
        return;
    Progress::Close();
    SharedServices& owned = *services_;
    release(owned.toolbox, Toolbox);
    release(owned.filters, FX);
    release(owned.open, OpenDialog);
    release(owned.save, SaveDialog);
    release(owned.openProject, OpenProjectDialog);
    release(owned.saveLayer, SaveLayerDialog);
    // A child of this window, but it asks the format host about the formats until it goes.
    delete SaveAsImgDlg;
    release(owned.formats, Formats);
}

void VexloraQT::closeEvent(QCloseEvent* event)
{
    if (!closing_ && (Progress::isVisible() || !closeProjects())) {
        event->ignore();
        return UpdateControls();
    }
    closing_ = true;
    writePreferences();
    // The window of a job stood on no real screen.
    if (!Messages::unattended)
        writeMainWindowPosition(*this);
    if (Toolbox)
        Toolbox->hide();
}

/// Every window is asked, even after one has refused.
bool VexloraQT::closeProjects()
{
    const QScopedValueRollback closing(closing_, true);
    const QList<MDIChildWin*> windows = mdiArea->projectWindows();
    bool allClosed = true;
    for (MDIChildWin* window : windows | std::views::reverse)
        allClosed &= window->close();
    return allClosed;
}

void VexloraQT::discardProjects()
{
    const QScopedValueRollback closing(closing_, true);
    if (Toolbox)
        Toolbox->hide();
    for (MDIChildWin* window : mdiArea->projectWindows()) {
        mdiArea->removeSubWindow(window);
        delete window;
    }
    // Those that have been closed and wait for the event loop.
    qDeleteAll(mdiArea->findChildren<MDIChildWin*>());
}

void VexloraQT::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        updateStyle();
    // States that were worked out behind the progress dialog leave all shortcuts dead.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && servicesCreated_)
        UpdateControls();
    QMainWindow::changeEvent(event);
}

void VexloraQT::updateStyle()
{
    vlx::globalConfig.darkTheme = isDarkTheme();
}

MDIChildWin* VexloraQT::activeProject() const
{
    return mdiArea->activeSubWindow();
}

MDIChildWin* VexloraQT::commandTarget() const
{
    return QApplication::activeModalWidget() ? nullptr : activeProject();
}

ProjectView* VexloraQT::activeView() const
{
    return activeProject();
}

ProjectView* VexloraQT::commandView() const
{
    return commandTarget();
}

void VexloraQT::run(Command command)
{
    switch (command) {
    case Command::stitchPartial:
        return on_actionStitchPartial_triggered();
    case Command::stitch360:
        return on_actionStitch360_triggered();
    case Command::render:
        return on_actionRender_triggered();
    case Command::overview:
        return on_actionOverview_triggered();
    case Command::hdrToneMapping:
        return on_actionHDRTonemapping_triggered();
    }
}

void VexloraQT::redrawActiveProject()
{
    MDIChildWin* window = activeProject();
    if (!window || !window->renderer())
        return;
    window->renderer()->setInvalid();
    window->repaintPano(MDIChildWin::UpdateLevel::everything);
    ShellEvent::send(ShellEvent::panoramaChanged);
}

QAction* VexloraQT::action(const char* name) const
{
    QAction* command = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    Q_ASSERT(command);
    return command;
}

QMenu* VexloraQT::menu(const char* name) const
{
    QMenu* found = ui_->menuBar->findChild<QMenu*>(name);
    Q_ASSERT(found);
    return found;
}
