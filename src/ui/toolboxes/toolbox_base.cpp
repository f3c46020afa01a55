/*
 * Supplies what the pages of the tool dialog share: their widget, the filling of the form,
 * collapsible sections, access to the current image or overlap, and repainting. refresh() sets
 * `updating` while a page fills its controls, and the handlers made by onEdit() return early on
 * it, so that filling does not write back into the project. Sections registered by addSection()
 * are measured again after each filling.
 */
#include "ui/toolboxes/toolbox_base.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/services/shell_events.h"
#include "ui/widgets/controls/accordion_button.h"

#include <QAbstractSpinBox>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>

ToolboxBase::ToolboxBase(ToolPageHost* dialog, Frame frame)
    : dialog_(dialog), widget_(new QWidget(dialog->widget())), frame_(frame)
{
    // A child that was not hidden explicitly would appear together with its parent, whether or not
    // its page is the current one.
    widget_->hide();
}

ProjectView* ToolboxBase::activeWindow()
{
    return projectHost() ? projectHost()->activeView() : nullptr;
}

void ToolboxBase::leaveEditMode(ProjectView& window)
{
    if (window.edit()->mode() != vlx::tPanoEditMode::none)
        window.enterEditMode(vlx::tPanoEditMode::none, 0);
    // Scroll bars and picture are brought up to date even if the window was in no edit mode.
    window.UpdateScrollBars();
    window.repaintPano();
}

void ToolboxBase::parentFormUpdate()
{
    dialog_->FormUpdate();
}

void ToolboxBase::refresh(vlx::PanoramaProject* project)
{
    // Lasts to the end of the method, through updateStyle() and fitSections(), and then restores
    // the former value, so a nested call does not clear the flag too early.
    const QScopedValueRollback filling(updating, true);
    formUpdate(project);
    updateStyle();
    fitSections();
}

void ToolboxBase::addSection(AccordionButton* header, QWidget* content, bool collapsible)
{
    // A header can only shrink a content whose height is limited.
    if (collapsible) {
        content->setFixedHeight(content->sizeHint().height());
        collapsibleSections_.emplace_back(header, content);
    }
    header->setContent(content, collapsible, /*scaleByDpi=*/false, [this](int) { dialog_->fitToContents(); });
}

void ToolboxBase::fitSections()
{
    // Left to themselves, layouts learn of hidden rows only through posted events, from the inside out.
    const QList<QLayout*> layouts = widget_->findChildren<QLayout*>();
    // findChildren() lists outer layouts before the ones inside them. In reverse, the inner
    // layouts are done first and the outer ones compute with their new sizes.
    std::for_each(layouts.rbegin(), layouts.rend(), [](QLayout* layout) { layout->activate(); });

    for (const auto& [header, content] : collapsibleSections_) {
        const int height = content->sizeHint().height();
        header->updateMinMaxHeight(height, height);
    }
}

void ToolboxBase::redraw(ProjectView* window, UpdateLevel level)
{
    // Comes before the repaint, which is to find the old rendering already discarded.
    window->renderer()->setInvalid();
    window->repaintPano(level);
    ShellEvent::send(ShellEvent::panoramaChanged);
}

void ToolboxBase::focusAndSelect(QAbstractSpinBox* box)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

vlx::InputImage* ToolboxBase::currentImage(vlx::PanoramaProject& project)
{
    const int index = project.edit()->currentIndex();
    if (index < 0)
        return nullptr;
    if (const auto* sphere = dynamic_cast<vlx::PanoramaMultiRow*>(project.panorama()))
        return index < std::ssize(sphere->connectedImages) ? sphere->connectedImages[index] : nullptr;
    // Reached by panoramas that are not multi-row, where the index counts the images themselves.
    const vlx::InputImages& images = project.panorama()->images;
    return index < images.size() ? images[index] : nullptr;
}

vlx::singlerow::Overlap* ToolboxBase::currentOverlap(vlx::PanoramaProject& project)
{
    const auto* row = dynamic_cast<vlx::singlerow::PanoramaSingleRow*>(project.panorama());
    const int index = project.edit()->currentOverlap();
    return row && index >= 0 && index < std::ssize(row->overlaps) ? row->overlaps[index].get() : nullptr;
}

void ToolboxBase::UpdateColorButton(QPushButton* button, const QColor& colour)
{
    QPixmap swatch(button->iconSize());
    swatch.fill(colour);
    {
        // The block ends the painter before the pixmap goes into the icon.
        QPainter painter(&swatch);
        painter.setPen(QColor(48, 48, 48));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height. For a
        // swatch of 16 x 16 the rectangle is 15 x 15, and the frame lies on pixels 0 to 15.
        painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    }
    button->setIcon(swatch);
}
