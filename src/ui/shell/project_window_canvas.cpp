/*
 * Paints the panorama into the scroll canvas and passes canvas input on to whoever handles it in
 * the current edit mode. Mouse, wheel, focus and leave events go through callHandler, which
 * repaints when the handler reports a changed area; keys arrive by the event filter and press
 * toolbox buttons instead. Zoom commands share zoomChanged, so title, zoom display and repaint
 * follow only a real change. Scrolling converts image positions to window positions through
 * displayProps_.
 */
#include "model/engine/panorama_base.h"
#include "model/project/editor_helper.h"
#include "ui/mouse/base_mouse_handler.h"
#include "ui/preview/display_props.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/shell_events.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/shell/project_window.h"
#include "ui/toolboxes/details/toolbox_details.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/toolboxes/hotspots/toolbox_hotspots.h"

#include <QMouseEvent>
#include <QToolTip>

using namespace vlx;

namespace {

using Handler = BaseMouseHandler;

/// An image that is scrolled to keeps this share of the view to its left.
constexpr int leadInDivisor = 10;

// Takes the base event class so that mouse and wheel events can share it.
int modifierFlags(const QInputEvent& event)
{
    return (event.modifiers() & Qt::ShiftModifier ? Handler::shiftHeld : 0) |
           (event.modifiers() & Qt::ControlModifier ? Handler::controlHeld : 0);
}

int flagsOf(const QMouseEvent& event)
{
    // buttons() is the state after the event, so on a release the released button is missing here
    // and reaches the handler only through buttonOf.
    return modifierFlags(event) | (event.buttons() & Qt::LeftButton ? Handler::leftHeld : 0) |
           (event.buttons() & Qt::RightButton ? Handler::rightHeld : 0);
}

int buttonOf(const QMouseEvent& event)
{
    return event.button() == Qt::LeftButton    ? Handler::leftButton
           : event.button() == Qt::RightButton ? Handler::rightButton
                                               : Handler::otherButton;
}

// canvasKeyPressed looks keys up here in details mode; a new row is enough to bind another key.
constexpr std::pair<Qt::Key, void (ToolboxDetails::*)()> tileKeys[] = {
    {Qt::Key_0, &ToolboxDetails::tileResetButtonClicked},
    {Qt::Key_Left, &ToolboxDetails::tileLeftButtonClicked},
    {Qt::Key_Up, &ToolboxDetails::tileUpButtonClicked},
    {Qt::Key_Right, &ToolboxDetails::tileRightButtonClicked},
    {Qt::Key_Down, &ToolboxDetails::tileDownButtonClicked},
    {Qt::Key_PageUp, &ToolboxDetails::tileNextButtonClicked},
    {Qt::Key_PageDown, &ToolboxDetails::tilePrevButtonClicked},
};

} // namespace

void MDIChildWin::paintWinCanvas(QImage* bitmap, const QRect& area)
{
    if (!renderer_)
        return;
    // The exchange stores the new position and yields the old one, so the event goes out once per
    // change: after a scroll from 0 to 40 the first paint sends it, the next paint at 40 does not.
    // Receivers run before this frame is rendered.
    if (const QPoint scroll = canvas_->scrollPosition(); scroll != std::exchange(lastScroll_, scroll))
        ShellEvent::send(ShellEvent::viewMoved);
    renderer_->render(panorama(), displayProps(), bitmap, area);
}

// Runs one handler call and repaints if it changed something. Without a handler, or while the
// window is hidden, the event is dropped.
template <class Call>
void MDIChildWin::callHandler(Call call)
{
    if (!mouseHandler_ || !isVisible())
        return;
    // Zeroed, so a handler that leaves it alone causes no repaint.
    trect changed{};
    call(*mouseHandler_, changed);
    // A right and bottom of at most 1 count as no change; a right of 2 is enough. The rectangle
    // only decides whether to repaint, since the whole viewport is then redrawn at once.
    if (changed.right > 1 || changed.bottom > 1)
        canvas_->viewport()->repaint();
}

void MDIChildWin::canvasMousePressEvent(QMouseEvent* event)
{
    callHandler([&](Handler& handler, trect& changed) {
        handler.ButtonDown(event->x(), event->y(), changed, flagsOf(*event), buttonOf(*event));
    });
}

void MDIChildWin::canvasMouseReleaseEvent(QMouseEvent* event)
{
    callHandler([&](Handler& handler, trect& changed) {
        handler.ButtonUp(event->x(), event->y(), changed, flagsOf(*event), buttonOf(*event));
    });
}

void MDIChildWin::canvasMouseMoveEvent(QMouseEvent* event)
{
    callHandler(
        [&](Handler& handler, trect& changed) { handler.MouseMove(event->x(), event->y(), changed, flagsOf(*event)); });
}

void MDIChildWin::canvasMouseDoubleClickEvent(QMouseEvent* event)
{
    callHandler([&](Handler& handler, trect& changed) { handler.ButtonDblClick(event->x(), event->y(), changed); });
}

void MDIChildWin::canvasWheelEvent(QWheelEvent* event)
{
    // Null means that both axes are zero. A purely horizontal turn passes this test and reaches
    // the handler with a delta of 0.
    if (event->angleDelta().isNull())
        return;
    callHandler([&](Handler& handler, trect& changed) {
        handler.Wheel(int(event->position().x()), int(event->position().y()), changed, modifierFlags(*event),
                      event->angleDelta().y());
    });
}

void MDIChildWin::canvasFocusOutEvent()
{
    callHandler([](Handler& handler, trect& changed) { handler.Deactivate(changed); });
    DavoRado->UpdateControls();
}

void MDIChildWin::canvasLeaveEvent()
{
    callHandler([](Handler& handler, trect& changed) { handler.MouseLeave(changed); });
}

bool MDIChildWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != canvas_)
        return QMdiSubWindow::eventFilter(watched, event);
    // True keeps the key from the canvas. Unused keys and all other events return false, and the
    // canvas handles them as usual.
    return event->type() == QEvent::KeyPress && canvasKeyPressed(static_cast<QKeyEvent*>(event)->key());
}

bool MDIChildWin::canvasKeyPressed(int key)
{
    if (edit()->mode() == tPanoEditMode::hotspots && key == Qt::Key_Delete) {
        Toolbox->hotspots()->delHSButtonClicked();
        return true;
    }
    // The mode is tested first, so arrow and page keys keep their normal effect on the canvas in
    // other modes.
    if (edit()->mode() == tPanoEditMode::details)
        for (const auto& [tileKey, press] : tileKeys)
            if (key == tileKey) {
                (Toolbox->details()->*press)();
                return true;
            }
    return false;
}

void MDIChildWin::ShowTooltip(QHelpEvent* event)
{
    const tpoint point{displayProps_->win2imgX(event->x()), displayProps_->win2imgY(event->y())};
    // Where images overlap, the one with the lowest index gives the tooltip.
    for (int i = 0; i < panorama()->images.size(); ++i) {
        const PanoImage& image = *panorama()->images.workImg(i);
        // Bounds are relative to the image's own origin: a point at 500 on an image placed at 300
        // is tested as 200.
        if (image.bounds().contains({point.x - image.info.posX, point.y - image.info.posY})) {
            const QString name = QString::fromStdWString(GetImageFilePath(panorama(), i));
            // The tooltip is rich text, so the path is escaped to keep characters such as & and <
            // literal, and the pre style stops long paths from wrapping.
            return QToolTip::showText(event->globalPos(),
                                      "<p style='white-space:pre'>" + name.toHtmlEscaped() + "</p>");
        }
    }
    QToolTip::hideText();
    event->ignore();
}

// Takes the result of a zoom call and hands it back, so callers can do the follow-up work and
// return in one expression.
bool MDIChildWin::zoomChanged(bool changed)
{
    if (changed) {
        DavoRado->showZoomLevel(displayProps_->zoomLevel);
        UpdateTitle();
        repaintPano(UpdateLevel::projections);
        ShellEvent::send(ShellEvent::viewMoved);
    }
    return changed;
}

bool MDIChildWin::ZoomIn()
{
    return zoomChanged(displayProps_->ZoomIn());
}

bool MDIChildWin::ZoomOut()
{
    return zoomChanged(displayProps_->ZoomOut());
}

bool MDIChildWin::ZoomTo(int level)
{
    return zoomChanged(displayProps_->ZoomTo(level));
}

void MDIChildWin::ZoomFullView()
{
    // With no images the zoom is not attempted. If it is attempted but changes nothing,
    // zoomChanged has not refreshed the level, so it is shown here.
    if (panorama()->images.empty() || !zoomChanged(displayProps_->ZoomFullView()))
        DavoRado->showZoomLevel(displayProps_->zoomLevel);
}

void MDIChildWin::ZoomFullHeight()
{
    if (panorama()->images.empty() || !zoomChanged(displayProps_->ZoomFullHeight(canvas_->height())))
        DavoRado->showZoomLevel(displayProps_->zoomLevel);
}

void MDIChildWin::ScrollToOverlap(int index)
{
    // Overlap i lies between images i and i + 1. Three images have overlaps 0 and 1, and index 2
    // is rejected.
    if (index < 0 || index + 1 >= panorama()->images.size())
        return;
    displayProps_->setVertBarPosition(0);
    ScrollToImage(index + 1);
}

void MDIChildWin::ScrollToImage(int index)
{
    if (index < 0 || index >= panorama()->images.size())
        return;
    const int left = displayProps_->scaleImg2Win(panorama()->images.workImg(index)->info.posX);
    // With a viewport 1000 wide and an image starting at 2500, the bar goes to 2400, which leaves
    // 100 of the preceding image in view.
    displayProps_->setHorzBarPosition(left - canvas_->viewport()->width() / leadInDivisor);
}

// In a single row this is the first overlap whose right-hand image starts beyond the left edge of
// the view. With images at 0, 800 and 1600 and the edge at 900, overlap 0 fails (800) and overlap
// 1 is returned (1600).
int MDIChildWin::VisibleOverlap() const
{
    if (multiRow())
        return edit()->currentIndex();
    const int left = displayProps_->win2imgX(0);
    for (int overlap = 0; overlap + 1 < panorama()->images.size(); ++overlap)
        if (left < panorama()->images.workImg(overlap + 1)->info.posX)
            return overlap;
    // Reached with fewer than two images, or when the view starts at or beyond the start of the
    // last one.
    return 0;
}
