// The projection dialog while it shows a thumbnail of every projection.

#include "ui/projection/projection_catalog.h"
#include "ui/projection/rectilinear_dialog.h"
#include "ui_rectilinear_dialog.h"

#include <QMouseEvent>
#include <QToolTip>

namespace {

/// Empty for no thumbnail.
QString explanationOf(int thumbnail)
{
    // Thumbnails are counted from perspectiveRow, so thumbnail 2 reads entry perspectiveRow + 2.
    // Rows before perspectiveRow have no thumbnail.
    return thumbnail < 0 ? QString() : projectionEntries()[perspectiveRow + thumbnail].explanation();
}

} // namespace

// Works the cell out anew from the stored pointer on each call. After the grid scrolls, the result
// can therefore change although the mouse stood still.
int RectilinearDialog::overviewGetHoveredThumb() const
{
    return overviewPointer_ ? grid_.cellAt(*overviewPointer_) : -1;
}

void RectilinearDialog::renderOverview()
{
    const int hovered = overviewGetHoveredThumb();
    drawOverview(ui_->previewCanvas->bitmap, grid_, thumbnails_, hovered, palette().color(QPalette::Highlight), font());
    ui_->previewCanvas->setCursor(hovered >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ui_->projectionDescription->setText(explanationOf(hovered));
    ui_->projectionDescription->setVisible(hovered >= 0);
    if (hovered < 0)
        QToolTip::hideText();
}

void RectilinearDialog::hoverOverview(std::optional<QPoint> pointer)
{
    // The cell is compared before and after the pointer is stored, so moves inside one thumbnail
    // cost no redraw.
    const int before = overviewGetHoveredThumb();
    overviewPointer_ = pointer;
    if (overviewGetHoveredThumb() != before)
        renderPreview();
}

bool RectilinearDialog::handleOverviewEvent(QEvent& event)
{
    const auto mouse = [&]() -> QMouseEvent& { return static_cast<QMouseEvent&>(event); };
    switch (event.type()) {
    case QEvent::Enter:
        hoverOverview(static_cast<QEnterEvent&>(event).pos());
        break;
    case QEvent::Leave:
        // A tool tip that opens under the pointer takes it from the canvas.
        if (!QToolTip::isVisible())
            hoverOverview(std::nullopt);
        break;
    case QEvent::MouseMove:
        hoverOverview(mouse().pos());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press may arrive without a move before it, so the pointer is brought up to date before
        // the thumbnail is read.
        hoverOverview(mouse().pos());
        if (mouse().button() == Qt::LeftButton)
            pressedThumb_ = overviewGetHoveredThumb();
        break;
    case QEvent::MouseButtonRelease:
        hoverOverview(mouse().pos());
        // A click counts if press and release hit the same thumbnail. The exchange forgets the
        // press in either case, so a release elsewhere leaves nothing behind. Setting the index
        // leads on to followProjectionBox.
        if (mouse().button() == Qt::LeftButton)
            if (const int pressed = std::exchange(pressedThumb_, -1);
                pressed >= 0 && pressed == overviewGetHoveredThumb())
                ui_->projectionBox->setCurrentIndex(perspectiveRow + pressed);
        break;
    case QEvent::Wheel:
        // Half the wheel angle is used as pixels: a delta of 120 moves the grid 60 pixels towards
        // its top.
        grid_.scrollTo(grid_.scrollPosition() - QPoint(0, static_cast<QWheelEvent&>(event).angleDelta().y() / 2));
        refresh();
        break;
    case QEvent::ToolTip:
        QToolTip::showText(static_cast<QHelpEvent&>(event).globalPos(), explanationOf(overviewGetHoveredThumb()));
        // True makes eventFilter swallow the event, so the canvas does not handle the tool tip a
        // second time.
        return true;
    default:
        break;
    }
    return false;
}
