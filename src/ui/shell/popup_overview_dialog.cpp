/*
 * Builds and shows a floating preview in the proportions of the given project's panorama, centred
 * across the main window and level with its thumbnail.
 */
#include "ui/shell/popup_overview_dialog.h"

#include "model/engine/panorama_base.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pano_preview_thumb.h"
#include "ui/shell/project_window.h"
#include "ui/widgets/appearance/tool_window.h"

#include <QVBoxLayout>

PopupOverviewDialog::PopupOverviewDialog(const MDIChildWin& window) : QDialog(DavoRado, toolWindowFlags)
{
    constexpr QSize wholeSphere(800, 400);
    constexpr int leastLimit = 400;
    setWindowTitle(tr("Übersicht"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus);

    QSize content(window.panorama()->layoutWidth, window.panorama()->layoutHeight);
    if (content.isEmpty() || (window.multiRow() && window.processingStep() >= vlx::ProcessingStep::aligned))
        content = wholeSphere;
    const int limit = std::max(DavoRado->width() * 4 / 5, leastLimit);
    // Shrinks the content into a box of limit by limit / 2 but never enlarges it: a main window
    // 1500 wide gives a limit of 1200, so 6000x1000 becomes 1200x200, while 800x400 stays as it
    // is.
    resize(content.scaled(content.boundedTo({limit, limit / 2}), Qt::KeepAspectRatio));
    move(DavoRado->x() + (DavoRado->width() - width()) / 2, DavoRado->thumbnail->mapToGlobal({}).y());

    auto* thumbnail = new PanoPreviewThumb(this, /*opensPopup=*/false);
    thumbnail->setMinimumSize(10, 10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(thumbnail);
    show();
    thumbnail->Update();
    activateWindow();
    // The dialog closes on focusOutEvent(), so it has to hold the focus first.
    setFocus(Qt::MouseFocusReason);
}
