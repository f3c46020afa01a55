/*
 * Switches the project window between edit modes and between its overview, 3D and 2D tabs.
 * enterEditMode lets the editor accept the mode, then setEditMode picks the renderer and hands
 * over to the flat or the sphere branch, which set the mouse handler, toolbox, info panel and, for
 * the sphere, the tabs. A tab change ends in mainControlChanged, which moves the editor's display
 * mode, scroll position and viewing direction to the new tab. The tab widget leads and
 * edit()->displayMode() follows, so the two differ briefly during a switch.
 */
#include "model/engine/panorama_base.h"
#include "model/project/editor_helper.h"
#include "ui/image_manager/image_manager.h"
#include "ui/mouse/base_mouse_handler.h"
#include "ui/mouse/choice/handler_choice.h"
#include "ui/preview/display_props.h"
#include "ui/preview/renderer_3d.h"
#include "ui/services/shell_events.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/shell/project_window.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui_project_window.h"

#include <QStatusBar>
#include <QtMath>

#include <optional>

using namespace vlx;
using enum tDisplayMode;

namespace {

constexpr int leastTabWidth = dpiScaled(152);
// Adding 0.5 rounds to the nearest pixel: at a scale of 1.25, 48.75 becomes 49.
constexpr int tabBarHeight = int(39 * getDpiScale() + 0.5);

QIcon tabIcon(tDisplayMode tab)
{
    // Indexed by the enum's value, so the order must match tDisplayMode.
    constexpr const char* pictures[] = {"tab_single.png", "tab_sphere.png", "tab_flat.png"};
    return QIcon(QString(":/childwin/BMPS/png/") + pictures[int(tab)]);
}

QString tabText(tDisplayMode tab)
{
    return tab == thumbnails ? QObject::tr("Einzelbilder")
           : tab == view3D   ? QObject::tr("3D-Ansicht")
                             : QObject::tr("2D-Ansicht");
}

/// All tabs are equally wide, with room for the longest text in the bold type of the selected one.
int tabWidth(const QTabWidget& tabs)
{
    // Added to text and icon: a text of 140 with an icon of 24 needs 196.
    constexpr int margins = 32;
    QFont bold = tabs.font();
    bold.setBold(true);
    int width = leastTabWidth;
    for (const tDisplayMode tab : {thumbnails, view3D, view2D})
        width = std::max(width, QFontMetrics(bold).horizontalAdvance(tabText(tab)) + tabs.iconSize().width() + margins);
    return width;
}

// Chooses the action the toolbox offers in a mode. Modes not listed get stitch, and so does a
// newly added mode until it has a case here.
toolboxAction actionAfter(tPanoEditMode mode)
{
    switch (mode) {
    case tPanoEditMode::finish:
        return toolboxAction::render;
    case tPanoEditMode::imageCrop:
        return toolboxAction::cropImage;
    case tPanoEditMode::hotspots:
        return toolboxAction::hotspots;
    case tPanoEditMode::postProcessing:
        return toolboxAction::none;
    default:
        return toolboxAction::stitch;
    }
}

void showTool(tPanoEditMode mode)
{
    // Cropping borrows the toolbox page of finish. The action is still looked up with the real
    // mode, so it stays cropImage.
    Toolbox->SetMode(mode == tPanoEditMode::imageCrop ? tPanoEditMode::finish : mode, actionAfter(mode));
    Toolbox->show();
}

/// Degrees.
struct ViewDirection {
    double yaw = 0;
    double pitch = 0;
};

// Empty when the renderer cannot tell its view. The fields of view are needed only for the call
// and are dropped.
std::optional<ViewDirection> viewOf(const Renderer3D& renderer, DisplayProps* props)
{
    ViewDirection view;
    double hfov = 0, vfov = 0;
    return renderer.getView(&view.yaw, &view.pitch, &hfov, &vfov, props) ? std::optional(view) : std::nullopt;
}

} // namespace

// If the editor refuses the mode, the window stays as it was.
bool MDIChildWin::enterEditMode(tPanoEditMode mode, int index)
{
    if (!edit()->enterEditMode(mode, index))
        return false;
    setEditMode(mode);
    return true;
}

void MDIChildWin::setEditMode(tPanoEditMode mode)
{
    // The old mode is kept for two later decisions: clearing the status bar and choosing the
    // repaint level.
    const tPanoEditMode previous = std::exchange(activeEditMode_, mode);
    // The status bar holds the tips of a mode's mouse handler, which do not apply to the next mode.
    if (mode != previous && DavoRado)
        DavoRado->statusBar()->clearMessage();
    Toolbox->setCurrentTool(nullptr);
    // Both are off unless the branch for the new mode turns them on again.
    imageTooltipsEnabled = imageContextMenuEnabled = false;

    // Must come before renderer3D() is asked, because the renderer decides between the sphere and
    // the flat branch.
    changeRenderer();
    if (renderer3D())
        setSphereEditMode(mode);
    else
        setFlatEditMode(mode);

    UpdateScrollBars();
    // Setting alignment again while in alignment does not count as leaving it, so only a real
    // change pays for the images level.
    const bool leavesAlignment = previous == tPanoEditMode::alignment && mode != previous;
    repaintPano(leavesAlignment ? UpdateLevel::images : UpdateLevel::projections);
    if (imageManager_)
        imageManager_->updateFeatures(mode);
}

// Sets up a mode for the flat view. The first four modes return from the switch; the others go on
// to scroll to the image or overlap being worked on.
void MDIChildWin::setFlatEditMode(tPanoEditMode mode)
{
    std::unique_ptr<BaseMouseHandler> handler = createMouseHandler(this, mode);
    // With no handler for the mode, the previous one stays in use and panel, toolbox and scroll
    // position are left alone.
    if (!handler)
        return;
    mouseHandler_ = std::move(handler);

    switch (mode) {
    case tPanoEditMode::none:
        showInfoPanel(true);
        return Toolbox->hide();
    case tPanoEditMode::imageSelection:
        imageTooltipsEnabled = imageContextMenuEnabled = true;
        return invalidateInfoPanel();
    case tPanoEditMode::horizon:
        showTool(mode);
        ZoomFullView();
        return invalidateInfoPanel();
    case tPanoEditMode::hdr:
        showTool(mode);
        return invalidateInfoPanel();
    default:
        showInfoPanel(false);
        // Focal length shows its tool only if the panorama was not imported.
        if (mode != tPanoEditMode::focalLength || !panorama()->importedPano())
            showTool(mode);
    }

    if (mode == tPanoEditMode::exposure)
        ScrollToImage(edit()->currentIndex());
    else if (mode == tPanoEditMode::alignment || mode == tPanoEditMode::graphics || mode == tPanoEditMode::details ||
             mode == tPanoEditMode::blendTransitions)
        ScrollToOverlap(edit()->currentOverlap());
}

// Sets up a mode for the sphere view. Most modes only switch the existing mouse handler, so
// mouseHandler_ must already be set; horizon and hdr put a handler of their own in its place.
void MDIChildWin::setSphereEditMode(tPanoEditMode mode)
{
    const bool aligned = processingStep() >= ProcessingStep::aligned;
    const bool grid = panorama()->gridAlign.gridEnabled();

    switch (mode) {
    case tPanoEditMode::focalLength:
        mouseHandler_->EditMode(tPanoEditMode::none);
        renderer3D()->setTransparent(grid);
        showInfoPanel(false);
        showTool(mode);
        return showSphereTabs(/*overview=*/true, /*sphere=*/aligned, /*flat=*/aligned || grid);

    case tPanoEditMode::alignment:
    case tPanoEditMode::exposure:
    case tPanoEditMode::graphics:
        mouseHandler_->EditMode(mode);
        renderer3D()->setTransparent(mode == tPanoEditMode::alignment);
        showTool(mode);
        // Both view tabs are added before the overview is removed, and a user on the overview is
        // moved off it in between. That way the current tab is not the one being removed.
        setTabVisible(view3D, true);
        setTabVisible(view2D, true);
        // Someone already on the 3D or 2D tab stays there; only the overview leads to the mode's
        // preferred tab.
        if (currentTab() == thumbnails)
            showTab(mode == tPanoEditMode::alignment ? view3D : view2D);
        setTabVisible(thumbnails, false);
        return invalidateInfoPanel();

    case tPanoEditMode::finish:
    case tPanoEditMode::horizon:
    case tPanoEditMode::hdr:
        if (mode == tPanoEditMode::finish) {
            mouseHandler_->EditMode(mode);
            showInfoPanel(false);
        } else {
            mouseHandler_ = createMouseHandler(this, mode);
            renderer3D()->setTransparent(false);
            invalidateInfoPanel();
        }
        showTool(mode);
        // The tab must exist before showTab can select it. The others go afterwards, and hdr alone
        // keeps the 3D tab.
        setTabVisible(view2D, true);
        showTab(view2D);
        showSphereTabs(/*overview=*/false, /*sphere=*/mode == tPanoEditMode::hdr, /*flat=*/true);
        return ZoomFullView();

    default:
        Toolbox->hide();
        mouseHandler_->EditMode(tPanoEditMode::none);
        renderer3D()->setTransparent(false);
        // Before alignment only the overview is offered.
        showSphereTabs(/*overview=*/true, /*sphere=*/aligned, /*flat=*/aligned);
        imageContextMenuEnabled = currentTab() == thumbnails && processingStep() <= ProcessingStep::imagesLoaded;
        showInfoPanel(true);
    }
}

// Switching the grid on offers the overview and the 2D view and shows the latter; switching it off
// leaves the overview alone.
void MDIChildWin::gridAlignChanged(bool on)
{
    showInfoPanel(false);
    mouseHandler_->EditMode(tPanoEditMode::none);
    if (Renderer3D* sphere = renderer3D())
        sphere->setTransparent(on);
    // Comes before showTab, which can select only a tab that is present.
    showSphereTabs(/*overview=*/true, /*sphere=*/false, /*flat=*/on);
    showTab(on ? view2D : thumbnails);
    if (on)
        ZoomFullView();
}

void MDIChildWin::setUpTabs()
{
    QTabWidget* tabs = ui_->DisplayModeTab;
    for (const tDisplayMode tab : {thumbnails, view3D, view2D})
        tabs->setTabIcon(tabs->indexOf(tabPage(tab)), tabIcon(tab));
    // The selected tab is bold, which is why tabWidth measures with a bold font; the two must be
    // changed together.
    tabs->setStyleSheet(
        QString("QTabBar::tab:selected { font-weight:bold; } QTabBar::tab { width:%1px; }").arg(tabWidth(*tabs)));
    // Height 0 is the hidden state that isDisplayModeTabVisible tests for. showDisplayModeTab
    // gives the widget its real height.
    tabs->setFixedHeight(0);
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        // The signal can also come from adding or removing tabs. If the editor is already in the
        // current tab's mode there is nothing to switch.
        if (currentTab() != edit()->displayMode())
            mainControlChanged();
    });
}

QWidget* MDIChildWin::tabPage(tDisplayMode tab) const
{
    return tab == thumbnails ? ui_->InputImagesTab : tab == view3D ? ui_->View3DTab : ui_->View2DTab;
}

// The inverse of tabPage. Any page other than the first two, or no page at all, counts as the 2D
// view.
tDisplayMode MDIChildWin::currentTab() const
{
    const QWidget* page = ui_->DisplayModeTab->currentWidget();
    return page == ui_->InputImagesTab ? thumbnails : page == ui_->View3DTab ? view3D : view2D;
}

// A removed page still exists but has no index in the tab widget, so indexOf gives -1.
bool MDIChildWin::hasTab(tDisplayMode tab) const
{
    return ui_->DisplayModeTab->indexOf(tabPage(tab)) >= 0;
}

// Selects the tab if it is present. The switch is run even if the tab is missing or already
// current, so this also serves as a full refresh.
void MDIChildWin::showTab(tDisplayMode tab)
{
    if (hasTab(tab)) {
        // With the signal blocked, mainControlChanged runs once, from the call below, and not a
        // second time from currentChanged.
        const QSignalBlocker switchOnce(ui_->DisplayModeTab);
        ui_->DisplayModeTab->setCurrentWidget(tabPage(tab));
    }
    mainControlChanged();
}

void MDIChildWin::setTabVisible(tDisplayMode tab, bool visible)
{
    QTabWidget* tabs = ui_->DisplayModeTab;
    if (visible == hasTab(tab))
        return;
    // The comparison doubles as an index: the overview goes to 0, the 3D view to 1 behind an
    // overview or to 0 without one, and the 2D view to the end.
    if (visible)
        tabs->insertTab(tab == view2D ? tabs->count() : tab == view3D && hasTab(thumbnails), tabPage(tab), tabIcon(tab),
                        tabText(tab));
    else
        tabs->removeTab(tabs->indexOf(tabPage(tab)));
}

/// Adds before it removes, so that there always is a current tab.
void MDIChildWin::showSphereTabs(bool overview, bool sphere, bool flat)
{
    const std::pair<tDisplayMode, bool> wanted[] = {{thumbnails, overview}, {view3D, sphere}, {view2D, flat}};
    // Going from the 2D tab alone to the overview alone, the first pass adds the overview and the
    // second removes the 2D tab.
    for (const bool pass : {true, false})
        for (const auto& [tab, visible] : wanted)
            if (visible == pass)
                setTabVisible(tab, visible);
}

void MDIChildWin::showDisplayModeTab(bool shown)
{
    ui_->DisplayModeTab->setFixedHeight(shown ? tabBarHeight : 0);
    // The tab bar takes its height from the canvas, so the scroll ranges have to be worked out
    // again.
    UpdateScrollBars();
}

bool MDIChildWin::isDisplayModeTabVisible() const
{
    return ui_->DisplayModeTab->height() > 0;
}

// Brings editor, renderer and canvas over to the tab that is now current. Multi-row projects only,
// and only once there is a renderer.
void MDIChildWin::mainControlChanged()
{
    if (!multiRow() || !renderer_)
        return;
    // Has to be read before setDisplayMode overwrites it. It may equal the new mode, in which case
    // the scroll position is saved and restored to the same place.
    const tDisplayMode from = edit()->displayMode();
    const tDisplayMode to = currentTab();
    Renderer3D* sphere = renderer3D();
    imageContextMenuEnabled = to == thumbnails && processingStep() < ProcessingStep::started;

    // The 2D and 3D views look the same way. The overview has no direction, so the camera's stands in.
    savedScroll_[size_t(from)] = canvas_->scrollPosition();
    // Lasts only until the final mode is set below; it is there for viewOf to read the camera's
    // direction.
    if (from == thumbnails && to == view2D)
        edit()->setDisplayMode(view3D);
    // Read while the old mode's settings still apply. It is empty without a 3D renderer, so a
    // value here also means that sphere is not null.
    const auto view = sphere ? viewOf(*sphere, displayProps()) : std::nullopt;

    edit()->setDisplayMode(to);
    // The size for the new mode comes first, then the scroll ranges, then the saved position,
    // which needs ranges that can hold it.
    renderer_->SizeUpdate(displayProps());
    UpdateScrollBars();
    canvas_->setScrollPosition(savedScroll_[size_t(to)]);
    // Follows the restored scroll position so that the carried-over direction wins. The view is in
    // degrees and viewTo takes radians: a yaw of 90 is passed as about 1.571.
    if (view)
        sphere->viewTo(qDegreesToRadians(view->yaw), qDegreesToRadians(view->pitch), displayProps());

    renderer_->setInvalid();
    invalidateInfoPanel();
    DavoRado->UpdateControls();
    UpdateTitle();
    ShellEvent::send(ShellEvent::panoramaChanged);
    repaintPano(UpdateLevel::everything);
}
