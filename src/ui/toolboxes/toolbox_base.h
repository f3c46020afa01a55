#pragma once

#include "core/interface/pano_interface.h"
#include "render/live_preview/preview_request.h"
#include "ui/toolboxes/tool_page_host.h"

#include <QObject>

#include <utility>
#include <vector>

class AccordionButton;
class ProjectView;
class QAbstractSpinBox;
class QColor;
class QPushButton;

namespace vlx {
class InputImage;
class PanoramaProject;
namespace singlerow {
class Overlap;
}
} // namespace vlx

/// A page of the tool dialog. It shows values of the active project and writes every change into it at once.
/// The dialog tells only its current page what happens, and every notification does nothing by default.
///
/// A page builds its form into getWidget(), with layouts and in real pixels: the dialog fixes the width and takes
/// the height from the form.
class ToolboxBase : public QObject {
    Q_OBJECT

public:
    /// What the dialog looks like around the page.
    struct Frame {
        bool wide = false;
        bool okCancel = false; ///< in place of Ready, previous and next
        bool reset = true;
        bool presets = false; ///< Load and Save
    };

    /// The page's widget, a child of the dialog.
    QWidget* getWidget() const { return widget_; }
    const Frame& frame() const { return frame_; }

    /// Refreshes the dialog, and with it the current page.
    void parentFormUpdate();

    /// Runs formUpdate() with `updating` set, then updateStyle(), and fits the sections to what they hold afterwards.
    /// `project` is the active one, never null.
    void refresh(vlx::PanoramaProject* project);

    /// Ends the window's edit mode, if it is in one, and repaints its panorama.
    static void leaveEditMode(ProjectView& window);

    /// The light or dark appearance may have changed.
    virtual void updateStyle() {}
    /// The page has become the current one.
    virtual void onInit() {}
    /// The dialog appears with this page.
    virtual void onShow() {}
    /// The dialog disappears, or goes on to another page while it is visible. Comes once per visit.
    virtual void onHide() {}

    /// False keeps the dialog open.
    virtual bool okClicked(ProjectView* /*window*/) { return true; }
    virtual void cancelClicked(ProjectView* /*window*/) {}
    virtual void readyClicked() {}
    /// Comes before the dialog restores the edit mode's snapshot, if it has one.
    virtual void resetClicked(ProjectView* /*window*/) {}
    virtual void loadButtonClicked() {}
    virtual void saveButtonClicked() {}

    /// Another image or overlap is about to become the current one.
    virtual void setOverlap(int /*overlap*/, bool /*scroll*/) {}
    /// Gives one of the page's fields the keyboard focus; see ToolControl.
    virtual void focusControl(vlx::tToolControl /*control*/) {}

protected:
    using UpdateLevel = vlx::VxRenderer::previewUpdateLevel;

    /// The dialog owns the page.
    ToolboxBase(ToolPageHost* dialog, Frame frame);

    /// Fills the controls from the active project, which is never null. Call it through refresh() or
    /// parentFormUpdate().
    virtual void formUpdate(vlx::PanoramaProject* project) = 0;

    ToolPageHost* dialog() const { return dialog_; }
    /// Null without an open project.
    static ProjectView* activeWindow();
    /// What the current index stands for, null when that is nothing. In a multi-row panorama the index counts the
    /// placed images (`connectedImages`), elsewhere all images. Overlaps exist only in a single row.
    static vlx::InputImage* currentImage(vlx::PanoramaProject& project);
    static vlx::singlerow::Overlap* currentOverlap(vlx::PanoramaProject& project);

    /// Puts `content`, which has a layout, under `header`. A collapsible section starts as the header is checked.
    void addSection(AccordionButton* header, QWidget* content, bool collapsible = true);
    /// To be called when a section's content has grown or shrunk outside formUpdate().
    void fitSections();

    /// Connects a signal of a control to `edit(window)` or `edit(window, argument)`, which runs only when there is an
    /// active window and the change does not come from filling the form.
    template <class Control, class Sender, class... Arguments, class Edit>
    void onEdit(Control* control, void (Sender::*signal)(Arguments...), Edit edit)
    {
        connect(control, signal, this, [this, edit](Arguments... arguments) {
            ProjectView* window = updating ? nullptr : activeWindow();
            if (!window)
                return;
            if constexpr (std::is_invocable_v<Edit, ProjectView*, Arguments...>)
                edit(window, arguments...);
            else
                edit(window);
        });
    }

    /// Discards the rendered view, repaints, and has the overviews drawn again.
    static void redraw(ProjectView* window, UpdateLevel level);

    static void focusAndSelect(QAbstractSpinBox* box);
    /// Makes the button's icon a framed swatch.
    static void UpdateColorButton(QPushButton* button, const QColor& colour);

    /// Set while the page itself writes into its controls.
    bool updating = false;

private:
    ToolPageHost* dialog_;
    QWidget* widget_;
    Frame frame_;
    std::vector<std::pair<AccordionButton*, QWidget*>> collapsibleSections_;
};

/// The fields that ToolboxDialog::SetOverlap() can focus.
namespace ToolControl {

inline constexpr vlx::tToolControl yaw{1};   ///< for a single row, the horizontal offset
inline constexpr vlx::tToolControl pitch{2}; ///< for a single row, the vertical offset
inline constexpr vlx::tToolControl roll{3};
inline constexpr vlx::tToolControl viewpointYaw{4};
inline constexpr vlx::tToolControl viewpointPitch{5};
inline constexpr vlx::tToolControl viewpointX{6};
inline constexpr vlx::tToolControl viewpointY{7};
inline constexpr vlx::tToolControl viewpointZ{8};
inline constexpr vlx::tToolControl brightness{9};
inline constexpr vlx::tToolControl red{10};
inline constexpr vlx::tToolControl blue{11};

} // namespace ToolControl
