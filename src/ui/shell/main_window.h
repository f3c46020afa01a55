#pragma once

#include "core/interface/pano_interface.h"
#include "ui/services/project_host.h"

#include <QCursor>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MDIChildWin;
class MyMDIArea;
class PFilters;
class PanoPreviewThumb;
class QActionGroup;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;
class Ui_VexloraQTClass;
struct ProjectState;

namespace vlx {
class FolderClaim;
class PanoramaBase;
enum class tOptimizeAlignMode : int32_t;
enum class tPanoramaType : int32_t;
enum class tPreviewType : int32_t;
} // namespace vlx

/// The main window: it holds the project windows and all commands, reads the settings when it is made and writes them
/// when it closes. Its first show creates the dialogs and hosts that all projects share.
///
/// Command states are never tracked. Whoever changes a project calls UpdateControls(), which works them out afresh.
class VexloraQT : public QMainWindow, public ProjectHost {
    Q_OBJECT

public:
    /// The entries of the task selector.
    enum Task { panoramaTask = 0, singleRowTask = 1, documentTask = 2 };

    explicit VexloraQT(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~VexloraQT() override;

    /// The project window that commands act on, or null.
    MDIChildWin* activeProject() const;
    void redrawActiveProject() override;

    /// The same, but null while a modal window is open.
    MDIChildWin* commandTarget() const;
    ProjectView* activeView() const override;
    ProjectView* commandView() const override;

    /// A command or menu of the form by its object name, which must exist.
    QAction* action(const char* name) const override;
    QSlider& thumbnailSlider() const override { return *viewSlider; }
    QMenu* menu(const char* name) const override;

    /// One of the shapes from `rotate` to `rightDown` is a picture, any other a cursor of the system.

    /// Something that the program cannot work without is missing. The user has been told.
    bool startFailed() const { return startFailed_; }

    /// Takes the commands' icons afresh from the icon list.
    void setActionIcons();

    // Command states

    void UpdateControls() override;
    /// Freezes the commands during a long operation or while a tool is open.
    void DisableAll() override;
    void EnableAll() override;
    void UpdateActiveWinTitle() override;
    void updateHDRIconState() override;
    void updateImageCommands() override { on_menuInputImages_aboutToShow(); }
    void thawEditCommands() override { on_menuBearbeiten_aboutToHide(); }
    void run(Command command) override;

    // View

    /// Zooms the active project as befits freshly loaded or aligned images.
    void CheckZoom();
    /// Makes the view box show `level`, without zooming.
    void showZoomLevel(int level);
    void setWorkingAreaColor(int profile);

    /// Makes the active project, which must be without images, one of this kind.
    void setTask(Task task);

    // Projects

    void onNewProject();
    MDIChildWin* createMDIChild(const std::wstring& name, vlx::tPanoramaType type);
    void openProject(bool fromChooser);

    /// True when the project is open afterwards, in the active window. A failure has been reported.
    bool loadProject(const std::wstring& path, bool fromChooser = false, bool noRender = false);
    bool projectAlreadyOpen(const std::wstring& path, bool activate);

    /// Asks where to look for the images of a project; empty when the user gives up.
    std::wstring alternativePath(const std::wstring& missingImage);

    bool saveProject(MDIChildWin* window);
    /// Without `onError`, a failure is reported with the usual message.
    bool saveProjectAs(ProjectView* window, const QString& caption, const SaveErrorHandler& onError = {}) override;

    /// The number of the project that is being created.
    int projectNumber() const { return newProjectCount_; }

    /// Deletes all project windows at once, asking nothing.
    void discardProjects();

    // Importing, aligning and editing

    struct AlignRequest {
        bool quiet = false;          ///< the result is not reviewed
        bool restoreTab = false;     ///< the display mode stays as it is
        bool firstAlignment = false; ///< links and control points that do not fit may be dropped
        std::optional<vlx::tOptimizeAlignMode> optimizeOnly{}; ///< improves the present alignment in this way
    };

    /// Turns the active project, which must be empty, into one that holds a finished panorama.
    void importPanoImage(bool fromChooser);

    /// These two act on the active project, if that is a multi-row one.
    void AlignMultiRowPano(const AlignRequest& request);
    void RealignMultirowPano(vlx::tOptimizeAlignMode mode) override;

    /// Asks before a rendered panorama is lost. True when the user declines; nothing is discarded here.
    bool discardWarning(vlx::PanoramaBase* panorama);
    /// True when nothing is rendered, or the user agrees to lose it.
    bool mayDiscardPanorama(MDIChildWin* window);

    /// Open a tool on an image, or with a negative index on what is in view, and focus one of its fields.
    void openImageAlign(ProjectView* view, int imageIndex,
                        vlx::tToolControl control = vlx::tToolControl::none) override;
    void openExposureCorrect(ProjectView* view, int imageIndex,
                             vlx::tToolControl control = vlx::tToolControl::none) override;

    /// Runs the control-point editor on a link, where -1 stands for any image, and aligns by what was edited.
    void OpenKeyPointEditor(MDIChildWin* window, int firstImage, int secondImage);
    /// Runs the dialog of one of the filter host's effects, and applies it to the rendered panorama.
    void effect_triggered(int effectId);

    /// These two tell whether the user chose a file.
    static bool getHotspotBitmapFilename(std::wstring& path);
    static bool getOverlayBitmapFilename(std::wstring& path);

    /// Opens the file's folder in the desktop's file manager.

    // Temporary folder and preferences

    void checkTempFolderAccess(bool openPreferences) override;
    void showPrefsDlg(bool tempPage);
    /// Adds the project to the list unless the path is empty.
    void showBatchRenderer(const std::wstring& projectPath) override;

    MyMDIArea* mdiArea = nullptr;
    QSlider* viewSlider = nullptr;     ///< the size of the thumbnails
    QToolButton* editButton = nullptr; ///< opens the edit menu from the main toolbar
    QAction* stitchTBAction = nullptr;
    PanoPreviewThumb* thumbnail = nullptr;

    /// Nothing has opened a project yet, so the start-up is to. A command line clears it.
    bool startupPending = true;

public slots:
    void on_actionImportImages_triggered();
    void on_actionPresets_triggered();
    void on_actionStitchPartial_triggered();
    void on_actionStitch360_triggered();
    void stitchTBAction_triggered();
    void on_actionEditFocal_triggered();
    void on_actionEditMRHorizon_triggered();
    void on_actionHDRTonemapping_triggered();
    void on_actionRender_triggered();
    void on_menuInputImages_aboutToShow();
    void on_menuBearbeiten_aboutToShow();
    void on_menuBearbeiten_aboutToHide();
    void on_actionZoomIn_triggered();
    void on_actionZoomOut_triggered();
    void on_actionZoomOriginal_triggered();
    void on_actionOverview_triggered();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;

private slots:
    void on_actionImportImages2_triggered() { on_actionImportImages_triggered(); }
    void on_actionImportPanoImage_triggered() { importPanoImage(/*fromChooser=*/false); }
    void on_actionReplaceImages_triggered();
    void on_actionSaveAsImage_triggered();
    void on_actionSaveAsFlash_triggered();
    void on_actionPerspectiveProjection_triggered();
    void on_actionPrintPanorama_triggered();
    void on_action_exportPSDLayers_triggered();
    void on_actionExportTIFFSeries_triggered();
    void on_actionExportMultipageTIFF_triggered();
    void on_menuFile_aboutToShow();
    void on_menuView_aboutToShow();
    void on_menuPanorama_aboutToShow();
    void on_menuOptimize_aboutToShow();
    void on_menuWindow_aboutToShow();

private:
    // Construction and life cycle
    void restorePlacement();
    void buildMainToolBar();
    void buildTaskBar();
    void buildViewBar();
    void arrangeToolBars();
    void connectMenus();
    void connectViewCommands();
    void connectProjectCommands();
    void connectApplicationCommands();
    void connectEditorCommands();
    void connectImageCommands();
    void connectToolCommands();
    /// Has an action run `command` on the commandTarget(), when there is one.
    void onProject(const char* actionName, std::function<void(MDIChildWin*)> command);
    void setUpTempFolder();
    void CleanUpTempDir();
    struct SharedServices;
    /// Fills the globals of the dialogs, formats and filters that all projects share, with objects of this window's.
    void createSharedServices();
    /// Empties each of those globals before its object goes, in a fixed order.
    void destroySharedServices();
    bool closeProjects();
    void updateStyle();

    // Command states
    void updateProjectCommands(const ProjectState& state);
    void updateViewControls(const ProjectState& state);
    void updateTaskControls(const ProjectState& state);
    void followActiveWindow(MDIChildWin* window);
    void UpdateActionsBarText(const ProjectState& state);
    void setTBTextVisible(QAction* action, bool shown);
    void labelStitchCommand(vlx::tPanoramaType type);
    void setFreezableCommandsEnabled(bool enabled);

    // View
    void updateViewToolbarAndPreviewActions(const ProjectState& state);
    void updatePreviewDropDown();
    void choosePreviewType(vlx::tPreviewType type);
    void viewBoxIndexChanged(int index);
    void viewSliderValueChanged(int size);
    void modeIndexChanged(int index);
    void childWinActivated();
    void toggleImageManager();
    void updateOverviews(void (PanoPreviewThumb::*update)());

    // Projects
    std::wstring nextProjectName() const;
    MDIChildWin* addProjectWindow(const std::wstring& name, vlx::tPanoramaType type);
    void closeEmptyProjects(const MDIChildWin* keep);
    void runProjectChooser();
    void finishStartUp();
    void checkForUpdatesSilently();
    void applyPreferences();
    void stitchSingleRow(MDIChildWin* window, bool fullCircle);

    std::unique_ptr<Ui_VexloraQTClass> ui_;
    const std::unique_ptr<SharedServices> services_;                  ///< holds nothing before the first show
    std::vector<std::unique_ptr<vlx::FolderClaim>> tempFolderClaims_; ///< every folder that this run has worked in

    QLabel* modeLabel_ = nullptr;
    QComboBox* modeBox_ = nullptr;
    QLabel* viewLabel_ = nullptr;
    QComboBox* viewBox_ = nullptr;
    QToolButton* previewButton_ = nullptr;
    QActionGroup* previewGroup_ = nullptr;
    QAction* viewBoxAction_ = nullptr;
    QAction* viewSliderAction_ = nullptr;
    QAction* previewButtonAction_ = nullptr;
    QAction* inputImagesAction_ = nullptr;
    QAction* exportAction_ = nullptr;
    QMenu* stitchPopup_ = nullptr;

    MDIChildWin* lastActiveChild_ = nullptr; ///< may be gone
    int newProjectCount_ = 0;
    bool hdrIconActive_ = false;
    bool updatingControls_ = false;
    bool servicesCreated_ = false;
    bool tempFolderChecked_ = false;
    bool startFailed_ = false;
    bool closing_ = false;
};

/// The one main window; null until its constructor has returned.
extern VexloraQT* DavoRado;

/// Makes `window` the one main window, for the shell and for the services below it.
void makeMainWindow(VexloraQT* window);

/// The filter library's host, from the main window's first show to its close.
extern PFilters* FX;
